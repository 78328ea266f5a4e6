// The record the fair player is handed holds what its seat has seen and
// nothing of another seat's hand but the cards it played.
#include <gtest/gtest.h>

#include "AIFixture.h"
#include "flow/FairViewFill.h"

namespace fh::test {
namespace {

class FairViewFill : public AIFixture {
 protected:
  // West makes 8 Hearts with the kitty; South and West have played to the
  // first trick.
  void SetUp() override {
    Deal("AS,KS,QS,JS,TS,9S,8S,7S,6S,5S", "AH,KH,QH,JH,TH,9H,8H,7H,6H,5H", "AC,KC,QC,JC,TC,9C,8C,7C,6C,5C",
         "AD,KD,QD,JD,TD,9D,8D,7D,6D,5D", "HJ,4H,4D");
    Contract(kWest, 300);
    core.engine->m_GameState = GameState::NewTrick;
    hand().SetCardsPassedBufferString(kWest, "5H,4H,4D");
    Lay(kWest, {"AH", "AC"});
  }

  CardSet HandOf(int seat) {
    CardSet cards = 0;
    for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
      if (IsCardCode(hand().GetCard(seat, slot))) cards |= CardBit(hand().GetCard(seat, slot));
    return cards;
  }
};

TEST_F(FairViewFill, ASeatSeesItsOwnCardsAndThePlayedOnes) {
  for (int seat : {kSouth, kWest, kNorth, kEast}) {
    SCOPED_TRACE(seat);
    const FairView view = FairViewOf(core, seat);
    EXPECT_EQ(view.hand, HandOf(seat));
    CardSet played = 0;
    for (const FairPlay& play : view.current.plays) played |= CardBit(play.card);
    EXPECT_EQ(played, CardBit(C("AH")) | CardBit(C("AC")));
    // What the record holds of cards: the seat's own, the kitty and its
    // discards only for the maker, and the played cards.
    const CardSet own = view.hand | view.kitty | view.discards | view.exposed;
    for (int other = kSouth; other < kSeatCount; ++other) {
      if (other == seat) continue;
      EXPECT_EQ(own & HandOf(other), 0u) << "seat " << other;
    }
    if (seat != kWest) {
      EXPECT_EQ(view.kitty | view.discards, 0u);
    }
    EXPECT_EQ(view.maker, kWest);
    EXPECT_EQ(view.contract.trump, kHearts);
    EXPECT_EQ(view.contract.tricks, 8);
  }
}

TEST_F(FairViewFill, TheMakerKnowsItsDiscards) {
  EXPECT_EQ(FairViewOf(core, kWest).discards, CardBit(C("5H")) | CardBit(C("4H")) | CardBit(C("4D")));
}

}  // namespace
}  // namespace fh::test
