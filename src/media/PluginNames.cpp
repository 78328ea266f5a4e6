/*
 * Sorts plug-ins by substrings of their names. The music mark and the deletion-reset marks are
 * matched case-sensitively; the follow-up picker, music switch, utility and skin-package tests
 * ignore case.
 */
#include "media/PluginNames.h"

#include "platform/core/TextUtil.h"

namespace fh {

namespace {
constexpr const char* kMusicMark = "Music -";
bool Has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }
}  // namespace

// Any value not matched below also falls through to "Plugins".
const char* TabName(PluginTab tab) {
  switch (tab) {
    case PluginTab::Skins:
      return "Skins";
    case PluginTab::Music:
      return "Music";
    case PluginTab::Plugins:
      break;
  }
  return "Plugins";
}

bool IsMusicPlugin(const std::string& name) { return Has(name, kMusicMark); }

// A music plug-in ("Music -") always switches music on as well, because it contains "music" when
// case is ignored.
bool SwitchesMusicOn(const std::string& name) { return ContainsNoCase(name, "midi") || ContainsNoCase(name, "music"); }

bool IsUtilityPlugin(const std::string& name) { return ContainsNoCase(name, "utility"); }

bool IsSkinPackageName(const std::string& name) { return StartsWithNoCase(name, "Skin"); }

PluginFollowUp FollowUpOf(const std::string& name) {
  // The order decides overlaps: "Player Deck" gives ChangePlayers, because players and characters
  // are tested first.
  if (ContainsNoCase(name, "player") || ContainsNoCase(name, "character")) return PluginFollowUp::ChangePlayers;
  if (ContainsNoCase(name, "deck") || ContainsNoCase(name, "board")) return PluginFollowUp::ChangeDecks;
  if (ContainsNoCase(name, "tables")) return PluginFollowUp::ChangeTables;
  return PluginFollowUp::None;
}

DeletionReset ResetAfterDeleting(const std::string& name) {
  // "Art -" and "Players -" are tested before the sound marks; a name matching none resets all
  // options.
  if (Has(name, "Art -") || Has(name, "Players -")) return DeletionReset::SkinOptions;
  if (Has(name, "Sounds -") || Has(name, kMusicMark)) return DeletionReset::SoundOptions;
  return DeletionReset::AllOptions;
}

std::string EmptyListText(PluginTab tab) {
  // The Plugins tab uses "plugin", the same as any other value.
  const char* what = tab == PluginTab::Skins ? "skin" : tab == PluginTab::Music ? "music" : "plugin";
  return std::string("You have no ") + what + " currently selected.  Please select one from the list above to manage it.";
}

}  // namespace fh
