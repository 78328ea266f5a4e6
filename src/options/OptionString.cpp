/*
 * Splits option strings into "key:value" entries and rebuilds them. Reading goes through
 * ParseOptionEntries, and every rewrite goes through EditEntries, which keeps pieces that are not
 * entries unchanged and in place. Both share EntryOf, so they agree on what counts as an entry.
 */
#include "options/OptionString.h"

#include <map>
#include <set>

#include "platform/core/TextUtil.h"

namespace fh {
namespace {

constexpr char kEntrySeparator = ',';
constexpr char kKeySeparator = ':';

std::optional<OptionEntry> EntryOf(std::string_view piece) {
  const auto colon = piece.find(kKeySeparator);
  // The key ends at the first ":", so a value may hold more colons. ":x" has an empty key and is
  // not an entry.
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  return OptionEntry{std::string(piece.substr(0, colon)), std::string(piece.substr(colon + 1))};
}

// Rewrites the string piece by piece; `edit` returns the new piece or
// nothing to drop it.
std::string EditEntries(std::string_view source,
                        const std::function<std::optional<std::string>(const OptionEntry&)>& edit) {
  std::string result;
  bool first = true;
  for (const std::string& piece : Split(source, kEntrySeparator)) {
    std::optional<std::string> kept = piece;
    // Only entries reach edit. Any other piece is kept as it stands.
    if (const auto entry = EntryOf(piece)) kept = edit(*entry);
    if (!kept) continue;
    if (!first) result += kEntrySeparator;
    result += *kept;
    first = false;
  }
  return result;
}

}  // namespace

std::vector<OptionEntry> ParseOptionEntries(std::string_view options) {
  std::vector<OptionEntry> entries;
  for (const std::string& piece : Split(options, kEntrySeparator))
    if (auto entry = EntryOf(piece)) entries.push_back(std::move(*entry));
  return entries;
}

std::optional<std::string> FindOptionValue(std::string_view options, std::string_view key) {
  std::optional<std::string> found;
  for (const OptionEntry& entry : ParseOptionEntries(options))
    if (entry.key == key) found = entry.value;
  return found;
}

std::string ReplaceOptsInString(std::string_view source, std::string_view replacements) {
  std::map<std::string, std::string> values;
  // A key named twice in the replacements takes its last value. Keys missing from the source are
  // not added: "A:1,B:2" with "B:5,C:9" gives "A:1,B:5", and every source entry with a named key
  // is replaced.
  for (const OptionEntry& entry : ParseOptionEntries(replacements)) values[entry.key] = entry.value;
  return EditEntries(source, [&](const OptionEntry& entry) -> std::optional<std::string> {
    const auto found = values.find(entry.key);
    const std::string& value = found == values.end() ? entry.value : found->second;
    return entry.key + kKeySeparator + value;
  });
}

std::string RemoveOptsFromString(std::string_view source, std::string_view keys) {
  std::set<std::string, std::less<>> names;
  for (const std::string& piece : Split(keys, kEntrySeparator))
    names.insert(piece.substr(0, piece.find(kKeySeparator)));
  return RemoveOptsIf(source, [&](const OptionEntry& entry) { return names.count(entry.key) > 0; });
}

std::string RemoveOptsIf(std::string_view source, const std::function<bool(const OptionEntry&)>& drop) {
  return EditEntries(source, [&](const OptionEntry& entry) -> std::optional<std::string> {
    if (drop(entry)) return std::nullopt;
    return entry.key + kKeySeparator + entry.value;
  });
}

}  // namespace fh
