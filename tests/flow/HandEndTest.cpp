// The end of a hand: the human's statistics, the sound of the outcome and
// the scores.
#include <gtest/gtest.h>

#include "FlowHarness.h"

namespace fh::test {
namespace {

class HandEndTest : public FlowTest {
 protected:
  // A played hand: the maker's bid and every seat's tricks.
  void Played(int maker, int bid, std::array<int, 4> taken) {
    tc().ResetBidHistory();
    tc().SetAllBids(kBidNone, kBidNone, kBidNone, kBidNone);
    tc().SetBid(maker, bid);
    tc().SetAllTaken(taken[0], taken[1], taken[2], taken[3]);
  }
  std::string Stat(const std::string& suffix) { return host.Store().GetSetting("Statistics", "Tester" + suffix, ""); }
};

TEST_F(HandEndTest, TheHumansResultsCountUnderHisProfile) {
  Played(kSouth, 200, {4, 2, 3, 1});
  engine().EndOfHand();
  EXPECT_EQ(Stat("-Hands"), "1");
  EXPECT_EQ(Stat("-IBidsTaken"), "1");
  EXPECT_EQ(Stat("-IMade"), "1");
  EXPECT_EQ(Stat("-TEuchred"), "");

  // Counts add up.
  Played(kSouth, 240, {3, 2, 3, 2});
  engine().EndOfHand();
  EXPECT_EQ(Stat("-Hands"), "2");
  EXPECT_EQ(Stat("-IBidsTaken"), "2");
  EXPECT_EQ(Stat("-TEuchred"), "1");
}

TEST_F(HandEndTest, TheScoresChangeAndTheOutcomeSoundsUnlessPlayedOut) {
  struct Case { int maker, bid; std::array<int, 4> taken; bool playout; std::vector<int> sounds; int ourGain; };
  const Case cases[] = {
      {kSouth, 200, {5, 0, 5, 0}, false, {clsScorecard::kSoundSlam}, 250},
      {kSouth, 200, {4, 2, 3, 1}, false, {clsScorecard::kSoundHandWon}, 200},
      {kWest, 200, {1, 4, 2, 3}, false, {clsScorecard::kSoundHandLost}, 30},
      {kSouth, 200, {4, 2, 3, 1}, true, {}, 200},
  };
  for (const Case& c : cases) {
    const size_t soundsBefore = host.Sounds().size();
    sc().ResetScore();
    engine().m_flgPlayoutGame = c.playout;
    Played(c.maker, c.bid, c.taken);
    engine().EndOfHand();
    const std::vector<int> sounds(host.Sounds().begin() + soundsBefore, host.Sounds().end());
    EXPECT_EQ(sounds, c.sounds) << "maker " << c.maker << " playout " << c.playout;
    EXPECT_EQ(sc().GetScore(kSideNorthSouth), c.ourGain) << "maker " << c.maker;
  }
}

// The cards go back to the hands for the look at the finished hand; one that
// finds its hand full makes the game deal again rather than lose it.
TEST_F(HandEndTest, ACardThatFindsItsHandFullAsksForANewDeal) {
  for (const bool full : {false, true}) {
    engine().m_flgRedealHand = false;
    Played(kSouth, 200, {4, 2, 3, 1});
    hand().ClearCards();
    if (full)
      for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot) hand().SetCard(kWest, slot, slot);
    pf().ClearHand();
    pf().AddCard(kWest, kHighJoker);
    engine().EndOfHand();
    EXPECT_EQ(engine().m_flgRedealHand, full) << full;
  }
}

}  // namespace
}  // namespace fh::test
