#pragma once
// The text forms of option values: flags, numbers and folder paths.
#include <string>
#include <string_view>

namespace fh {

// True for "y", "Y", "-1", "T", "t" and any letter case of "true".
bool ParseOptionFlag(std::string_view value);
// "Y" or "N".
std::string OptionFlagText(bool on);
// The leading decimal number of the text, held to the range of an int;
// 0 when the text does not start with one.
int ParseOptionNumber(std::string_view value);

// A value cannot hold ":" (it ends the key), so a folder path is written
// with a grave accent for every ":" and read back the other way.
std::string PathToOptionValue(std::string_view path);
std::string OptionValueToPath(std::string_view value);

}  // namespace fh
