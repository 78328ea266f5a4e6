#pragma once
// Checks an option string that a user typed before it is applied.
//
// Applying never refuses anything: a piece without ":" and a key nobody
// registered are skipped, and a rule key reads any value somehow. A tool
// that takes an option string from its user should say so instead, so this
// finds the first entry that would be skipped or misread.
#include <optional>
#include <string>
#include <string_view>

namespace fh {

class clsOpts;

struct OptionFault {
  std::string entry;   // the entry as written
  std::string reason;  // what is wrong with it, for the user
};

// The first entry that is not "key:value", names a key that no owner
// registered, has no value, or gives a game or scoring rule a value it
// cannot take; nothing when every entry is fine. Empty pieces (a leading
// or doubled ",") and the head entry "*Opts:" are fine.
std::optional<OptionFault> FindBadOption(const clsOpts& opts, std::string_view options);

}  // namespace fh
