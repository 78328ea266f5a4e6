#pragma once
// How the cards rank under one trump suit, laid out as tables for the
// solver: each card's suit and rank (the game's EffectiveSuit and
// EffectiveRank with the joker in the trump suit), the cards of each suit as
// a card set, and each suit's cards from lowest to highest.
#include <array>
#include <cstdint>

#include "cards/Vocabulary.h"

namespace fh::analysis {

// Suits 0..3 and No Trump (4), where the jokers of a No Trump or Misere
// contract belong.
constexpr int kSuitsWithNoTrump = kNoTrump + 1;
// The most cards one suit can hold: thirteen, the other bower and two jokers.
constexpr int kMostCardsInSuit = kRanksPerSuit + 3;

class ContractOrder {
 public:
  explicit ContractOrder(Suit trump);

  Suit Trump() const { return m_trump; }
  Suit SuitOf(Card card) const { return m_suit[card]; }
  Rank RankOf(Card card) const { return m_rank[card]; }
  // The cards of a suit with the jokers in the trump suit.
  CardSet SuitCards(Suit suit) const { return m_suitCards[suit]; }
  // The cards of a suit in a trick where the jokers belong to `jokerSuit`.
  CardSet SuitCards(Suit suit, Suit jokerSuit) const;
  // The suit a card belongs to in a trick where the jokers belong to `jokerSuit`.
  Suit SuitOf(Card card, Suit jokerSuit) const { return card >= kLowJoker ? jokerSuit : m_suit[card]; }

  // A suit's cards from lowest to highest.
  struct Ladder {
    std::array<std::int8_t, kMostCardsInSuit> cards{};
    int size = 0;
  };
  const Ladder& Cards(Suit suit) const { return m_ladders[suit]; }
  // A card's step on its suit's ladder: bit LadderStep(card) of a suit's
  // cards in ladder order (see Position::SuitHand) is the card.
  int LadderStep(Card card) const { return m_step[card]; }

 private:
  Suit m_trump;
  std::array<std::int8_t, kCardCodes> m_suit{};
  std::array<std::int8_t, kCardCodes> m_rank{};
  std::array<std::int8_t, kCardCodes> m_step{};
  std::array<CardSet, kSuitsWithNoTrump> m_suitCards{};
  std::array<Ladder, kSuitsWithNoTrump> m_ladders{};
};

}  // namespace fh::analysis
