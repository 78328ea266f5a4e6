#pragma once
// What the plug-in manager does, apart from drawing: the list of the current
// tab (installed items, then what the server offers), an item's details,
// and applying, deleting, importing and exporting. Questions and messages go
// through the host; what the window must do next comes back as a result.
//
// A utility plug-in's setup program is never started: the player is warned,
// named the file, and may have its folder opened.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "media/PluginCatalog.h"
#include "media/PluginListing.h"
#include "media/PluginNames.h"

namespace fh {

class Core;
class SkinManager;

// The list of a tab and the item selected first (-1 when it is empty).
struct PluginList {
  std::vector<PluginListItem> items;
  int selected = -1;
};

// What the details show for an item.
struct PluginDetails {
  std::string name;
  std::filesystem::path preview;  // empty without a preview picture
  PluginDescriptor descriptor;
};

// The result of Apply: whether the item was applied, the status line to
// show, and the picker that follows (the window closes for it).
struct PluginApplied {
  bool applied = false;
  std::string status;
  PluginFollowUp followUp = PluginFollowUp::None;
};

class PluginActions {
 public:
  // Creates the skins and plug-ins roots when they are missing.
  PluginActions(Core& core, SkinManager& skins);

  PluginCatalog& Catalog() { return m_catalog; }
  PluginTab Tab() const { return m_tab; }
  void SetTab(PluginTab tab) { m_tab = tab; }
  // The folder of the current tab's items.
  std::filesystem::path TabRoot() const;

  // While the list is rebuilt or a file arrives, the window's clicks, Apply
  // and Delete do nothing.
  bool Busy() const { return m_rebuilding || m_catalog.Downloading(); }

  PluginList RefreshPluginList();
  // The item's preview and descriptor, fetched when missing.
  PluginDetails ShowItem(const std::string& name);
  PluginApplied Apply(const std::string& name);
  // True when the item was deleted. `ask` is false when the window is
  // hidden (a skin then goes without the question).
  bool Delete(const std::string& name, bool ask);
  // Imports a package the player chooses; the item's name to select and
  // apply, or "" when nothing was imported. A skin package switches to the
  // Skins tab first.
  std::string Browse();
  void Export();
  // The window is going: character names are read again.
  void Unload();

  // Starts the next music piece (after a music plug-in was applied).
  std::function<void()> nextMusicPiece;

 private:
  void ApplySkinNamed(const std::string& name);
  PluginApplied InstallPlugin(const std::string& name, const std::filesystem::path& package);
  void OfferSetupProgram(const std::filesystem::path& folder);
  bool DeleteSkin(const std::string& name, bool ask);
  bool DeletePlugin(const std::string& name);
  void RebuildNames();

  Core& m_core;
  SkinManager& m_skins;
  PluginCatalog m_catalog;
  PluginTab m_tab = PluginTab::Plugins;
  bool m_rebuilding = false;
};

}  // namespace fh
