// A hand without an Ace, a face card or a joker (a Farmer's hand) may be
// thrown in after the deal.
#include "cards/CardModel.h"
#include "cards/Hand.h"

namespace fh {

bool clsHand::IsFarmersHand(int seat) const {
  if (!ValidSeat(seat)) return false;
  for (int slot = 0; slot < kDealtSlots; ++slot) {
    const int card = m_hands[seat][slot];
    // Jack, Queen, King, Ace, the bowers and the jokers all rank above a Ten.
    if (card != kNoCard && m_contract.EffectiveRank(card) > kTen) return false;
  }
  return true;
}

}  // namespace fh
