#pragma once
// The part of the contract that decides how cards rank: the trump suit, the
// suit the joker belongs to in this trick, and the seat that made the
// contract. The contract record (clsTrickcard) is built on it; the hands
// read it to count and sort under the trump.
#include "cards/CardModel.h"

namespace fh {

struct ContractSuits {
  Suit m_iTrumpsuit = kNone;
  Suit m_iJokerSuit = kNone;

  // Card rank and suit under this contract (its trump and joker suit).
  Suit EffectiveSuit(Card card) const { return fh::EffectiveSuit(card, m_iTrumpsuit, m_iJokerSuit); }
  Rank EffectiveRank(Card card) const { return fh::EffectiveRank(card, m_iTrumpsuit, m_iJokerSuit); }
  Seat GetMaker() const { return m_iMaker; }

 protected:
  Seat m_iMaker = kNone;
};

}  // namespace fh
