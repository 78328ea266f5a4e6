/*
 * Turns the server's listing text into comma-terminated name strings, merges installed and
 * available names into the window's list, and reads an item's descriptor file. ListedNames trims
 * each line and keeps only plain file names; both SplitPluginListing and SkinListing use it. The
 * descriptor's "found" flag picks between its values and "N/A" in the display lines.
 */
#include "media/PluginListing.h"

#include <algorithm>
#include <system_error>

#include "media/PluginNames.h"
#include "platform/core/Files.h"
#include "platform/core/TextUtil.h"
#include "records/KeyFile.h"

namespace fh {

namespace {

constexpr const char* kNotAvailable = "N/A";

// Lines are split on newlines and trimmed, and any name that fails IsPlainFileName is dropped.
std::vector<std::string> ListedNames(const std::string& text) {
  std::vector<std::string> names;
  for (const std::string& line : Split(text, '\n')) {
    const std::string name = Trim(line);
    if (IsPlainFileName(name)) names.push_back(name);
  }
  return names;
}

}  // namespace

ServerListing SplitPluginListing(const std::string& text) {
  ServerListing listing;
  // "Music - Jazz\nArt - Cats\n" gives music "Music - Jazz," and plugins "Art - Cats,".
  for (const std::string& name : ListedNames(text)) (IsMusicPlugin(name) ? listing.music : listing.plugins) += name + ",";
  return listing;
}

std::string SkinListing(const std::string& text) {
  std::string list;
  for (const std::string& name : ListedNames(text)) list += name + ",";
  return list;
}

std::vector<PluginListItem> MergePluginItems(const std::string& installed, const std::string& available) {
  std::vector<PluginListItem> items;
  // Both inputs end with ",", so joining them still splits cleanly; installed names come first.
  for (const std::string& name : Split(installed + available, ',')) {
    if (name.empty()) continue;
    // A linear search keeps only the first occurrence. Installed "A," and available "A,B," give A
    // checked and B unchecked.
    const bool listed =
        std::any_of(items.begin(), items.end(), [&](const PluginListItem& item) { return item.name == name; });
    if (!listed) items.push_back({name, installed.find(name) != std::string::npos});
  }
  return items;
}

// Without a descriptor file both lines show "N/A", whatever the fields hold.
std::string PluginDescriptor::AuthorLine() const { return "Author: " + (found ? author : kNotAvailable); }

std::string PluginDescriptor::UpdatedLine() const { return "Updated: " + (found ? updated : kNotAvailable); }

PluginDescriptor ReadPluginDescriptor(const std::filesystem::path& file) {
  PluginDescriptor descriptor;
  std::error_code ec;
  // Only a regular file counts as found; the three keys are then read one by one.
  if (!std::filesystem::is_regular_file(file, ec)) return descriptor;
  descriptor.found = true;
  descriptor.description = ReadKeyValue(file, "Desc");
  descriptor.author = ReadKeyValue(file, "Author");
  descriptor.updated = ReadKeyValue(file, "Updated");
  return descriptor;
}

}  // namespace fh
