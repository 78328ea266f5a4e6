/*
 * Lists the skin's pictures that match a wildcard, picks out the ones named in a given order, and
 * shows them in the picture chooser as one row of menu items, returning the chosen name. The game
 * menu, the coach menu and the variation menu each call PromptMenu in a loop and show it again
 * while the caller's item action returns true. A Showing guard keeps m_showing raised for as long
 * as any PromptMenu is open, and m_gameMenuOpen blocks nested game menus. The variation menu also
 * makes sure a preset is in force and lays the table out again when it closes.
 */
#include "view/PictureMenus.h"

#include <algorithm>
#include <filesystem>

#include "flow/Core.h"
#include "media/PictureListing.h"
#include "media/SkinManager.h"
#include "options/Opts.h"
#include "platform/core/TextUtil.h"
#include "view/PictureChooser.h"
#include "view/TableWindow.h"

namespace fh {

namespace {

constexpr const char* kCoachCaption = "GameCoach";

constexpr const char* kGameMenuPictures = "Images\\butGameMenu*.gif";
constexpr const char* kGameMenuPrefix = "butGameMenu";
const std::vector<std::string> kGameMenuOrder = {"NewGame", "Practice", "Exit", "Settings", "History", "Help"};

constexpr const char* kCoachPictures = "Images\\butCoach*.gif";
constexpr const char* kCoachPrefix = "butCoach";
const std::vector<std::string> kCoachOrder = {"Wisp", "Coach"};
// The professor's picture is named for the role; its menu item for the coach.
constexpr const char* kCoachPicture = "Coach";
constexpr const char* kCoachItem = "Professor";

constexpr const char* kVariationPictures = "Images\\VX_Opt*.gif";
constexpr const char* kVariationPrefix = "_Opt";
constexpr std::size_t kVariationPresets = 5;
constexpr char kPresetNameSeparator = '`';
constexpr const char* kCustomRules = "Custom";
constexpr const char* kCustomArt = "Art";
constexpr const char* kGameRulesItem = "Game Rules...";
constexpr const char* kArtSettingsItem = "Art Settings...";

// Menu pictures side by side in one row.
constexpr ChooserLayout kMenuLayout{10, 8, true};

// Any caption other than the variation and game menu captions, such as the coach's, is used as the
// window title as it stands.
std::string ChooserTitle(const std::string& caption) {
  if (caption == kGameVariationCaption) return "Select the Game Variation to Play";
  if (caption == kGameMenuCaption) return "Game Menu";
  return caption;
}

// The file's name after the prefix, without the extension.
std::string ItemName(const std::string& file, const std::string& prefix) {
  // The prefix is found case-insensitively anywhere in the stem, and whatever follows it is kept:
  // "Images\butGameMenuNewGame.gif" with "butGameMenu" gives "NewGame", and "VX_OptCustom.gif"
  // with "_Opt" gives "Custom". A stem without the prefix is returned whole.
  const std::string stem = std::filesystem::path(file).stem().string();
  const auto at = ToLower(stem).find(ToLower(prefix));
  return at == std::string::npos ? stem : stem.substr(at + prefix.size());
}

// Counts an open menu for as long as it stands.
class Showing {
 public:
  // Copying is deleted so that one guard can never decrement the count twice.
  explicit Showing(int& count) : m_count(count) { ++m_count; }
  ~Showing() { --m_count; }
  Showing(const Showing&) = delete;
  Showing& operator=(const Showing&) = delete;

