// The maker's choice of discards at the kitty exchange.
#include <gtest/gtest.h>

#include "AIFixture.h"

namespace fh::test {
namespace {

class Discards : public AIFixture {
 protected:
  // Discards are chosen in the pass state, after the auction.
  Discards() { core.engine->m_GameState = GameState::NewPass; }
  // The maker's exchange with South as maker, so the reasons are collected.
  std::string SouthDiscards(int bid, const std::string& hand, const std::string& kitty) {
    // Only South's hand and the kitty are dealt; the other seats hold no cards.
    Deal(hand, "", "", "", kitty);
    Contract(0, bid);
    // The hint text is cleared so that only this exchange's reasons are compared.
    shared().m_strHintText.clear();
    return ai().ChooseDiscard500();
  }
};

TEST_F(Discards, AContractKeepsItsTrumpsAndExplainsEachDiscard) {
  const std::string result = SouthDiscards(140, "JS,JC,AS,KS,QS,9S,AH,KH,4D,6C", "5D,7H,8C");
  EXPECT_EQ(result, "4D,5D,6C");
  EXPECT_EQ(shared().m_strHintText,
            "4D, since it is the lowest, non-trump card; 5D, since it is the lowest, non-trump card; "
            "and 6C, since it is the lowest, non-trump card");
  // The choice is only a selection: no card is hidden, the hand keeps ten cards and the kitty
  // keeps three.
  EXPECT_EQ(hand().GetPassSelectionString(), "4D,5D,6C");
  EXPECT_TRUE(NothingHidden());
  EXPECT_EQ(hand().CountCards(0), 10);
  EXPECT_EQ(hand().CountCardsKitty(), 3);
}

TEST_F(Discards, AKingIsKeptGuardedWhileLowCardsGo) {
  Seat(1, "Hugo");
  Deal("", "KC,5C,4D,6D,7D,JH,AH,KH,QH,TH", "", "", "9H,8H,5H");
  Contract(1, 200);  // seven Hearts by West
  EXPECT_EQ(ai().ChooseDiscard500(), "4D,6D,7D");
}

TEST_F(Discards, AnOnlyPlainAceGoesBeforeTheTrumps) {
  const std::string result = SouthDiscards(140, "JS,JC,AS,KS,QS,TS,9S,8S,7S,AC", "6S,5S,LJ");
  // The lone plain Ace goes first, then the two lowest trumps, with a reason naming the 5S as
  // least useful.
  EXPECT_EQ(result, "AC,5S,6S");
  EXPECT_NE(shared().m_strHintText.find("5S trump card, since it is your least useful card"), std::string::npos);
}

TEST_F(Discards, AMisereMakerShedsTheJokerFirst) {
  const std::string result = SouthDiscards(kBidMisere, "4D,5D,6D,4H,5H,6H,5C,6C,5S,LJ", "AS,7C,8D");
  // The Joker is the first card shed, and the high AS from the kitty goes too.
  EXPECT_EQ(result.substr(0, 2), "LJ");
  EXPECT_NE(result.find("AS"), std::string::npos);
  EXPECT_NE(shared().m_strHintText.find("LJ, since it is a high card"), std::string::npos);
}

TEST_F(Discards, AMisereMakerKeepsASingletonOfTheLowestRank) {
  sc().SetCardsInDeck(52);  // a full deck: Twos are the lowest rank
  ASSERT_EQ(core.deck->LowRankInDeck(), 0);
  const std::string result = SouthDiscards(kBidMisere, "2S,3D,4D,9D,3H,5H,QH,2C,7C,KC", "AH,8C,TD");
  // The lowest-rank singleton 2S is kept, and exactly three cards are discarded.
  EXPECT_EQ(result.find("2S"), std::string::npos);
  EXPECT_EQ(Split(result, ',').size(), 3u);
}

}  // namespace
}  // namespace fh::test
