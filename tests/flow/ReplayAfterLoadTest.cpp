// Replaying the card play of a hand that came from a saved game: the game
// is saved in the middle of the play and loaded back, the load replays the
// hand up to where it was, and "Replay hand" then starts the card play
// again with the same auction and kitty exchange.
#include <gtest/gtest.h>

#include <filesystem>

#include "FlowHarness.h"
#include "flow/SavedGames.h"
#include "support/ScratchHome.h"

namespace fh::test {
namespace {

constexpr int kTenNoTrump = 520;
constexpr int kSaveAtRound = 3;

class ReplayAfterLoadTest : public FlowTest {
 protected:
  ReplayAfterLoadTest() {
    // East deals: South bids first and makes ten No Trump at once.
    players().SetDealer(kNorth);
    bids = {kTenNoTrump};
    engine().flgConcedeTricks = false;
  }
  bool SouthPlaying() { return engine().m_GameState == GameState::NewTrick && table().m_flgNotSelected; }
};

TEST_F(ReplayAfterLoadTest, TheLoadedHandIsPlayedAgainFromItsFirstTrick) {
  const std::string file = (FreshFolder("games") / "mid-hand.txt").string();
  enum class Stage { Playing, Loaded, Replayed } stage = Stage::Playing;
  std::string firstLead, atSave, atReturn, atReplay, exchange;
  hook = [&] {
    if (!SouthPlaying() || engine().m_flgReplayToRound) return false;
    const int round = pf().GetRound();
    if (stage == Stage::Playing && round == 1 && firstLead.empty()) firstLead = hand().GetCardsString(kSouth);
    if (stage == Stage::Playing && round == kSaveAtRound) {
      atSave = hand().GetCardsString(kSouth);
      exchange = engine().m_strPassedCards2;
      EXPECT_EQ(SaveGameFile(core, file), "");
      EXPECT_EQ(LoadGameFile(core, file), "");
      stage = Stage::Loaded;
      return true;
    }
    if (stage == Stage::Loaded) {
      atReturn = hand().GetCardsString(kSouth);
      EXPECT_EQ(round, kSaveAtRound);
      EXPECT_TRUE(engine().ReplayHand());
      stage = Stage::Replayed;
      return true;
    }
    if (stage == Stage::Replayed && atReplay.empty()) {
      EXPECT_EQ(round, 1);
      atReplay = hand().GetCardsString(kSouth);
    }
    return false;
  };
  engine().NewHand();

  ASSERT_FALSE(stuck);
  ASSERT_EQ(stage, Stage::Replayed);
  // The load came back to the same cards, and the replay to those of the
  // first lead, after the same exchange.
  EXPECT_EQ(atReturn, atSave);
  EXPECT_EQ(atReplay, firstLead);
  EXPECT_EQ(engine().m_strPassedCards2, exchange);
  // South was asked to bid once: the replays used the recorded auction.
  EXPECT_EQ(bidTurns, 1);
  EXPECT_EQ(tc().GetAllTaken(), 10);
  EXPECT_EQ(hand().CountCards(kSouth), 0);
}

}  // namespace
}  // namespace fh::test
