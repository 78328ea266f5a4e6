#pragma once
// The game engine: the nested loops of game, hand and trick, and the flow
// flags by which window commands ask the running flow to unwind or restart.
#include <string>

namespace fh {

class Core;

class clsEngine {
 public:
  explicit clsEngine(Core& core);

  std::string m_strGameState;
  bool m_flgNewGame = false;
  bool m_flgFirstGame = true;
  bool m_flgSuperRebid = false;
  bool m_flgRedealHand = false;
  bool m_flgRebidHand = false;
  bool m_flgReplayHand = false;
  bool m_flgUndoPlay = false;
  bool m_flgPlayout = false;
  bool m_flgPlayoutGame = false;
  bool m_flgWasPlayout = false;
  bool m_flgWasPlayoutGame = false;
  bool m_flgReplayToRound = false;
  int m_iRoundToPlayTo = -2;
  bool m_flgReplayWithOffset = false;
  int m_posForcePlay = -2;
  int m_iForcePlayCard = -2;
  bool m_flgShuttingDown = false;
  int m_iTutorialStep = 0;
  int m_iHintBidToSave = -2;
  std::string m_strPassedCards;
  std::string m_strPassedCards2;
  float m_sngDelaySecs = 1.0f;
  bool m_flgDoneBidding = false;
  bool m_flgHighlight = true;
  bool m_flgPlayAhead = true;
  bool flgAllowPractice = true;
  bool flgConfirmPractice = true;
  bool flgConcedeTricks = true;
  bool flgConcedePoints = true;
  bool m_flgConfirmConcede = true;
  bool m_flgInsideVbIde = false;
  bool m_flgMenuOnStartup = true;

 private:
  Core& m_core;
};

}  // namespace fh
