#pragma once
// The make-up of the deck under the variation: how many cards (a deck of
// 24..52 plus 0..2 jokers) and which way the hands are shown. The score card
// (clsScorecard), which holds every rule switch, is built on it; the hands
// and the deck read it.
#include "cards/Vocabulary.h"

namespace fh {

struct DeckRules {
  int m_iJokers = 1;
  bool m_flgSortHigh = false;

  void SetCardsInDeck(int cards) { m_iCardsInDeck = cards; }
  // The cards of the deck without the jokers; 24 for a value out of range.
  int GetCardsInDeck() const {
    return (m_iCardsInDeck < kFewestCards || m_iCardsInDeck > kFullDeck) ? kSmallestDeck : m_iCardsInDeck;
  }
  // What is left over after ten cards to each seat, plus the jokers.
  int GetKittySize() const { return GetCardsInDeck() % kCardsPerSeat + m_iJokers; }

 protected:
  static constexpr int kFewestCards = 1;
  static constexpr int kFullDeck = 52;
  static constexpr int kSmallestDeck = 24;
  static constexpr int kCardsPerSeat = 10;
  int m_iCardsInDeck = 42;
};

}  // namespace fh
