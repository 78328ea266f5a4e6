/*
 * Builds the tables for one trump suit in a single pass over every card code: each card's suit and
 * rank, each suit's card set and each suit's ladder, whose sorted order then fixes every card's
 * step.
 */
#include "analysis/ContractOrder.h"

#include <algorithm>

#include "cards/CardModel.h"

namespace fh::analysis {

ContractOrder::ContractOrder(Suit trump) : m_trump(trump) {
  for (Card card = 0; card < kCardCodes; ++card) {
    const Suit suit = EffectiveSuit(card, trump, trump);
    m_suit[card] = static_cast<std::int8_t>(suit);
    m_rank[card] = static_cast<std::int8_t>(EffectiveRank(card, trump, trump));
    m_suitCards[suit] |= CardBit(card);
    Ladder& ladder = m_ladders[suit];
    ladder.cards[ladder.size++] = static_cast<std::int8_t>(card);
  }
  // Cards enter a ladder in code order; sorting by rank puts the lowest card at step 0, which the
  // ladder bits of Position depend on.
  for (Ladder& ladder : m_ladders)
    std::sort(ladder.cards.begin(), ladder.cards.begin() + ladder.size,
              [&](std::int8_t a, std::int8_t b) { return m_rank[a] < m_rank[b]; });
  for (const Ladder& ladder : m_ladders)
    for (int step = 0; step < ladder.size; ++step) m_step[ladder.cards[step]] = static_cast<std::int8_t>(step);
}

CardSet ContractOrder::SuitCards(Suit suit, Suit jokerSuit) const {
  constexpr CardSet jokers = CardBit(kLowJoker) | CardBit(kHighJoker);
  // When the jokers stay with the trump suit the stored set is already right; otherwise the jokers
  // leave every suit and join only the set of `jokerSuit`.
  if (jokerSuit == m_trump) return m_suitCards[suit];
  const CardSet plain = m_suitCards[suit] & ~jokers;
  return suit == jokerSuit ? plain | jokers : plain;
}

}  // namespace fh::analysis
