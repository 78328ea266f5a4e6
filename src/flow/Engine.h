#pragma once
// The game engine: the nested loops of game, hand and trick, and the flow
// flags by which window commands ask the running flow to unwind or restart.
//
// The flow runs on the one thread. It waits only inside Pause,
// WaitForHumanSelection and PumpEvents, where the window's events run; those
// events set the table's selection or raise the flags below and never call
// the flow. After every call to a lower routine the flow looks at the flags
// and unwinds or restarts.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Host.h"
#include "cards/PlayPhase.h"
#include "cards/Vocabulary.h"

namespace fh {

class Champion;

class Core;

// Key codes the engine's key handler knows (the window maps its keys to these).
enum EngineKey {
  kKeyEnter = 13,
  kKeySpace = 32,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyEquals = 187,
};

// The phase, the replay and playout switches and the tutorial step are in the
// part the lower layers read.
class clsEngine : public PlayPhase {
 public:
  explicit clsEngine(Core& core);
  ~clsEngine();

  bool m_flgNewGame = false;
  bool m_flgFirstGame = true;
  bool m_flgSuperRebid = false;
  bool m_flgRebidHand = false;
  bool m_flgReplayHand = false;
  bool m_flgUndoPlay = false;
  bool m_flgPlayout = false;
  bool m_flgWasPlayout = false;
  bool m_flgWasPlayoutGame = false;
  int m_iRoundToPlayTo = kNone;
  bool m_flgReplayWithOffset = false;
  int m_posForcePlay = kNone;
  int m_iForcePlayCard = kNone;
  bool m_flgShuttingDown = false;
  int m_iHintBidToSave = kBidNone;
  std::string m_strPassedCards;
  std::string m_strPassedCards2;
  float m_sngDelaySecs = 1.0f;
  bool m_flgDoneBidding = false;
  bool m_flgHighlight = true;
  bool m_flgPlayAhead = true;
  // Option "CP" ("F" by default: allowed without confirmation).
  bool flgAllowPractice = true;
  bool flgConfirmPractice = false;
  // Option "CT" ("Y" by default: guaranteed tricks are conceded without asking)
  // and "CdPts" ("N").
  bool flgConcedeTricks = true;
  bool flgConcedePoints = false;
  bool m_flgConfirmConcede = false;
  bool m_flgInsideVbIde = false;
  bool m_flgMenuOnStartup = true;
  // The main menu's requests during startup: Continue without an automatic
  // saved game asks for the introductory tutorial (startup acts on it once
  // the menu has closed); New Game asks the first game to start anew.
  bool m_flgTutorialRequested = false;
  bool m_flgMenuNewGame = false;
  // Option "AP": autoplay South's last card, 0 No, 1 In Hand, 2 In Suit.
  int m_flgAutoplayModeLast = 0;
  // Cleared whenever the computer plays a turn.
  bool m_flgAutoplayMode = false;
  // The kitty exchange is always a discard.
  int m_iDirToPass = 2;
  // The computer plays every seat of every game (the simulation tool and the
  // benchmarks): the playout flags, which a new game and every deal clear,
  // are raised again after each deal.
  bool m_flgAutoPlayout = false;
  // The player's options while the tutorial plays with its own.
  std::string m_strOptsBeforeTutorial;

  // --- flow helpers (through the host) ---
  // The program's message box; returns the button pressed.
  int ShowMessage(const std::string& text, int buttons = kButtonsOk, const std::string& caption = "");
  // A Yes/No question. A concession offer is answered Yes by itself when
  // concessions need no confirmation.
  bool Confirm(const std::string& text, bool concessionOffer = false);
  // One paced step: pumps events, then sleeps until start + seconds (start -1
  // means now).
  void Pause(long startTick, double seconds);
  // Pumps events until the table has a selection or a flow flag is raised.
  void WaitForHumanSelection();
  void PumpEvents();
  // True when a flag asks the running hand to unwind or restart; shutting
  // down unwinds it too, so every wait ends when the program is closed.
  bool HandInterrupted() const;

