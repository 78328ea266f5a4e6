#pragma once
// The table window's commands: new game and exit, the coach, the practice
// commands, the difficulty levels, viewing other hands, sorting, the record
// windows and the table's own switches. They are reached through the popup
// menus and the shortcut keys. Each asks its questions first and then only
// sets flags, selections or settings; the running flow acts on them.
#include <string>

namespace fh {

class Core;
class clsIndicator;
struct KeyModifiers;

// What the commands ask of the window.
class TableCommandsWindow {
 public:
  virtual ~TableCommandsWindow() = default;
  virtual void Repaint() = 0;
  // The faces and hands moved (cards shown face up, players changed).
  virtual void Relayout() = 0;
  // The program shuts down.
  virtual void CloseWindow() = 0;
  // "Refresh": the table is laid out and drawn afresh.
  virtual void RefreshWindow() = 0;
  // "Default size": the window's default size, centred on the screen.
  virtual void DefaultSize() = 0;
  // The last completed trick in its window.
  virtual void ShowLastTrick() = 0;
  // The summary of the game's rules in its window over the table.
  virtual void ShowGameInfo() = 0;
  // The hand with every card in view, worked out and shown over the table.
  virtual void ShowHandAnalysis() = 0;
  // The completed tricks of the hand on the table, modal.
  virtual void ShowPlayHistory() = 0;
  // The record windows of the players and the game, and the profile dialog.
  virtual void ShowStatistics() = 0;
  virtual void ShowScoreHistory() = 0;
  virtual void ShowLastHandScoring() = 0;
  virtual void ShowProfileDialog() = 0;
  // The card assignment window, modal; true when the hands were assigned.
  virtual bool AssignCards() = 0;
  // The game variation chosen in its picture menu; false when the player
  // left the menu without a choice.
  virtual bool PromptGameVariation() = 0;
};

class TableCommands {
 public:
  TableCommands(Core& core, clsIndicator& indicator, TableCommandsWindow& window);

  // Runs the command of a shortcut key; false when the key is none.
  bool Shortcut(int qtKey, const KeyModifiers& mods);

  // --- game ---
  // Asks first when `confirm`; the game loop then starts a new game.
  void StartNewGame(bool confirm);
  // "New Game": the game in progress ends when the player agrees.
  void NewGame();
  void Exit();
  // The game to a file and back, each file named in a chooser. A file that
  // cannot be written or read is named in a message and the game goes on.
  void SaveHandsAndScore();
  void LoadHandsAndScore();
  // The hands and the play so far on the printer.
  void PrintHands();
  // The game as a bug report on the desktop and the clipboard.
  void ReportBug();

  // --- the coach ---
  void Hint();
  void AutoHint();
  // "Bid / Discard / Play recommended": the coach acts for South.
  void Recommended();
  // The caption of the recommended action in the current state; "" when
  // there is none.
  std::string RecommendedCaption() const;
  // South passes (the popup's "&Pass").
  void Pass();
  bool SouthBids() const;

  // --- practice ---
  void TakeBack();
  void Playout();
  void Replay();
  void Rebid();
  void Redeal();
  // The player types every seat's cards; the hand is then bid again.
  void AssignCards();
  // Not while the deck is being cut.
  bool AssignCardsAvailable() const;
  void ViewPartnersCards();
  void ViewAllCards();
  // Whether the partner's hand can be shown (team games only).
  bool PartnerExists() const;

  // --- players ---
  void Level(int level);
  void RandomPlayers();

  // --- South's hand ---
  // 0..3 a suit order, 4 rank, 6 manual.
  void Sort(int order);
  void ToggleShowValid();
  void TogglePlayAhead();

  // --- records ---
  // The kitty exchange's record when South took the kitty.
  void ShowPassed();
  bool PassedCardsAvailable() const;
  // The last trick's window once a trick is complete.
  void LastTrick();
  bool LastTrickAvailable() const;
  // "Show play history": the hand's tricks so far, once one is complete and
  // practice commands are allowed.
  void PlayHistory();
  bool PlayHistoryAvailable() const;
  void GameInfo();
  // "Analyse this hand".
  void AnalyseHand();
  void Statistics();
  // The score history and the last hand's scoring once a hand is complete.
  void ScoreHistory();
  void LastHandScoring();
  bool ScoredHandExists() const;
  // "Change name/profile": the profile dialog.
  void ChangeProfile();
  // The chat history on the clipboard, or in a file the player chooses.
  void CopyChatHistory();
  void SaveChatHistory();

  // --- the table ---
  void TogglePrompt();
  void ToggleIndicator();
  void Refresh();
  void DefaultSize();

 private:
  // Practice commands are allowed; otherwise says so.
  bool PracticeGate();
  bool ConfirmPractice(const std::string& question);

  Core& m_core;
  clsIndicator& m_indicator;
  TableCommandsWindow& m_window;
};

}  // namespace fh
