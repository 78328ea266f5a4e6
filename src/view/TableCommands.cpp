// The table window's commands.
#include "view/TableCommands.h"

#include <Qt>

#include "cards/Deck.h"
#include "flow/BugReport.h"
#include "flow/ChatHistory.h"
#include "flow/Coach.h"
#include "flow/Difficulty.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Printout.h"
#include "flow/SavedGames.h"
#include "flow/Table.h"
#include "flow/Tutorial.h"
#include "platform/core/Host.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "view/Balloons.h"
#include "view/TableInput.h"

namespace fh {

namespace {
// PracticeGate shows this message when practice commands are not allowed.
constexpr const char* kPracticeDisabled =
    "Practice Options are currently disabled. You can enable Practice Options in the Practice Menu.";
constexpr const char* kFullHandFirst = "Sorry, you must play a full hand first.";

// The commands of the Ctrl keys.
struct ShortcutKey {
  int qtKey;
  void (TableCommands::*command)();
};
// Shortcut scans this table for the pressed key. For example, Ctrl+Z runs TakeBack and Ctrl+D runs
// AnalyseHand. Each key appears once, so at most one entry can match.
constexpr ShortcutKey kCtrlShortcuts[] = {
    {Qt::Key_N, &TableCommands::NewGame},   {Qt::Key_H, &TableCommands::Hint},
    {Qt::Key_Z, &TableCommands::TakeBack},  {Qt::Key_P, &TableCommands::Playout},
    {Qt::Key_Y, &TableCommands::Replay},    {Qt::Key_B, &TableCommands::Rebid},
    {Qt::Key_L, &TableCommands::LastTrick}, {Qt::Key_Q, &TableCommands::Refresh},
    {Qt::Key_F, &TableCommands::DefaultSize}, {Qt::Key_G, &TableCommands::GameInfo},
    {Qt::Key_T, &TableCommands::Statistics}, {Qt::Key_M, &TableCommands::ScoreHistory},
    {Qt::Key_W, &TableCommands::ReportBug}, {Qt::Key_D, &TableCommands::AnalyseHand},
};
}  // namespace

TableCommands::TableCommands(Core& core, clsIndicator& indicator, TableCommandsWindow& window)
    : m_core(core), m_indicator(indicator), m_window(window) {}

bool TableCommands::PracticeGate() {
  // Practice commands pass when the engine allows them. Otherwise the player is told why and the
  // caller stops.
  if (m_core.engine->flgAllowPractice) return true;
  m_core.engine->ShowMessage(kPracticeDisabled);
  return false;
}

bool TableCommands::ConfirmPractice(const std::string& question) {
  // When flgConfirmPractice is off, this passes without asking; otherwise the result is the
  // player's answer.
  return !m_core.engine->flgConfirmPractice || m_core.engine->Confirm(question);
}

bool TableCommands::Shortcut(int qtKey, const KeyModifiers& mods) {
  // Shift+Delete is the one shortcut without Ctrl, so it is tested before the Ctrl check. Adding
  // Ctrl to it falls through to the Ctrl table, where Delete has no entry.
  if (qtKey == Qt::Key_Delete && mods.shift && !mods.ctrl) {
    PlayHistory();
    return true;
  }
  if (!mods.ctrl) return false;
  // Only the key code is matched; Shift and Alt are ignored here, so Ctrl+Shift+N still runs
  // NewGame.
  for (const ShortcutKey& key : kCtrlShortcuts) {
    if (key.qtKey != qtKey) continue;
    (this->*key.command)();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- game

void TableCommands::StartNewGame(bool confirm) {
  clsEngine& engine = *m_core.engine;
  // In the tutorial a new game is the tutorial's command: the second hand
  // follows the first, anywhere else the tutorial ends.
  if (TutorialRuns(m_core)) {
    StartOrStopTutorial(m_core);
    return;
  }
  // While the engine plays a game out on its own, a new game is refused without a message.
  if (engine.m_flgPlayoutGame) return;
  if (confirm && !engine.Confirm("Are you sure you want to end the current game and start a new one?")) return;
  // Only the flag is set; the game loop sees it and starts the new game.
  engine.m_flgNewGame = true;
}

// The choice of the game variation is the question: once made, the game in
// progress ends.
void TableCommands::NewGame() {
  // Passes false because choosing a variation already served as the player's agreement.
  if (m_window.PromptGameVariation()) StartNewGame(false);
}

void TableCommands::Exit() {
  clsEngine& engine = *m_core.engine;
  // The extra question is asked only while a tutorial step is active.
  if (engine.m_iTutorialStep != 0 &&
      !engine.Confirm("Are you sure you want to exit Five Hundred?  (To exit the tutorial, use 'New Game' on the "
                      "File menu instead)."))
    return;
  m_window.CloseWindow();
}

void TableCommands::SaveHandsAndScore() {
  SaveGame(m_core, "");
  // The window is repainted whether or not the save or load succeeded.
  m_window.Repaint();
}

void TableCommands::LoadHandsAndScore() {
  LoadGame(m_core, "");
  m_window.Repaint();
}

void TableCommands::PrintHands() { fh::PrintHands(m_core); }

void TableCommands::ReportBug() { ReportBugCommand(m_core); }

// ---------------------------------------------------------------- coach

void TableCommands::Hint() {
  if (ShowHint(m_core)) m_window.Repaint();
}

void TableCommands::AutoHint() {
  if (ToggleAutoHint(m_core)) m_window.Repaint();
}

void TableCommands::Recommended() {
  if (ActOnRecommendation(m_core)) m_window.Repaint();
}

std::string TableCommands::RecommendedCaption() const {
  // The caption follows the game state: bidding, kitty exchange or trick play. Any other state has
  // no recommended action.
  const GameState state = m_core.engine->m_GameState;
  if (state == GameState::NewHand) return "Bid &recommended";
  if (state == GameState::NewPass) return "Discard &recommended";
  if (state == GameState::NewTrick) return "Play &recommended";
  return "";
}

bool TableCommands::SouthBids() const {
  // True only when seat 0 is still choosing its bid and the bid grid is on screen.
  return m_core.trickcard->GetBid(0) == kBidChoosing && m_core.table->m_flgBidGridShown;
}

void TableCommands::Pass() {
  // The confirm selection with m_flgNotSelected cleared is what the waiting flow reads as South's
  // pass.
  m_core.table->m_iSelected = kSelectConfirm;
  m_core.table->m_flgNotSelected = false;
}

// ---------------------------------------------------------------- practice

void TableCommands::TakeBack() {
  clsEngine& engine = *m_core.engine;
  // The engine refuses in the tutorial with its own message.
  if (engine.m_iTutorialStep == 0 && !PracticeGate()) return;
  if (engine.TakeBack()) m_window.Repaint();
}

void TableCommands::Playout() {
  clsEngine& engine = *m_core.engine;
  if (!engine.ToggleComputerPlayout()) return;
  // When the playout has just been turned on, every m_flgHappy entry is cleared.
  if (engine.m_flgPlayout)
    for (bool& happy : engine.m_flgHappy) happy = false;
  m_window.Repaint();
}

void TableCommands::Replay() {
  if (!PracticeGate()) return;
  if (m_core.engine->ReplayHand()) m_window.Repaint();
}

void TableCommands::Rebid() {
  if (!PracticeGate()) return;
  if (m_core.engine->RebidHand()) m_window.Repaint();
}

void TableCommands::Redeal() {
  if (!PracticeGate()) return;
  if (m_core.engine->RedealHand()) m_window.Repaint();
}

void TableCommands::AssignCards() {
  if (!PracticeGate()) return;
  if (!ConfirmPractice("Are you sure you want to assign cards to a player? This will restart the current hand."))
    return;
  if (!m_window.AssignCards()) return;
  // The assigned cards take effect through a rebid of the hand.
  m_core.engine->m_flgRebidHand = true;
  m_window.Repaint();
}

bool TableCommands::AssignCardsAvailable() const { return !m_core.deck->m_flgCuttingDeck; }

bool TableCommands::PartnerExists() const { return m_core.scorecard->m_flgIsTeams; }

void TableCommands::ViewPartnersCards() {
  clsHand& hand = *m_core.hand;
  if (!PartnerExists() || !PracticeGate()) return;
  // The question is asked only when turning the view on; turning it off needs no confirmation.
  if (!hand.m_flgViewPartnersCards && !ConfirmPractice("Are you sure you want to view your partner's cards?"))
    return;
  hand.m_flgViewPartnersCards = !hand.m_flgViewPartnersCards;
  // Relayout is needed because cards change between face up and face down.
  m_window.Relayout();
  m_window.Repaint();
}

void TableCommands::ViewAllCards() {
  clsHand& hand = *m_core.hand;
  if (!PracticeGate()) return;
  if (!hand.m_flgViewCards && !ConfirmPractice("Are you sure you want to view all the players' cards?")) return;
  hand.m_flgViewCards = !hand.m_flgViewCards;
  m_window.Relayout();
  m_window.Repaint();
}

// ---------------------------------------------------------------- players

void TableCommands::Level(int level) {
  // The table is laid out again only when setDifficulty reports a change.
  if (setDifficulty(m_core, level, true)) {
    m_window.Relayout();
    m_window.Repaint();
  }
}

void TableCommands::RandomPlayers() { Level(kLevelRandom); }

// ---------------------------------------------------------------- South's hand

void TableCommands::Sort(int order) {
  m_core.hand->SetSortHandAlgo(order);
  m_window.Repaint();
}

// Both toggles flip an engine flag without repainting.
void TableCommands::ToggleShowValid() { m_core.engine->m_flgHighlight = !m_core.engine->m_flgHighlight; }

void TableCommands::TogglePlayAhead() { m_core.engine->m_flgPlayAhead = !m_core.engine->m_flgPlayAhead; }

// ---------------------------------------------------------------- records

void TableCommands::ShowPassed() {
  clsEngine& engine = *m_core.engine;
  // The record is shown only during trick play, when a record exists and seat 0 made the bid.
  if (engine.m_GameState == GameState::NewTrick && !engine.m_strPassedCards2.empty() &&
      m_core.trickcard->GetMaker() == 0)
    engine.ShowMessage(engine.m_strPassedCards2, kButtonsOk, "Upcard");
  else
    engine.ShowMessage("Sorry, passing has not taken place this round.");
}

bool TableCommands::PassedCardsAvailable() const {
  const clsEngine& engine = *m_core.engine;
  // This adds the practice permission, which ShowPassed itself does not check.
  return engine.m_GameState == GameState::NewTrick && !engine.m_strPassedCards2.empty() && engine.flgAllowPractice &&
         m_core.trickcard->GetMaker() == 0;
}

void TableCommands::LastTrick() {
  // The round counts the trick being played: from the second one on a trick
  // is complete.
  if (m_core.playfield->GetRound() >= 2)
    m_window.ShowLastTrick();
  else
    m_core.engine->ShowMessage("You must complete a trick first!");
}

void TableCommands::PlayHistory() {
  if (!PracticeGate()) return;
  // The practice gate is checked before the trick test, so with practice off the gate's message is
  // the one shown.
  if (m_core.playfield->GetRound() >= 2)
    m_window.ShowPlayHistory();
  else
    m_core.engine->ShowMessage("You must complete a trick first!");
}

bool TableCommands::PlayHistoryAvailable() const {
  return m_core.engine->flgAllowPractice && m_core.playfield->GetRound() >= 2;
}

bool TableCommands::LastTrickAvailable() const {
  // Unlike LastTrick, this also requires the trick-play state.
  return m_core.engine->m_GameState == GameState::NewTrick && m_core.playfield->GetRound() >= 2;
}

void TableCommands::GameInfo() { m_window.ShowGameInfo(); }

void TableCommands::AnalyseHand() { m_window.ShowHandAnalysis(); }

void TableCommands::Statistics() { m_window.ShowStatistics(); }

// The hand counter moves past the first hand once that hand is scored.
bool TableCommands::ScoredHandExists() const { return m_core.scorecard->GetMaxHandsPlayed() > 1; }

void TableCommands::ScoreHistory() {
  if (ScoredHandExists())
    m_window.ShowScoreHistory();
  else
    m_core.engine->ShowMessage(kFullHandFirst);
}

void TableCommands::LastHandScoring() {
  if (ScoredHandExists())
    m_window.ShowLastHandScoring();
  else
    m_core.engine->ShowMessage(kFullHandFirst);
}

void TableCommands::ChangeProfile() { m_window.ShowProfileDialog(); }

void TableCommands::CopyChatHistory() { fh::CopyChatHistory(m_core); }

void TableCommands::SaveChatHistory() { fh::SaveChatHistory(m_core); }

// ---------------------------------------------------------------- the table

void TableCommands::TogglePrompt() {
  clsTable& table = *m_core.table;
  // The prompt is read before the flag flips and set again afterwards, so it lands wherever the
  // new flag sends it.
  const std::string prompt = table.GetStatusPrompt();
  table.m_flgViewPrompt = !table.m_flgViewPrompt;
  // The prompt moves between the balloon and the status bar.
  table.SetStatusPrompt(prompt);
  // When the prompt is switched off, the indicator's copy is cleared so no stale text stays there.
  if (!table.m_flgViewPrompt) m_indicator.SetPrompt("");
  m_window.Repaint();
}

void TableCommands::ToggleIndicator() {
  // Toggles the indicator between shown and hidden, based on its current state.
  m_indicator.SetView(!m_indicator.IsShown());
  m_window.Repaint();
}

void TableCommands::Refresh() { m_window.RefreshWindow(); }

void TableCommands::DefaultSize() { m_window.DefaultSize(); }

}  // namespace fh
