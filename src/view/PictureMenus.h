#pragma once
// The picture menus over the table: the game menu, the choice of coach and
// the choice of game variation. Each shows its pictures in the picture
// chooser; what a chosen item does is the caller's item action, which also
// tells whether the menu is to be shown again.
#include <functional>
#include <string>
#include <vector>

#include "view/DialogFrame.h"

namespace fh {

// The captions of the game menu and of the variation menu; a dialog opened
// from one of them has it as its parent caption.
inline constexpr const char* kGameMenuCaption = "GameMenu";
inline constexpr const char* kGameVariationCaption = "GameVariation";

class Core;
class frmView;

class PictureMenus {
 public:
  // Runs the menu item `name`; true when the menu is to be shown again (the
  // player came back from a sub-menu).
  using ItemClicked = std::function<bool(const std::string& name)>;

  PictureMenus(frmView& view, Core& core, const DialogLook& look);

  // The pictures matching `pattern` ("Images\butGameMenu*.gif") in the
  // order of `order`, each named by its file name after `prefix` without
  // the extension; the status bar shows `caption` while the menu is open.
  // The chosen item's name, or "" when none was chosen.
  std::string PromptMenu(const std::string& caption, const std::string& pattern,
                         const std::vector<std::string>& order, const std::string& prefix);

  // The game menu, shown again as long as the chosen item's action asks for
  // it. Not re-entrant: a call while it is open does nothing.
  void ShowGameMenu(const ItemClicked& itemClicked);
  // The coach menu; its items are "Wisp" and "Professor".
  void PromptCoach(const ItemClicked& itemClicked);
  // The game variations: a preset applies at once; "Custom" runs the item
  // "Game Rules...", "Art" the item "Art Settings...", and the menu comes
  // back while those ask for it. False when the player left the menu
  // without a choice.
  bool PromptGameVariation(const ItemClicked& itemClicked);

  // True while a picture menu is open.
  bool IsShowing() const { return m_showing > 0; }

 private:
  frmView& m_view;
  Core& m_core;
  DialogLook m_look;
  int m_showing = 0;
  bool m_gameMenuOpen = false;
};

}  // namespace fh
