// Whole games played out by the computer in every variation: no waits, no
// dialogs, and the game ends as the scores say.
#include <gtest/gtest.h>

#include <algorithm>

#include "FlowHarness.h"

namespace fh::test {
namespace {

// The fixture pairs the flow harness with one int parameter, the variation number that each test
// hands to SetVariation before the game starts.
class PlayoutTest : public FlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlayoutTest, AWholeGameRunsToItsEnd) {
  sc().SetVariation(GetParam(), false);
  // Auto playout lets the engine decide for every seat, so the game should reach its end inside
  // NewGame without any turn being offered to the harness.
  engine().m_flgAutoPlayout = true;
  engine().NewGame();

  // The end-state checks only mean something for a game that was not stuck, so this stops the test
  // at once.
  ASSERT_FALSE(stuck);
  EXPECT_EQ(engine().m_GameState, GameState::GameOver);
  EXPECT_TRUE(host.messages.empty());
  // Nobody was asked anything.
  EXPECT_EQ(bidTurns + passTurns + playTurns + redealClicks, 0);
  // A game over after a single hand would not have exercised the move from one hand to the next.
  EXPECT_GE(sc().GetHandNumInGame(), 2);

  const int end = sc().m_iGameEndScore, losing = sc().m_iNegGameEndScore;
  const int winner = engine().LastWinner();
  if (sc().m_flgIsTeams) {
    ASSERT_TRUE(winner == kSideWestEast || winner == kSideNorthSouth) << winner;
    const int ours = sc().GetScore(winner), theirs = sc().GetScore(winner == kSideNorthSouth ? kSideWestEast : kSideNorthSouth);
    EXPECT_GT(ours, theirs);
    // The game may end either way. For example, with an end score of 500 and a losing score of
    // -500, a result of 520 to 100 passes, and so does 300 to -510.
    EXPECT_TRUE(ours >= end || theirs <= losing) << ours << " to " << theirs;
  } else {
    // Without teams, seat 2 sits out, so only seats 0, 1 and 3 can win. The winner must beat each
    // of the other two outright.
    ASSERT_TRUE(winner == 0 || winner == 1 || winner == 3) << winner;
    EXPECT_TRUE(players().IsNotPlaying(2));
    // The starting values lie beyond any expected score, so the first seat sets both best and
    // worst.
    int best = -100000, worst = 100000;
    for (int seat : {0, 1, 3}) {
      best = std::max(best, sc().GetScore(seat));
      worst = std::min(worst, sc().GetScore(seat));
      if (seat != winner) {
        EXPECT_LT(sc().GetScore(seat), sc().GetScore(winner));
      }
    }
    EXPECT_TRUE(best >= end || worst <= losing) << best << " / " << worst;
  }
}

// The test body runs once for each of these four variation numbers.
INSTANTIATE_TEST_SUITE_P(Variations, PlayoutTest, ::testing::Values(200, 205, 210, 215));

}  // namespace
}  // namespace fh::test
