// The redeal check after a deal: a hand without an Ace, a face card or a
// joker (a Farmer's hand) may be thrown in.
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "rules/Trickcard.h"

namespace fh {

namespace {
constexpr int kTen = 8;
constexpr int kDealtSlots = 10;
}  // namespace

bool clsHand::IsFarmersHand(int seat) const {
  if (!ValidSeat(seat)) return false;
  for (int slot = 0; slot < kDealtSlots; ++slot) {
    const int card = m_hands[seat][slot];
    // Jack, Queen, King, Ace, the bowers and the jokers all rank above a Ten.
    if (card != kNoCard && m_core.trickcard->EffectiveRank(card) > kTen) return false;
  }
  return true;
}

void clsHand::CheckForRedealHands() {
  clsEngine& engine = *m_core.engine;
  if (engine.m_flgReplayToRound) return;
  const bool playout = engine.m_flgPlayout || engine.m_flgPlayoutGame;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (m_core.player->IsNotPlaying(seat) || !IsFarmersHand(seat)) continue;
    if (seat == 0 && !playout) {
      if (engine.Confirm("You have been dealt a Farmer's hand, are you sure you want to re-deal?")) {
        engine.m_flgRedealHand = true;
        return;
      }
      continue;
    }
    m_flgViewCards = true;
    m_core.table->RefreshView();
    m_core.table->SetStatusPrompt(m_core.player->GetName(seat) + " has a Farmer's hand, click to redeal...");
    // A computer playout has nobody to click; it takes the redeal at once.
    if (!playout) engine.WaitForHumanSelection();
    engine.m_flgRedealHand = true;
    m_flgViewCards = false;
    return;
  }
}

}  // namespace fh