 private:
  int& m_count;
};

}  // namespace

PictureMenus::PictureMenus(frmView& view, Core& core, const DialogLook& look)
    : m_view(view), m_core(core), m_look(look) {}

std::string PictureMenus::PromptMenu(const std::string& caption, const std::string& pattern,
                                     const std::vector<std::string>& order, const std::string& prefix) {
  SkinManager* skins = m_view.Skins();
  // With no skin manager there are no pictures, so this returns "" before the guard and leaves the
  // count unchanged.
  if (!skins) return "";
  const Showing showing(m_showing);
  const std::vector<std::string> files = ListMatchingFiles(skins->search, pattern);
  // Keeps the pattern up to and including its last backslash: "Images\butCoach*.gif" gives
  // "Images\". A pattern with no backslash gives "".
  const std::string folder = pattern.substr(0, pattern.find_last_of('\\') + 1);

  std::vector<std::string> names;
  std::vector<ChooserItem> items;
  // Items follow `order`, not the listing. A name with no matching file, or whose picture fails to
  // load, is skipped in both vectors, so a chooser index always maps straight into `names`.
  for (const std::string& wanted : order) {
    const auto file = std::find_if(files.begin(), files.end(),
                                   [&](const std::string& f) { return EqualsNoCase(ItemName(f, prefix), wanted); });
    if (file == files.end()) continue;
    PictureSlot slot("picSelect", MaskRule::None);
    if (!skins->SafeFindLoadPicture(slot, "\\" + folder + *file, false)) continue;
    QString label;
    // Only the variation menu gives its pictures labels; the other menus leave them empty.
    if (caption == kGameVariationCaption) {
      if (wanted == kCustomRules)
        label = "Custom Rules";
      else if (wanted == kCustomArt)
        label = "Custom Art";
      else
        label = QString::fromStdString(m_core.opts->GetPresetDesc(wanted));
    }
    names.push_back(wanted);
    items.push_back({slot.image, label});
  }

  // The status bar shows the caption only while the chooser is open, and the earlier text is put
  // back afterwards.
  const std::string previousStatus = m_view.GetStatbarText();
  m_view.SetStatbarText(caption);
  frmSelect chooser(m_core.host, m_look, m_view);
  chooser.setWindowTitle(QString::fromStdString(ChooserTitle(caption)));
  chooser.SetItems(std::move(items), kMenuLayout);
  const int chosen = chooser.Choose();
  m_view.SetStatbarText(previousStatus);
  // A chooser result of -1, meaning nothing was chosen, becomes "".
  return chosen >= 0 ? names[static_cast<size_t>(chosen)] : "";
}

void PictureMenus::ShowGameMenu(const ItemClicked& itemClicked) {
  // An item action run from this menu could open the game menu again; the flag turns that nested
  // call into a no-op.
  if (m_gameMenuOpen) return;
  m_gameMenuOpen = true;
  for (;;) {
    const std::string choice = PromptMenu(kGameMenuCaption, kGameMenuPictures, kGameMenuOrder, kGameMenuPrefix);
    if (choice.empty() || !itemClicked(choice)) break;
  }
  m_gameMenuOpen = false;
  m_view.RefreshView();
}

void PictureMenus::PromptCoach(const ItemClicked& itemClicked) {
  for (;;) {
    const std::string choice = PromptMenu(kCoachCaption, kCoachPictures, kCoachOrder, kCoachPrefix);
    // The picture named "Coach" is passed to the action as "Professor"; "Wisp" passes through
    // unchanged.
    if (choice.empty() || !itemClicked(choice == kCoachPicture ? kCoachItem : choice)) break;
  }
}

bool PictureMenus::PromptGameVariation(const ItemClicked& itemClicked) {
  clsOpts& opts = *m_core.opts;
  std::vector<std::string> order;
  // The preset names arrive as one string split on backticks. Empty pieces are dropped and at most
  // five names are kept, so "A`B``C" gives A, B, C.
  for (const std::string& name : Split(opts.GetPresetNames(true), kPresetNameSeparator))
    if (!name.empty() && order.size() < kVariationPresets) order.push_back(name);
  // This is recorded before the two custom entries are appended, and it is "" when there are no
  // presets.
  const std::string firstPreset = order.empty() ? "" : order.front();
  order.push_back(kCustomRules);
  order.push_back(kCustomArt);

  bool chosen = false;
  for (;;) {
    const std::string choice = PromptMenu(kGameVariationCaption, kVariationPictures, order, kVariationPrefix);
    // The value returned is whether the last showing ended with a choice.
    chosen = !choice.empty();
    if (!chosen) break;
    bool again = false;
    if (choice == kCustomRules)
      again = itemClicked(kGameRulesItem);
    else if (choice == kCustomArt)
      again = itemClicked(kArtSettingsItem);
    else
      opts.SetGameToPreset(choice);
    if (!again) break;
  }
  // A game always runs under a named preset.
  if (opts.m_strCachedPresetName.empty()) opts.SetGameToPreset(firstPreset);
  // The score pad and the trick card take the size the new rules need.
  m_view.LayOutTable();
  m_view.RefreshView();
  return chosen;
}

}  // namespace fh
