#pragma once
// The score window after each hand, and playing the hand just scored again.
#include <string>

#include "platform/core/Host.h"

namespace fh {

class Core;

// The scoring's result lines under the title "Scoring results for hand #n";
// playing again is offered when practice commands are allowed and no
// tutorial runs. Opening the window ends the computer's playout of the hand.
HandScoreNotice HandScoreOf(Core& core);

// Shows the score window of the hand just scored and acts on the answer.
void ShowHandScore(Core& core);

// The same cards are bid and played again from the scores before the hand:
// the game goes to the player's automatic saved game, and the next game
// restores it without dealing. When it cannot be saved the player is told
// why and the game goes on; true when the hand is to be played again.
bool PlayHandAgain(Core& core);

}  // namespace fh
