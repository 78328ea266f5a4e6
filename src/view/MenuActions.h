#pragma once
// The option dialogs over the table and the actions of every menu item:
// ShowOptsDialog shows an option list or a menu (nested in the one already
// showing, with Back), ItemClickedAction runs the item a menu button or a
// picture menu names. Also the table's commands that open these dialogs.
#include <memory>
#include <string>

#include "options/OptsDlg.h"

namespace fh {

class Core;
class TableControls;
class frmOptsDlg;
class frmView;

// The picture menus (the game menu, the coach, the game variation), which
// live elsewhere; the menus reach them through this.
class PictureMenuLauncher {
 public:
  virtual ~PictureMenuLauncher() = default;
  virtual void ShowGameMenu() = 0;
  virtual void PromptCoach() = 0;
  // False when the player left the menu without a choice.
  virtual bool PromptGameVariation() = 0;
};

class MenuActions {
 public:
  MenuActions(Core& core, frmView& view, TableControls& controls);
  ~MenuActions();

  void UsePictureMenus(PictureMenuLauncher* launcher) { m_pictureMenus = launcher; }
  clsOptsDlg& Dialog() { return m_dialog; }
  // The option dialog while it is showing (null otherwise).
  frmOptsDlg* Window() const { return m_window.get(); }

  // Shows the option list or menu descriptor `caption`; true when the user
  // left with Back (for "Game Scoring" also with OK, which goes back to the
  // rules). Confirmed changes are written into the options.
  bool ShowOptsDialog(const std::string& caption);
  // Runs the menu item `name` ("&" is ignored); true when the caller should
  // show its menu again. Unknown names do nothing.
  bool ItemClickedAction(const std::string& name);

  // ---- The table's commands that open option dialogs ----
  void GeneralOptions();
  void GameOptions();
  void ScoringOptions();
  void ChangePlayers();
  void ResetToDefaults();
  // The plug-in and skin manager (not during the tutorial).
  void PluginManager();
  void ToggleHashmarks();
  void About();

 private:
  bool GameRules();
  bool PlayerPreferences();
  // A menu; unless the user went back, the options go into the saved game.
  bool SubMenu(const std::string& descriptor);
  bool Practice();
  bool ArtSettings();
  // The coach's picture menu; the pictures follow a new coach.
  void CoachChoice();
  void HideDialog();
  void NextTrack();
  // Switches the view switch of a menu item; false when there is none.
  bool FlipViewSwitch(const std::string& name);
  bool ConfirmMidGame(const char* question);

  Core& m_core;
  frmView& m_view;
  TableControls& m_controls;
  clsOptsDlg m_dialog;
  std::unique_ptr<frmOptsDlg> m_window;
  PictureMenuLauncher* m_pictureMenus = nullptr;
};

}  // namespace fh
