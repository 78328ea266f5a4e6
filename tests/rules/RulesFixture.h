#pragma once
// Hands, contracts and tricks laid out by card text, on the rules' objects
// alone: the contract record, the score card and the trick, built on the
// game's phase, the seat ring and the hands.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "cards/PlayPhase.h"
#include "cards/SeatRoster.h"
#include "platform/core/TextUtil.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"

namespace fh::test {

inline int C(const std::string& text) { return text == "--" ? kNoCard : CardFromText(text); }

class RulesFixture : public ::testing::Test {
 protected:
  RulesFixture() : m_contract(phase), m_rules(m_contract, seats), m_hands(m_contract, phase) {
    hands().UseDeckRules(rules());
    hands().UseSeatRoster(seats);
    contract().UseRules(rules());
    contract().UseSeats(seats);
    contract().UseHands(hands());
    playfield = std::make_unique<clsPlayfield>(hands(), contract(), rules(), seats.SittingOut());
  }

  clsScorecard& rules() { return m_rules; }
  clsTrickcard& contract() { return m_contract; }
  clsPlayfield& trick() { return *playfield; }
  clsHand& hands() { return m_hands; }

  // Replaces a seat's hand by the given cards ("AS,KH,LJ") in slots 0...
  void GiveHand(int seat, const std::string& cards) {
    for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot) hands().SetCard(seat, slot, kNoCard);
    int slot = 0;
    if (cards.empty()) return;
    for (const std::string& text : Split(cards, ',')) hands().SetCard(seat, slot++, C(text));
  }

  // The trump and the joker's suit as at the start of a trick.
  void SetTrump(int suit) {
    contract().m_iTrumpsuit = suit;
    contract().m_iJokerSuit = suit;
  }

  // Plays the given cards to the trick from the leader round the table
  // ("--" leaves a seat out).
  void Lay(int leader, std::initializer_list<const char*> cards) {
    int seat = leader;
    for (const char* text : cards) {
      if (std::string(text) != "--") trick().AddCard(seat, C(text));
      seat = (seat + 1) % 4;
    }
  }

  // An auction: each seat's highest bid, the dealer and its history.
  void Auction(int south, int west, int north, int east) {
    int bids[4] = {south, west, north, east};
    for (int seat = 0; seat < 4; ++seat)
      if (bids[seat] != kBidNone) {
        contract().SetBid(seat, bids[seat]);
        contract().AddBidToHistory(seat, bids[seat]);
      }
  }

  PlayPhase phase;
  SeatRoster seats;
  clsTrickcard m_contract;
  clsScorecard m_rules;
  clsHand m_hands;
  std::unique_ptr<clsPlayfield> playfield;
};

}  // namespace fh::test
