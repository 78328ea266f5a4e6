#pragma once
// Key files: text files of "key=value" lines (plug-in descriptors,
// personality files, taunt texts, the network configuration, the chat macros).
#include <cstdint>
#include <filesystem>
#include <string>

namespace fh {

// A key file larger than this is not a key file the program wrote or a
// plug-in needs: it reads as empty (no value of it is half-read from a cut
// block). Plug-in descriptors and personality files are a few KB.
inline constexpr std::uintmax_t kMaxKeyFileBytes = 1024 * 1024;

// Reads one value of a key file; "" when the file or the key is missing, or
// the file is larger than kMaxKeyFileBytes.
//  - The first line that starts with the key (case ignored) followed by "=",
//    " = " or " =" gives the rest of the line.
//  - A line that starts with the key in double quotes gives the text between
//    the next pair of double quotes.
//  - A value "START BLOCK" gives the following lines up to the line
//    "<key>=END BLOCK", joined with line breaks.
//  - A key ending in "*" is a prefix: the result is the full name of the
//    first key that starts with it.
// In every value "|" becomes a line break, "<GAME>" becomes "Five Hundred"
// and "<LGAME>" becomes "500".
// A file is read and split into lines once and kept while its size and
// times stay the same, so asking for many keys of one file stays cheap.
std::string ReadKeyValue(const std::filesystem::path& keyFile, const std::string& key);

// The same over text already in memory.
std::string ReadKeyValueFromText(const std::string& text, const std::string& key);

}  // namespace fh
