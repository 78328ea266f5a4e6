#pragma once
// The hands and the deck on plain values: a contract's suits and maker, the
// game's phase, the deck's make-up and the ring of seats, each set by the
// test as it needs.
#include <gtest/gtest.h>

#include <string>

#include "cards/CardModel.h"
#include "cards/ContractSuits.h"
#include "cards/Deck.h"
#include "cards/DeckRules.h"
#include "cards/Hand.h"
#include "cards/PlayPhase.h"
#include "cards/SeatRoster.h"
#include "platform/core/TextUtil.h"

namespace fh::test {

// A contract record reduced to what the hands read.
struct TestContract : ContractSuits {
  void SetMaker(Seat seat) { m_iMaker = seat; }
};

class CardsFixture : public ::testing::Test {
 protected:
  CardsFixture() : hands(contract, phase), deck(deckRules, seats, hands) {
    hands.UseDeckRules(deckRules);
    hands.UseSeatRoster(seats);
  }

  // Puts the cards of a text such as "AS,JD,LJ" into slots 0.. of a seat.
  void Give(int seat, const std::string& cards) {
    int slot = 0;
    for (const std::string& text : Split(cards, ',')) hands.SetCard(seat, slot++, CardFromText(text));
  }
  void Trump(int suit) {
    contract.m_iTrumpsuit = suit;
    contract.m_iJokerSuit = suit;
  }

  TestContract contract;
  PlayPhase phase;
  DeckRules deckRules;
  SeatRoster seats;
  clsHand hands;
  clsDeck deck;
};

}  // namespace fh::test
