#pragma once
// The manager's lists: the add-on server's listing ("listing.txt", one item
// name per line), the merge of installed and available items into the list
// the window shows, and the descriptor ("<name>.txt") beside a package.
#include <filesystem>
#include <string>
#include <vector>

namespace fh {

// The server's items, each followed by ",": plug-ins and music plug-ins
// ("Music -" in the name). A line that is not a plain file name (one that
// could reach another folder) is left out, as are empty lines.
struct ServerListing {
  std::string plugins;
  std::string music;
};
ServerListing SplitPluginListing(const std::string& text);
// Every item of a skins listing, each followed by ",".
std::string SkinListing(const std::string& text);

// One line of the list: the installed items first, then the available ones,
// each name once. An item is checked when its name occurs within the
// installed text.
struct PluginListItem {
  std::string name;
  bool checked = false;
};
std::vector<PluginListItem> MergePluginItems(const std::string& installed, const std::string& available);

// What a descriptor tells about an item; `found` is false without a file.
struct PluginDescriptor {
  bool found = false;
  std::string description;
  std::string author;
  std::string updated;

  std::string AuthorLine() const;  // "Author: <author>" or "Author: N/A"
  std::string UpdatedLine() const;  // "Updated: <date>" or "Updated: N/A"
};
PluginDescriptor ReadPluginDescriptor(const std::filesystem::path& file);

}  // namespace fh
