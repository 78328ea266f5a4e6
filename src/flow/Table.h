#pragma once
// The table controller: the state the flow and the table window share.
//
// The flow waits for the human by setting m_iSelected = kSelectNone and
// m_flgNotSelected = true; the window's input ends the wait by storing a
// selection and clearing m_flgNotSelected. The prompt, status bar, turn
// indicator and repaint requests of the flow pass through here to the host,
// which draws them.
#include <string>

#include "cards/Vocabulary.h"
#include "players/SeatingChoices.h"

namespace fh {

class Core;

// Selection codes besides hand slots 0..16, bid values and kitty positions.
constexpr int kSelectNone = kNone;
constexpr int kSelectConfirm = -3;  // a pass while bidding, the discard confirmation
constexpr int kSelectKittyBase = 1000;

// The difficulty, the coach and the customized flag come from the choices it
// is built on.
class clsTable : public SeatingChoices {
 public:
  explicit clsTable(Core& core);

  // The human's selection: kSelectNone while a wait is on; a hand slot, a bid, a kitty
  // position (1000 + i) or -3 (pass / confirmation) when the view reports one.
  int m_iSelected = kSelectNone;
  bool m_flgNotSelected = false;
  // Give a coach hint on every human turn.
  bool m_flgAutoHintMode = false;
  // Show prompts in the balloon; when off they go to the status bar.
  bool m_flgViewPrompt = true;
  // The table is paused: clicks on cards are refused and computer turns wait.
  bool m_flgPaused = false;
  // The window is minimised; the waits then sleep longer.
  bool m_flgMinimized = false;
  // The bid grid is shown (the human is bidding).
  bool m_flgBidGridShown = false;
  // The kitty cards South took are still raised; the view lowers them after a
  // while ("LowerCards") and then clears this.
  bool m_flgLowerCardsPending = false;
  // Pending error text for the bug-report command.
  std::string m_strReportError;
  // Tick count at the start of the current turn, the base of paced waits.
  long m_timePauseStart = 0;
  // Tick count until which the turn prompts are not repeated.
  double m_fltHelpTimer = 0;

  // Whether the card in a hand slot of a seat may be played now; the trick
  // rules decide (with showMessages a refusal goes to the status bar).
  bool IsValidPlay(int slot, int seat, bool showMessages);

  // The prompt balloon. "<old>" puts the previous prompt back (one level).
  // Ignored while a game is replayed to a round.
  void SetStatusPrompt(const std::string& text);
  const std::string& GetStatusPrompt() const { return m_strPrompt; }
  // The status bar.
  void SetStatbarText(const std::string& text);
  const std::string& GetStatbarText() const { return m_strStatbar; }
  // Repaints the table unless a replay to a round runs.
  void RefreshView();
  // Points the turn indicator at a seat (0..3) and redraws it.
  void ShowTurnIndicator(int seat);
  int GetTurnIndicator() const { return m_iIndicatorSeat; }

 private:
  Core& m_core;
  std::string m_strPrompt;
  std::string m_strOldPrompt;
  std::string m_strStatbar;
  int m_iIndicatorSeat = 0;
};

}  // namespace fh
