#pragma once
// Attaches the table's input and commands to the table window: the window's
// mouse, key and activation events come here first, the popup menus open
// from here (TablePopups.cpp fills them), and the commands reach the window's
// layout, repaint and record windows.
#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Host.h"
#include "media/Pictures.h"
#include "records/SavedGame.h"
#include "view/DialogFrame.h"
#include "view/MenuActions.h"
#include "view/TableCommands.h"
#include "view/TableInput.h"

class QAction;
class QMenu;

namespace fh {

namespace analysis {
class Solver;
}
class Core;
class frmDetails;
class frmEditPers;
class frmGameInfo;
class frmHandAnalysis;
class frmLast;
class frmScore;
class frmView;
class MenuActions;
class PictureMenus;
struct ViewSwitch;

class TableControls : public QObject,
                      public TableInputWindow,
                      public TableCommandsWindow,
                      public PictureMenuLauncher {
 public:
  TableControls(frmView& view, Core& core);
  ~TableControls() override;

  TableInput& Input() { return *m_input; }
  TableCommands& Commands() { return *m_commands; }
  // The option dialogs and the actions of the menus' items.
  MenuActions& Menus() { return *m_menus; }

  // Fills a popup menu with the items of the table's popup `which`; `seat`
  // for the seat popups. The default item is shown in bold.
  void FillPopup(QMenu& menu, TablePopup which, int seat, const std::string& defaultItem);

  // The pie flies from one seat's face to another's and splats.
  void AnimatePie(int target, int source);

  // Flips a view switch and redoes what it changes.
  void FlipSwitch(const ViewSwitch& which);

  // The frame and buttons the dialogs over the table are drawn with; the
  // frame's pictures load when first asked for.
  const DialogLook& Look();
  // The computer players' windows: the chooser replaces a seat's player,
  // the details show its playing style (and lead on to the chooser or the
  // editor), the editor changes its personality. Each waits until closed.
  void ChangePlayer(int seat);
  // "&Check for a newer release..."; Shift held offers the installer at once.
  void CheckForNewerRelease();
  void ShowPlayerDetails(int seat) override;
  void EditPersonality(int seat);
  frmDetails* DetailsWindow() const { return m_details.get(); }
  // The picture menus over the table (game menu, coach, game variation).
  PictureMenus& PictureMenuSet();
  frmEditPers* EditorWindow() const { return m_editor.get(); }

  // The record windows, made when first shown (null before).
  frmLast* LastTrickWindow() const { return m_last.get(); }
  frmGameInfo* GameInfoWindow() const { return m_gameInfo.get(); }
  frmHandAnalysis* HandAnalysisWindow() const { return m_analysis.get(); }

  // TableInputWindow
  void Repaint() override;
  void SetHandCursor(bool hand) override;
  void ShowNotice(const std::string& text) override;
  bool ScorePadShown() const override;
  void OpenPopup(TablePopup popup, QPoint at, int seat, const std::string& defaultItem) override;
  void ToggleMaximized() override;
  void RunSoundCommand(SoundCommand command) override;
  // TableCommandsWindow
  void Relayout() override;
  void CloseWindow() override;
  void RefreshWindow() override;
  void DefaultSize() override;
  void ShowLastTrick() override;
  void ShowGameInfo() override;
  void ShowHandAnalysis() override;
  void ShowPlayHistory() override;
  void ShowStatistics() override;
  void ShowScoreHistory() override;
  void ShowLastHandScoring() override;
  void ShowProfileDialog() override;

  // The modal windows the flow asks for at the end of a hand and a game.
  HandScoreAnswer ShowHandScore(const HandScoreNotice& notice);
  void ShowWinner(const WinnerNotice& notice);
  // The tricks of the hand last scored, over the table (the score window's
  // "&View plays").
  void ShowHandPlays();
  // The tricks in the window of a hand's plays, until it is closed.
  void ShowPlays(const std::vector<SavedTrick>& tricks);
  // The score window while it is open (null otherwise).
  frmScore* ScoreWindow() const { return m_score; }
  bool AssignCards() override;

  // PictureMenuLauncher (and the new game's question): the picture menus
  // with the menus' item actions.
  void ShowGameMenu() override;
  void PromptCoach() override;
  bool PromptGameVariation() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HandScoreAnswer ExecScoreWindow(const HandScoreNotice& notice);
  void FillMainPopup(QMenu& menu);
  void FillSouthPopup(QMenu& menu);
  void FillTrickcardPopup(QMenu& menu);
  void FillScorecardPopup(QMenu& menu, int seat);
  void AddPieItems(QMenu& menu);
  // The command groups of the table window, each a submenu.
  void AddFileMenu(QMenu& menu);
  void AddPracticeMenu(QMenu& menu);
  void AddDifficultyMenu(QMenu& menu);
  void AddViewMenu(QMenu& menu);
  void AddHistoryMenu(QMenu& menu);
  void AddSoundMenu(QMenu& menu);
  void AddHelpMenu(QMenu& menu);
  QAction* AddSwitch(QMenu& menu, const ViewSwitch& which);
  // A command of TableCommands as a menu item.
  QAction* AddCommand(QMenu& menu, const char* caption, void (TableCommands::*command)());
  QAction* AddCommand(QMenu& menu, const char* caption, std::function<void()> run);
  void ThrowPieAt(int seat);
  // The score window's lines with the hand's par result added (with best
  // play and every card in view) when the hand was played.
  HandScoreNotice WithParLine(const HandScoreNotice& notice);
  // The solver of "Analyse this hand", made when first asked for.
  analysis::Solver& HandSolver();
  // A left click on the chat panel; false when the point is not on it.
  bool ChatClick(QPoint at);

  frmView& m_view;
  Core& m_core;
  std::unique_ptr<TableCommands> m_commands;
  std::unique_ptr<TableInput> m_input;
  DialogPictures m_dialogPictures;
  DialogLook m_look;
  std::unique_ptr<frmLast> m_last;
  std::unique_ptr<frmGameInfo> m_gameInfo;
  std::unique_ptr<frmHandAnalysis> m_analysis;
  // What the solver learnt stays for the next question on the same hand.
  std::unique_ptr<analysis::Solver> m_solver;
  frmScore* m_score = nullptr;
  std::vector<SavedTrick> m_handPlays;
  PictureSlot m_medal{"picMedal", MaskRule::None};
  PictureSlot m_trophy{"picTrophy", MaskRule::None};
  std::unique_ptr<frmDetails> m_details;
  std::unique_ptr<frmEditPers> m_editor;
  std::unique_ptr<MenuActions> m_menus;
  std::unique_ptr<PictureMenus> m_pictureMenus;
  bool m_gameMenuCaption = false;
};

}  // namespace fh
