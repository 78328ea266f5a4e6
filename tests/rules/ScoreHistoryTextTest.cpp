// The score history as fixed-width text.
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "rules/ScoreHistoryText.h"

namespace fh::test {
namespace {

// The field is padded on both sides with the odd space on the right, so "abc" in 6 gets one space
// before and two after. Longer text is cut from the right, and empty text gives all spaces.
TEST(CentreField, CentresPadsAndCuts) {
  EXPECT_EQ(CentreField("ab", 6), "  ab  ");
  EXPECT_EQ(CentreField("abc", 6), " abc  ");
  EXPECT_EQ(CentreField("abcdefgh", 6), "abcdef");
  EXPECT_EQ(CentreField("", 3), "   ");
}

class ScoreHistory : public RulesFixture {
 protected:
  // Scores a hand's points into the history as the hand scoring does.
  void HandPoints(int hand, std::initializer_list<std::pair<int, int>> points) {
    // The hand number is set first so AddScore with true lands in that hand's row. The
    // played-hands count and the end-of-history totals follow.
    rules().SetHandNumInGame(hand);
    for (const auto& [side, gain] : points) rules().AddScore(side, gain, true);
    rules().SetMaxHandsPlayed(hand + 1);
    rules().SetEndScoreHistory();
  }
  SeatNames names{"Ann", "Hugo", "Odile", "Rusty"};
};

// Columns run Ann, Odile, Hugo, Rusty, with North-South under one figure and West-East under the
// other. The handicap set before the reset becomes the start row, so West-East total 50 + 20 + 40
// = 110.
TEST_F(ScoreHistory, PartnershipShowsBothSidesHandByHand) {
  rules().SetScore(kSideWestEast, 50);  // a handicap
  rules().ResetScoreHistory();
  HandPoints(1, {{kSideNorthSouth, 120}, {kSideWestEast, 20}});
  HandPoints(2, {{kSideNorthSouth, -80}, {kSideWestEast, 40}});
  const std::string rule(45, '-');
  EXPECT_EQ(ScoreHistoryText(rules(), seats, names),
            " Player:    Ann     Odile    Hugo     Rusty  \r\n"
            "Start at:        0                 50        \r\n" +
                rule + "\r\n" +
                "Hand #1:        120                20        \r\n"
                "Hand #2:        -80                40        \r\n" +
                rule + "\r\n" +
                " Total:          40               110        \r\n");
}

TEST_F(ScoreHistory, CutthroatShowsEveryPlayingSeatAndNamesHandsWithoutPoints) {
  // Under this variation with North out, three seats show. A hand whose gains are all 0 prints the
  // unavailable-scoring line instead of figures.
  rules().SetVariation(215, false);
  seats.SetNotPlaying(kNorth, true);
  rules().ResetScoreHistory();
  HandPoints(1, {{kSouth, 0}, {kWest, 0}, {kEast, 0}});
  HandPoints(2, {{kSouth, 70}, {kWest, -30}, {kEast, 0}});
  const std::string text = ScoreHistoryText(rules(), seats, names);
  const std::string rule(45, '-');
  EXPECT_EQ(text,
            " Player:    Ann     Hugo     Rusty  \r\n"
            "Start at:    0        0        0    \r\n" +
                rule + "\r\n" +
                " Hand #1  Old hand scoring no longer available\r\n"
                " Hand #2    70       -30       0    \r\n" +
                rule + "\r\n" +
                " Total:     70       -30       0    \r\n");
}

// Even with no hands played, a Hand #1 row is printed.
TEST_F(ScoreHistory, BeforeAnyHandTheFirstRowStillShows) {
  rules().ResetScoreHistory();
  rules().SetMaxHandsPlayed(0);
  EXPECT_NE(ScoreHistoryText(rules(), seats, names).find("Hand #1:"), std::string::npos);
}

}  // namespace
}  // namespace fh::test
