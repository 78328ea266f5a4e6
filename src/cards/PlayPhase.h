#pragma once
// What the layers below the flow may know of where the game stands: the
// phase, whether a hand is being replayed or played out at full speed, and
// whether the tutorial runs, and which players are pleased with the last
// trick. The engine (clsEngine) is built on it and writes it, except the
// happy flags, which the seat register sets when a trick is decided; the
// hands, the contract, the score card and the computer players read it.
#include "cards/GameState.h"
#include "cards/Vocabulary.h"

namespace fh {

struct PlayPhase {
  GameState m_GameState = GameState::None;
  // Set when the deal went wrong and the hand must be dealt again.
  bool m_flgRedealHand = false;
  // The game runs at full speed with no human to watch: no sounds, no messages.
  bool m_flgPlayoutGame = false;
  // A saved hand is replayed to a round: the contract and the hands are
  // restored as they were, not worked out again.
  bool m_flgReplayToRound = false;
  // The tutorial step, 0 when no tutorial runs.
  int m_iTutorialStep = 0;
  // Per seat, whether its player is pleased with the last trick; the view
  // shows the smile and clears the flag.
  bool m_flgHappy[kSeatCount] = {false, false, false, false};
};

}  // namespace fh
