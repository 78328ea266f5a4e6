// Bidding decisions on fixed hands.
#include <gtest/gtest.h>

#include "AIFixture.h"

namespace fh::test {
namespace {

class Bidding : public AIFixture {
 protected:
  // Bidding tests start in a new hand with no trump chosen yet.
  Bidding() {
    core.engine->m_GameState = GameState::NewHand;
    tc().SetTrumpsuit(kNone);
  }
  // Earlier calls in seat order after the dealer.
  void Calls(int dealer, std::initializer_list<int> bids) {
    // The calls fill the seats after the dealer in turn. Calls(1, {pass, pass, pass}) sets seats
    // 2, 3 and 0, leaving the dealer to speak last.
    players().SetDealer(dealer);
    int seat = (dealer + 1) % 4;
    for (int bid : bids) {
      tc().SetBid(seat, bid);
      tc().AddBidToHistory(seat, bid);
      seat = (seat + 1) % 4;
    }
  }
};

TEST_F(Bidding, ASeatThatPassedStaysPassed) {
  GiveHand(1, "JH,JD,LJ,AH,KH,QH,9H,AS,AC,KC");
  // A seat that has already passed answers pass whatever it holds, and its strategy text is just
  // ".".
  tc().SetBid(1, kBidPass);
  EXPECT_EQ(ai().ChooseBid(1), kBidPass);
  EXPECT_EQ(ai().m_strBidStrategy, ".");
}

TEST_F(Bidding, AStrongHandBidsItsSuitAtEveryLevelOfSkill) {
  // SCOPED_TRACE names the personality whose bid fails.
  for (const char* name : {"Mavis", "Hugo", "Jingles"}) {
    SCOPED_TRACE(name);
    Seat(1, name);
    GiveHand(1, "JH,JD,LJ,AH,KH,QH,9H,8H,AS,5C");
    const int bid = ai().ChooseBid(1);
    EXPECT_TRUE(tc().IsBidValid(bid));
    EXPECT_EQ(tc().SuitFromBidValue(bid), kHearts) << bid << ai().m_strBidStrategy;
    EXPECT_GE(tc().TricksFromBidValue(bid), 7);
  }
}

TEST_F(Bidding, LowCardsBidMisere) {
  struct Case {
    const char* who;
    bool openMisereAllowed;
    int bid;
  };
  const Case cases[] = {
      {"Hugo", true, kBidOpenMisere},
      {"Hugo", false, kBidMisere},
      {"Mavis", true, kBidPass},  // a beginner never thinks of Misere
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    sc().SetOpenMisereOK(c.openMisereAllowed);
    Seat(1, c.who);
    GiveHand(1, "4D,5D,6D,4H,5H,6H,5C,6C,5S,6S");
    EXPECT_EQ(ai().ChooseBid(1), c.bid);
  }
}

TEST_F(Bidding, TheDealerMustBidWhenScrewed) {
  for (bool screw : {false, true}) {
    SCOPED_TRACE(screw);
    sc().SetScrewDealer(screw);
    // Bids and history are reset on each turn of the loop, so the first run's calls do not leak
    // into the second.
    tc().ResetBidHistory();
    tc().SetAllBids(kBidNone, kBidNone, kBidNone, kBidNone);
    Seat(1, "Hugo");
    GiveHand(1, "9D,TD,QC,8C,9H,TH,7S,9S,8H,KD");
    Calls(1, {kBidPass, kBidPass, kBidPass});
    const int bid = ai().ChooseBid(1);
    // Under the screw-the-dealer rule, the dealer facing three passes must bid, and the test
    // expects the six-trick level.
    if (screw)
      EXPECT_EQ(tc().TricksFromBidValue(bid), 6);
    else
      EXPECT_EQ(bid, kBidPass);
  }
}

TEST_F(Bidding, PartnersContractThatWinsTheGameIsLeftAlone) {
  for (int score : {0, 450}) {
    SCOPED_TRACE(score);
    // Only the second score changes between runs. At 450, North's contract is expected to win the
    // game, so South's strong hand passes rather than overbid.
    sc().SetScore(200, score);
    tc().ResetBidHistory();
    tc().SetAllBids(kBidNone, kBidNone, kBidNone, kBidNone);
    Seat(0, "Hugo");
    GiveHand(0, "JS,JC,AS,KS,QS,AH,AD,KD,9S,LJ");
    // With dealer 1, these calls go to seats 2 and 3, so South (seat 0) speaks next.
    Calls(1, {100, kBidPass});  // North bids six Hearts, East passes
    const int bid = ai().ChooseBid(0);
    if (score == 450)
      EXPECT_EQ(bid, kBidPass);
    else
      EXPECT_NE(bid, kBidPass);
  }
}

TEST_F(Bidding, AnEstimateCountsTrumpsAndSideAces) {
  GiveHand(1, "JH,JD,LJ,AH,KH,QH,9H,AS,AC,KC");
  EXPECT_GE(ai().EstimateTricks(1, kHearts, false), 8);
  GiveHand(1, "4D,5D,6D,4H,5H,6H,5C,6C,5S,6S");
  EXPECT_EQ(ai().EstimateTricks(1, kHearts, false), 0);
  EXPECT_EQ(ai().EstimateNoTrumpTricks(1), 0);
  sc().SetNoTrumpOk(false);
  GiveHand(1, "AS,KS,QS,AH,KH,QH,AD,KD,AC,KC");
  // A No Trump estimate is 0 while the scorecard forbids No Trump, even for a hand of top cards.
  EXPECT_EQ(ai().EstimateNoTrumpTricks(1), 0);
  sc().SetNoTrumpOk(true);
  EXPECT_GE(ai().EstimateNoTrumpTricks(1), 8);
}

TEST_F(Bidding, MemoryAndPredictabilityChangeNoDecision) {
  Seat(1, "Hugo");
  GiveHand(1, "JH,JD,AH,KH,9H,AS,QC,KC,7D,8S");
  const int before = ai().ChooseBid(1);
  // After the memory and predictability settings change, the same hand must give the same bid.
  bot().SetMemory(4, 0);
  bot().SetPredict(4, 0);
  EXPECT_EQ(ai().ChooseBid(1), before);
}

}  // namespace
}  // namespace fh::test
