#pragma once
// Option strings: entries "key:value" separated by ",". Keys compare
// exactly. A piece without ":" is not an entry; editing keeps it as it is.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

struct OptionEntry {
  std::string key;
  std::string value;
};

// The entries in order; pieces without ":" or with an empty key are skipped.
std::vector<OptionEntry> ParseOptionEntries(std::string_view options);
// The value of the last entry with the key (a later entry overrides an
// earlier one); nothing when the string has no such entry.
std::optional<std::string> FindOptionValue(std::string_view options, std::string_view key);

// The source with the value of each entry whose key the replacements name
// replaced by the replacement's value.
std::string ReplaceOptsInString(std::string_view source, std::string_view replacements);
// The source without the entries whose keys the second string names (with
// or without values).
std::string RemoveOptsFromString(std::string_view source, std::string_view keys);
// The source without the entries the test picks.
std::string RemoveOptsIf(std::string_view source, const std::function<bool(const OptionEntry&)>& drop);

}  // namespace fh
