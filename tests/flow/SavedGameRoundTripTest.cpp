// Whole computer games saved at every trick and in the middle of every
// trick: each saved game, loaded into a fresh game, is replayed to the same
// point with the same hands, kitty, auction, discards, tricks, scores and
// options, and its hand plays on to the same scores.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "FlowHarness.h"
#include "flow/SavedGames.h"
#include "options/Opts.h"
#include "records/SavedGame.h"

namespace fh::test {
namespace {

// Where a game was saved: hand, round, cards on the table.
using SavePoint = std::tuple<int, int, int>;

std::string Scores(const clsScorecard& sc) { return sc.GetGameScoreText1() + ", " + sc.GetGameScoreText2(); }

SavePoint PointOf(Core& core) {
  return {core.scorecard->GetHandNumInGame(), core.playfield->GetRound(), core.playfield->PlayedCards()};
}

bool AtSavePoint(Core& core) {
  const int played = core.playfield->PlayedCards();
  return core.engine->m_GameState == GameState::NewTrick && (played == 0 || played == 2);
}

// A fresh game seated like the fixture's, with the saved game loaded while
// its first hand runs, as a load from the menu would be.
class ReloadedGame {
 public:
  ReloadedGame(int variation, const SavedGame& saved) : m_core(m_host), m_saved(saved) {
    m_core.CreateAll();
    m_core.player->SetPosition(0, "Tester");
    for (int seat = 1; seat <= 3; ++seat) m_core.player->SetPosition(seat, "");
    // The option layer carries the rules only once their keys are wired; until
    // then the variation is set the way the saved game's was.
    m_core.scorecard->SetVariation(variation, false);
    m_core.engine->m_flgAutoPlayout = true;
    m_host.onPump = [this] { OnPump(); };
  }

  // Plays until the saved point comes back, then to the end of its hand.
  void Run(const SavePoint& point) {
    m_point = point;
    m_core.engine->NewGame();
    if (m_scoresAfterHand.empty()) m_scoresAfterHand = Scores(*m_core.scorecard);
  }

  std::string loadError;
  std::optional<SavedGame> atPoint;
  const std::string& ScoresAfterHand() const { return m_scoresAfterHand; }

 private:
  void Stop() {
    m_core.engine->m_flgNewGame = true;
    m_core.engine->m_flgShuttingDown = true;
  }

  void OnPump() {
    if (++m_pumps > kPumpLimit) return Stop();
    if (!m_loaded) {
      m_loaded = true;
      loadError = RestoreSavedGame(m_core, m_saved);
      if (!loadError.empty()) Stop();
      return;
    }
    if (!atPoint && AtSavePoint(m_core) && PointOf(m_core) == m_point) atPoint = FillSavedGame(m_core, "game.txt");
    if (atPoint && m_scoresAfterHand.empty() && m_core.scorecard->GetHandNumInGame() != std::get<0>(m_point)) {
      m_scoresAfterHand = Scores(*m_core.scorecard);
      Stop();
    }
  }

  static constexpr long kPumpLimit = 2000000;
  HeadlessHost m_host;
  Core m_core;
  SavedGame m_saved;
  SavePoint m_point;
  bool m_loaded = false;
  long m_pumps = 0;
  std::string m_scoresAfterHand;
};

class SavedGameRoundTrip : public FlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(SavedGameRoundTrip, EverySavedPointReloadsAndPlaysOnAlike) {
  const int variation = GetParam();
  sc().SetVariation(variation, false);
  engine().m_flgAutoPlayout = true;

  std::set<SavePoint> saved;
  std::map<int, std::string> scoresAfter;        // by hand, as the game went
  std::map<SavePoint, std::string> reloadedAfter;  // by save point, as the reloaded game went
  int lastHand = sc().GetHandNumInGame();
  meanwhile = [&] {
    if (sc().GetHandNumInGame() != lastHand) {
      scoresAfter[lastHand] = Scores(sc());
      lastHand = sc().GetHandNumInGame();
    }
    if (!AtSavePoint(core) || !saved.insert(PointOf(core)).second) return;
    SavedGame game = FillSavedGame(core, "game.txt");
    const SavedGameReading reading = ReadSavedGame(WriteSavedGame(game));
    ASSERT_TRUE(reading.game) << reading.error;

    ReloadedGame reloaded(variation, *reading.game);
    reloaded.Run(PointOf(core));
    const auto [hand, round, played] = PointOf(core);
    const std::string where = "hand " + std::to_string(hand) + ", round " + std::to_string(round) + ", " +
                              std::to_string(played) + " cards played";
    ASSERT_EQ(reloaded.loadError, "") << where;
    ASSERT_TRUE(reloaded.atPoint) << where << ": the replay did not come back to the saved point";
    SavedGame again = *reloaded.atPoint;
    again.savedAt = game.savedAt;
    // A loaded hand names its dealer in the kitty exchange's record.
    EXPECT_EQ(again.passedCards, GetSeatName(game.dealer) + " dealt.") << where;
    again.passedCards = game.passedCards;
    // The whole page compares at once and shows where it differs.
    EXPECT_EQ(WriteSavedGame(again), WriteSavedGame(game)) << where;
    reloadedAfter[PointOf(core)] = reloaded.ScoresAfterHand();
  };
  engine().NewGame();
  scoresAfter[lastHand] = Scores(sc());

  ASSERT_FALSE(stuck);
  EXPECT_GE(saved.size(), 20u);
  for (const auto& [point, scores] : reloadedAfter)
    EXPECT_EQ(scores, scoresAfter[std::get<0>(point)]) << "hand " << std::get<0>(point) << ", round "
                                                       << std::get<1>(point) << ", " << std::get<2>(point)
                                                       << " cards played";
}

// Cutthroat (215) records a pass for North, who sits out, in every round.
INSTANTIATE_TEST_SUITE_P(Variations, SavedGameRoundTrip, ::testing::Values(200, 205, 210, 215));

}  // namespace
}  // namespace fh::test
