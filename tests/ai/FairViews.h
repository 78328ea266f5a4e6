#pragma once
// Views of a hand as one seat knows it, laid out by card text for the fair
// player's tests.
#include <initializer_list>
#include <string>
#include <utility>

#include "ai/FairView.h"
#include "analysis/ContractOrder.h"
#include "cards/CardModel.h"
#include "platform/core/TextUtil.h"

namespace fh::test {

inline CardSet Cards(const std::string& texts) {
  CardSet cards = 0;
  for (const std::string& text : Split(texts, ',')) cards |= CardBit(CardFromText(text));
  return cards;
}

// The four-handed deck: Fours (red only) to Aces and one joker.
inline CardSet FourHandedDeck() {
  CardSet deck = CardBit(kHighJoker);
  for (Suit suit = 0; suit < kPlainSuits; ++suit)
    for (Rank rank = kFour; rank <= kAce; ++rank)
      if (rank != kFour || suit == kDiamonds || suit == kHearts) deck |= CardBit(MakeCard(rank, suit));
  return deck;
}

// A seat holding `hand` in the auction of a four-handed game.
inline FairView BiddingView(Seat seat, CardSet hand) {
  FairView view;
  view.seat = seat;
  view.deck = FourHandedDeck();
  view.hand = hand;
  view.dealer = kEast;
  return view;
}

inline void SetContract(FairView& view, Seat maker, int tricks, Suit trump) {
  view.maker = maker;
  view.contract.trump = trump;
  view.contract.kind = trump == kNoTrump ? analysis::ContractKind::kNoTrump : analysis::ContractKind::kSuit;
  view.contract.tricks = tricks;
  // Six of a suit is worth 40 (Spades), 60 (Clubs), 80 (Diamonds), 100
  // (Hearts) or 120 (No Trump); each trick above six adds 100.
  constexpr int kSixOf[] = {80, 60, 100, 40, 120};
  view.contract.points = kSixOf[trump] + 100 * (tricks - 6);
}

inline FairTrick Trick(Seat leader, std::initializer_list<std::pair<Seat, const char*>> plays,
                       Seat winner = kNone) {
  FairTrick trick;
  trick.leader = leader;
  trick.winner = winner;
  for (const auto& [seat, text] : plays) trick.plays.push_back({seat, CardFromText(text)});
  return trick;
}

}  // namespace fh::test
