// The solver's position plays by the game's rules: over random hands played
// out at random, its legal cards, the suits a led joker may name and the
// winner of every trick are those of the game's own trick object.
#include <gtest/gtest.h>

#include <bit>

#include "RandomPositions.h"
#include "rules/RulesFixture.h"

namespace fh::analysis::test {
namespace {

// Ten contract cases times 60 hands gives 600 random hands, each with ten cards per playing seat.
constexpr int kCardsPerSeat = 10;
constexpr int kHandsPerCase = 60;

class RulesAgreement : public fh::test::RulesFixture {
 protected:
  // Lays the deal out on the game's objects: hands, contract, variation.
  void LayOut(const Deal& deal, Seat leader) {
    // Every slot is cleared first. Cards are then written from the lowest set bit up: a hand of
    // bits 2 and 4 puts card 2 in slot 0 and card 4 in slot 1.
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
      int slot = 0;
      for (int s = 0; s < clsHand::kMaxCardsInHand; ++s) hands().SetCard(seat, s, kNoCard);
      for (CardSet cards = deal.hands[seat]; cards; cards &= cards - 1)
        hands().SetCard(seat, slot++, std::countr_zero(cards));
      seats.SetNotPlaying(seat, deal.out[seat]);
    }
    const bool misere = IsMisere(deal.kind);
    // Open Misere and Misere use their own bids. A suit or No Trump contract gets the seven-trick
    // bid in deal.trump.
    const int bid = deal.kind == ContractKind::kOpenMisere ? kBidOpenMisere
                    : misere                               ? kBidMisere
                                                           : contract().CalcBidValue(7, deal.trump);
    contract().ResetBidHistory();
    contract().SetAllBids(kBidNone, kBidNone, kBidNone, kBidNone);
    contract().SetBid(deal.maker, bid);
    contract().SetTrumpsuit(deal.trump);
    rules().SetDeclareJoker(deal.jokers.declare);
    rules().SetDeclareSuitIfNotLed(deal.jokers.notLedOnly);
    trick().ClearHand();
    trick().ClearTrick();
    trick().SetLeader(leader);
  }

  // The game's legal cards are gathered slot by slot into a card set, so they compare with
  // LegalCards whatever the slot order.
  CardSet GameLegalCards(Seat seat) {
    CardSet legal = 0;
    for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
      if (hands().GetCard(seat, slot) != kNoCard && trick().IsValidPlay(slot, seat))
        legal |= CardBit(hands().GetCard(seat, slot));
    return legal;
  }

  // The suits the game lets the seat name for a joker it leads.
  unsigned GameDeclarableSuits(Seat seat, Card joker) {
    // The result is zero when the game needs no declaration. Otherwise, for each card the game
    // accepts through DeclareJokerSuitByCard, m_iSuitLed is read as the named suit and its bit is
    // set.
    if (!trick().NeedsJokerDeclaration(seat, joker)) return 0;
    unsigned suits = 0;
    for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot) {
      const Card card = hands().GetCard(seat, slot);
      if (card != kNoCard && trick().DeclareJokerSuitByCard(card)) suits |= 1u << trick().m_iSuitLed;
    }
    return suits;
  }

  void PlayOut(std::mt19937& random, const Deal& deal) {
    const Seat leader = RandomSeat(random, deal);
    LayOut(deal, leader);
    Position position = PositionOf(deal, leader);
    while (position.TricksLeft() > 0) {
      const Seat seat = position.ToPlay();
      ASSERT_EQ(position.LegalCards(), GameLegalCards(seat));
      const Play play = RandomPlay(random, position);
      // Declarable suits are compared only for a joker led to an empty trick. The named suit
      // reaches the game before the card does.
      if (position.TrickEmpty() && play.card >= kLowJoker) {
        ASSERT_EQ(position.DeclarableSuits(), GameDeclarableSuits(seat, play.card));
        if (play.declared != kNone) trick().DeclareJokerSuit(play.declared);
      }
      hands().SetCard(seat, hands().Card2Index(seat, play.card), kNoCard);
      trick().AddCard(seat, play.card);
      const Seat trickLeader = position.Leader();
      position.MakePlay(play);
      // While the trick is still open, the seat winning it must be the same in both models.
      if (!position.TrickEmpty()) {
        ASSERT_EQ(position.Winning(), trick().TrickWinner());
        continue;
      }
      const Seat winner = trick().TrickWinner();
      ASSERT_EQ(position.Leader(), winner);
      trick().TrickTaken(trickLeader, winner);
      trick().ClearTrick();
      contract().ResetJokerSuit();
    }
  }
};

TEST_F(RulesAgreement, RandomHandsPlayOutAlike) {
  // The fixed seed makes the 600 hands repeatable. The one generator runs through every case, so
  // each case gets different deals.
  std::mt19937 random(2026);
  for (const ContractCase& c : kEveryContract) {
    SCOPED_TRACE(c.name);
    for (int hand = 0; hand < kHandsPerCase; ++hand) {
      SCOPED_TRACE(hand);
      PlayOut(random, RandomDeal(random, c.table, c.kind, kCardsPerSeat, false));
      // A fatal failure returns only from PlayOut, so the loop stops here.
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace fh::analysis::test