  // --- game and hand loop ---
  void NewGame();
  void NewHand();
  void NewBidBlind();
  void NewPlay();
  int NewTrick(int leader);
  void EndOfHand();
  void EndOfGame(int winner, int score, int otherScore, const std::string& reason);
  void EndReplayToRound();
  // Shuffles and deals with the deal shown and the cut offered to the human;
  // seed 0 continues the deal generator's sequence.
  void ShuffleAndDeal(std::int32_t seed);
  // After the deal: a Farmer's hand is redealt, South's when South agrees,
  // a computer's after it was shown and clicked.
  void CheckForRedealHands();

  // The game-end decision after a hand; shows the tie messages.
  struct GameEnd {
    bool over = false;
    int winner = kNone;
    int score = 0;       // the human's (side's) score
    int otherScore = 0;  // the best opposing score
    std::string reason;  // "scorelimit" or "handlimit"
  };
  GameEnd DecideGameEnd();

  // --- auction and kitty exchange ---
  void NewBid();
  void BidHand(int seat);
  // The typed bid entry; returns the selected bid or kBidNone when nothing was
  // selected. Sets the table's selection and ends the wait on a bid.
  int TypedBidEntry();
  void NewPass();
  void PassCards(int seat);
  void ApplyKittyExchange();

  // --- card play ---
  int PlayCard(int seat);
  void KeyUp(int keyCode, int shift);
  bool ConfirmComputerActs();

  // --- practice commands, for the window's menus and keys ---
  // Each needs practice options allowed, asks its question when practice asks
  // first, raises its flag and returns true when it went ahead.
  bool TakeBack();
  bool RebidHand();
  bool RedealHand();
  bool ReplayHand();
  bool ToggleComputerPlayout();

  // Where the last game ended (for tools and tests); kNone while none ended.
  int LastWinner() const { return m_iLastWinner; }

  // The fair computer player at the seats given to it, and as the coach.
  Champion& TheChampion();

 private:
  Core& m_core;
  std::unique_ptr<Champion> m_champion;
  int m_iLastWinner = kNone;
  // Per hand: concession offers enabled, and an offer already made.
  bool m_flgConcedeThisHand = false;
  bool m_flgConcessionOffered = false;
  // Per auction: the coach's bid for South was looked at; the next recorded
  // call when a replay takes the calls from the history.
  bool m_flgHintBidAsked = false;
  int m_iReplayBidIndex = 0;

  bool InPlayout() const;
  bool IsHumanStyle(int seat) const;
  void StopHinting();
  // With auto hints on, the coach advises South at the start of a turn.
  void AutoHint();
  void RecomputeSeats();
  void RaiseAutoPlayout();
  void ShowBidGrid(bool shown);
  void OfferCut();
  // Lays out the cut spread one card back at a time, `pause` units of 2 ms
  // apart, until it is whole or a click ends the cut.
  void DrawCut(int pause);
  // The cards go out a round at a time, seat by seat, as the deal setting asks.
  void ShowDeal();
  // Shows a click-to-redeal prompt, then passes the deal on and redeals.
  void WaitToRedeal(const std::string& prompt);
  void OfferConcession(int winner);
  // South's turn; false when the computer is to choose instead.
  bool HumanTurn(int selected, int& slot, int& result);
  int ComputerPlay(int seat);
  // The computer's decisions for a seat: the Champion's where it decides
  // (and its choice is legal), else the computer player's.
  int ComputerBid(int seat);
  std::string ComputerDiscards(int maker);
  int ComputerCardSlot(int seat);
  void UndoCardPlay(int& result);
  // The cards played go back to their hands (once every round is played,
  // the hands as dealt).
  void ReturnPlayedCards();
  // A practice command is allowed, and confirmed when practice asks first.
  bool PracticeAllowed(const std::string& question);
};

}  // namespace fh
