/*
 * Handles a Farmer's hand after the deal by raising the redeal flag for the first playing seat
 * that holds one. South is asked, unless the computer is playing out. Any other seat, or South
 * during a playout, has its cards shown, then is redealt after a click, or at once in a playout.
 * Nothing happens while replaying to a round.
 */
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"

namespace fh {

void clsEngine::CheckForRedealHands() {
  clsHand& hand = *m_core.hand;
  if (m_flgReplayToRound) return;
  const bool playout = m_flgPlayout || m_flgPlayoutGame;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (m_core.player->IsNotPlaying(seat) || !hand.IsFarmersHand(seat)) continue;
    if (seat == 0 && !playout) {
      if (Confirm("You have been dealt a Farmer's hand, are you sure you want to re-deal?")) {
        m_flgRedealHand = true;
        return;
      }
      // When South declines, the other seats are still checked.
      continue;
    }
    hand.m_flgViewCards = true;
    m_core.table->RefreshView();
    m_core.table->SetStatusPrompt(m_core.player->GetName(seat) + " has a Farmer's hand, click to redeal...");
    // A computer playout has nobody to click; it takes the redeal at once.
    if (!playout) WaitForHumanSelection();
    m_flgRedealHand = true;
    hand.m_flgViewCards = false;
    return;
  }
}

}  // namespace fh
