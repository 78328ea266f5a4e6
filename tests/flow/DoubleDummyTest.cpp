// "Analyse this hand" on games the flow plays: the report read at every turn
// of South and as each score window opens must agree with the game's own
// legal cards and tricks and with itself as the hand goes on.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "FlowHarness.h"
#include "analysis/Solver.h"
#include "flow/DoubleDummy.h"

namespace fh::test {
namespace {

constexpr int kHandsToCheck = 6;
constexpr int kTricks = 10;

class DoubleDummyTest : public FlowTest {
 protected:
  bool OnMakerSide(Seat seat, Seat maker) const {
    return seat == maker || (core.scorecard->m_flgIsTeams && seat == (maker + 2) % kSeatCount);
  }

  std::set<Card> SouthLegalCards() {
    std::set<Card> cards;
    for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
      if (hand().GetCard(0, slot) != kNoCard && pf().IsValidPlay(slot, 0)) cards.insert(hand().GetCard(0, slot));
    return cards;
  }

  // At South's turn: the cards offered are South's legal cards, best first,
  // the best one leading to the result with best play from here.
  void CheckSouthTurn() {
    const DoubleDummyReading reading = AnalyseTableHand(core, solver);
    ASSERT_TRUE(reading.report) << reading.reason;
    const DoubleDummyReport& report = *reading.report;
    if (!par) par = report.parTricks;
    EXPECT_EQ(report.parTricks, *par) << "the par of a hand does not change as it is played";
    EXPECT_FALSE(report.handOver);
    EXPECT_EQ(report.toPlay, kSouth);
    std::set<Card> offered;
    for (const DoubleDummyPlay& play : report.plays) offered.insert(play.card);
    EXPECT_EQ(offered, SouthLegalCards());
    EXPECT_GE(report.makerBest, report.makerTaken);
    EXPECT_LE(report.makerBest, kTricks);
    const int best = OnMakerSide(kSouth, report.maker) ? report.makerBest : kTricks - report.makerBest;
    ASSERT_FALSE(report.plays.empty());
    EXPECT_EQ(report.plays.front().tricks, best);
    for (const DoubleDummyPlay& play : report.plays)
      EXPECT_TRUE(report.misere ? play.tricks >= best : play.tricks <= best) << GetCardText(play.card);
    ++turnsChecked;
  }

  // As the score window opens: the maker's side has the tricks the trick
  // card counted, and the par is the one the hand began with.
  void CheckHandOver() {
    const DoubleDummyReading reading = AnalyseTableHand(core, solver);
    ASSERT_TRUE(reading.report) << reading.reason;
    const DoubleDummyReport& report = *reading.report;
    int taken = 0;
    for (Seat seat = kSouth; seat < kSeatCount; ++seat)
      if (OnMakerSide(seat, report.maker)) taken += tc().GetTaken(seat);
    EXPECT_EQ(report.makerTaken, taken);
    // A Misere is over as soon as its maker takes a trick.
    if (pf().GetRound() > kTricks) {
      EXPECT_TRUE(report.handOver);
      EXPECT_TRUE(report.plays.empty());
      EXPECT_EQ(report.makerBest, report.makerTaken);
    }
    if (par) {
      EXPECT_EQ(report.parTricks, *par);
    }
    EXPECT_NE(ParSentence(report, "Mavis").find(std::to_string(report.parTricks)), std::string::npos);
    par.reset();
    if (++handsChecked == kHandsToCheck) {
      engine().m_flgNewGame = true;
      engine().m_flgShuttingDown = true;
    }
  }

  analysis::Solver solver;
  std::optional<int> par;
  int turnsChecked = 0;
  int handsChecked = 0;
};

TEST_F(DoubleDummyTest, BeforeTheFirstLeadThereIsNothingToAnalyse) {
  Deal(kWest);
  const DoubleDummyReading reading = AnalyseTableHand(core, solver);
  EXPECT_FALSE(reading.report);
  EXPECT_FALSE(reading.reason.empty());
}

TEST_F(DoubleDummyTest, EveryTurnAndEveryHandEndAgreeWithTheGame) {
  // The hook looks on at each wait for South and leaves the answer to the script.
  hook = [this] {
    if (engine().m_GameState == GameState::NewTrick) CheckSouthTurn();
    return false;
  };
  host.onHandScore = [this] { CheckHandOver(); };
  engine().NewGame();
  EXPECT_EQ(handsChecked, kHandsToCheck);
  EXPECT_GT(turnsChecked, kHandsToCheck);
}

}  // namespace
}  // namespace fh::test
