// The end of a game: the winner's message and the records it keeps.
#include <gtest/gtest.h>

#include "FlowHarness.h"
#include "ai/AIShared.h"
#include "flow/PlayerNames.h"
#include "rules/Statistics.h"

namespace fh::test {
namespace {

class GameEndTest : public FlowTest {
 protected:
  // Reads one Statistics counter of the Tester profile from the host's store. It is empty when
  // that counter was never written.
  std::string Stat(const std::string& suffix) { return host.Store().GetSetting("Statistics", "Tester" + suffix, ""); }
  // Opponent counters are keyed by a seat's AI personality number, not by its seat.
  std::string Pers(int seat) { return std::to_string(core.aiShared->GetPers(seat)); }
  // True if the host was asked to play that sound slot at any time so far in the test.
  bool Sounded(int slot) {
    return std::find(host.Sounds().begin(), host.Sounds().end(), slot) != host.Sounds().end();
  }
};

// North-South win 520 to 300. That is one win and one game played, plus a WonTo count under each
// opponent's personality.
TEST_F(GameEndTest, OurSideWinningCountsAWinAgainstBothOpponents) {
  sc().SetScore(kSideNorthSouth, 520);
  sc().SetScore(kSideWestEast, 300);
  engine().EndOfGame(kSideNorthSouth, 520, 300, "scorelimit");

  ASSERT_EQ(host.winners.size(), 1u);
  EXPECT_EQ(host.winners[0].text,
            "  " + clsScorecard::GetName(kSideNorthSouth, PlayerNames(players())) + " won this game \r\n520 to 300!");
  EXPECT_EQ(host.winners[0].record, "Tester has now won 1 out of 1 solo games.");
  EXPECT_FALSE(host.winners[0].longForm);
  EXPECT_TRUE(Sounded(1));
  EXPECT_EQ(Stat("-Wins"), "1");
  EXPECT_EQ(Stat("-Losses"), "0");
  EXPECT_EQ(Stat("-GamesPlayed"), "1");
  EXPECT_EQ(Stat("-WonTo" + Pers(1)), "1");
  EXPECT_EQ(Stat("-WonTo" + Pers(3)), "1");
}

TEST_F(GameEndTest, AShutOutLossCountsTwiceAndNamesTheLosingScore) {
  sc().SetScore(kSideNorthSouth, -510);
  sc().SetScore(kSideWestEast, 0);
  // Not a shut-out by score: we are below the losing score.
  engine().EndOfGame(kSideWestEast, -510, 0, "scorelimit");
  ASSERT_EQ(host.winners.size(), 1u);
  const std::string them = clsScorecard::GetName(kSideWestEast, PlayerNames(players()));
  EXPECT_EQ(host.winners[0].text, "  " + them + " won this game \r\n0 to -510 (below -500)!");
  EXPECT_TRUE(host.winners[0].longForm);
  EXPECT_TRUE(Sounded(2));
  EXPECT_EQ(Stat("-Losses"), "1");
  // Both opponents beat us.
  EXPECT_EQ(Stat("-LostTo" + Pers(1)), "1");
  EXPECT_EQ(Stat("-LostTo" + Pers(3)), "1");

  // A second loss, now 0 to 510, moves Losses from 1 to 3 and GamesPlayed to 3. This shut-out loss
  // counts twice where the first loss counted once.
  sc().SetScore(kSideNorthSouth, 0);
  sc().SetScore(kSideWestEast, 510);
  engine().EndOfGame(kSideWestEast, 0, 510, "scorelimit");
  EXPECT_EQ(Stat("-Losses"), "3");
  EXPECT_EQ(Stat("-GamesPlayed"), "3");
}

// With variation 215 set and the not-playing flags refreshed, each seat scores alone. The text
// names the winner and lists the scores of seats 1 and 3, leaving seat 2 out.
TEST_F(GameEndTest, CutthroatNamesEveryPlayingSeatsScore) {
  sc().SetVariation(215, false);
  players().SetNotPlayingFlags();
  sc().SetScore(0, 510);
  sc().SetScore(1, 200);
  sc().SetScore(3, -40);
  engine().EndOfGame(0, 510, 200, "scorelimit");
  ASSERT_EQ(host.winners.size(), 1u);
  EXPECT_EQ(host.winners[0].text, "  Tester won this game\r\n510 to 200 and -40!");
  EXPECT_EQ(host.winners[0].record, "Tester has now won 1 out of 1 solo games.");
  EXPECT_EQ(Stat("-WonTo" + Pers(1)), "1");
  EXPECT_EQ(Stat("-WonTo" + Pers(3)), "1");
}

// The same seat-by-seat setup, now with a four-hand limit. East wins on the hand limit, so the
// text reports the limit and only East's personality gets a LostTo count.
TEST_F(GameEndTest, CutthroatWonByEastCountsALossToEastAlone) {
  sc().SetVariation(215, false);
  players().SetNotPlayingFlags();
  sc().m_iGameHandLimit = 4;
  sc().SetScore(0, 150);
  sc().SetScore(1, 200);
  sc().SetScore(3, 420);
  engine().EndOfGame(3, 150, 420, "handlimit");
  ASSERT_EQ(host.winners.size(), 1u);
  EXPECT_EQ(host.winners[0].text, "  " + players().GetName(kEast) + " won this game \r\n420 to your 150! (" +
                                      std::to_string(sc().GetMaxHands()) + "-hand limit)");
  EXPECT_TRUE(host.winners[0].longForm);
  EXPECT_TRUE(Sounded(2));
  EXPECT_EQ(Stat("-Losses"), "1");
  EXPECT_EQ(Stat("-Wins"), "0");
  EXPECT_EQ(Stat("-LostTo" + Pers(3)), "1");
  // A seat sharing East's personality would share East's key, so only seats with a different
  // personality are checked to be unwritten.
  for (const int seat : {kWest, kNorth})
    if (Pers(seat) != Pers(kEast)) {
      EXPECT_EQ(Stat("-LostTo" + Pers(seat)), "") << seat;
    }
  EXPECT_EQ(host.winners[0].record, "Tester has now won 0 out of 1 solo games.");
}

// With slams scored, a 520 to 0 win writes two wins and two games played.
TEST_F(GameEndTest, AShutOutWinWithSlamsScoredCountsTwoWins) {
  sc().SetSlams(true);
  sc().SetScore(kSideNorthSouth, 520);
  sc().SetScore(kSideWestEast, 0);
  engine().EndOfGame(kSideNorthSouth, 520, 0, "scorelimit");
  EXPECT_EQ(Stat("-Wins"), "2");
  EXPECT_EQ(Stat("-GamesPlayed"), "2");
}

// A playout game shows no winner message and plays no sound. Yet the win still reaches the
// statistics and LastWinner.
TEST_F(GameEndTest, AComputerPlayoutGameEndsWithoutMessageOrSound) {
  engine().m_flgPlayoutGame = true;
  sc().SetScore(kSideNorthSouth, 500);
  sc().SetScore(100, 120);
  engine().EndOfGame(kSideNorthSouth, 500, 100, "scorelimit");
  EXPECT_TRUE(host.winners.empty());
  EXPECT_TRUE(host.Sounds().empty());
  EXPECT_EQ(Stat("-Wins"), "1");
  EXPECT_EQ(engine().LastWinner(), kSideNorthSouth);
}

// Each stored counter is out of range: the int maximum, the int minimum, or too long for any
// integer. After one win, every counter that counts on reads kMaxStatistic + 1, and the negative
// Losses is written back as 0.
TEST_F(GameEndTest, HostileCountersInTheStoreCountOnFromASaneCeiling) {
  // Counters the user edited to the edge of an int, or below zero.
  const std::string next = std::to_string(kMaxStatistic + 1);
  host.Store().SaveSetting("Statistics", "Tester-Wins", "2147483647");
  host.Store().SaveSetting("Statistics", "Tester-Losses", "-2147483648");
  host.Store().SaveSetting("Statistics", "Tester-GamesPlayed", "99999999999999999999");
  host.Store().SaveSetting("Statistics", "Tester-WonTo" + Pers(1), "9223372036854775807");
  sc().SetScore(kSideNorthSouth, 520);
  sc().SetScore(kSideWestEast, 300);
  engine().EndOfGame(kSideNorthSouth, 520, 300, "scorelimit");

  EXPECT_EQ(Stat("-Wins"), next);
  EXPECT_EQ(Stat("-Losses"), "0");
  EXPECT_EQ(Stat("-GamesPlayed"), next);
  EXPECT_EQ(Stat("-WonTo" + Pers(1)), next);
  ASSERT_EQ(host.winners.size(), 1u);
  EXPECT_EQ(host.winners[0].record, "Tester has now won " + next + " out of " + next + " solo games.");

  // Read back, the counters stay at the ceiling however often they count on.
  engine().EndOfGame(kSideNorthSouth, 520, 300, "scorelimit");
  EXPECT_EQ(Stat("-Wins"), next);
  EXPECT_EQ(Stat("-WonTo" + Pers(1)), next);
}

// Both sides are tied at 520, so DecideGameEnd reports the game not over in both passes. The
// explaining message appears only when the game is not a playout.
TEST_F(GameEndTest, ATiedGameGoesOnAndSaysWhyUnlessPlayedOut) {
  const std::string tie =
      "The game would normally end at 500 points, except the winner(s) are currently tied.  Therefore another "
      "hand will be played until one player emerges the winner!";
  for (const bool playout : {false, true}) {
    host.messages.clear();
    engine().m_flgPlayoutGame = playout;
    sc().SetScore(kSideNorthSouth, 520);
    sc().SetScore(kSideWestEast, 520);
    EXPECT_FALSE(engine().DecideGameEnd().over) << playout;
    EXPECT_EQ(host.messages, playout ? std::vector<std::string>{} : std::vector<std::string>{tie}) << playout;
  }
}

}  // namespace
}  // namespace fh::test
