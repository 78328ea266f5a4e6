// The automatic saved game: a game closed in the middle of a hand is found
// at the same trick by the first game of the next run.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "FlowHarness.h"
#include "flow/SavedGames.h"
#include "platform/core/Files.h"
#include "records/SavedGame.h"
#include "support/SavedPage.h"
#include "support/ScratchHome.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

// Where the first run is closed: hand 2, round 4, two cards on the table.
constexpr int kHand = 2, kRound = 4, kPlayed = 2;

bool AtClosingPoint(Core& core) {
  return core.engine->m_GameState == GameState::NewTrick && core.scorecard->GetHandNumInGame() == kHand &&
         core.playfield->GetRound() == kRound && core.playfield->PlayedCards() == kPlayed;
}

// One run of the program: a computer game in the scratch folder, seated as
// the flow tests seat it.
class Run : public FlowTest {
 protected:
  Run(const fs::path& folder, int seed) {
    host.MutableFolders().installFolder = folder;
    Seed(seed);
    // The player's saved game goes with the folder.
    core.player->SetMyOfflineName("Tester");
  }
  void TestBody() override {}

 public:
  // Each run deals from its own seed: only the saved game can bring a hand back.
  static std::unique_ptr<Run> In(const fs::path& folder, int seed = 1) {
    return std::unique_ptr<Run>(new Run(folder, seed));
  }
  // Plays until the closing point, then stops the game; returns the page of
  // the game at that point ("" when it never came).
  std::string PlayToClosingPoint() {
    std::string page;
    PlayUntil([&] {
      if (!AtClosingPoint(core)) return false;
      page = SavedPageOf(core);
      return true;
    });
    return page;
  }
  // Plays a computer game until `done` says so, then stops it.
  void PlayUntil(const std::function<bool()>& done) {
    engine().m_flgAutoPlayout = true;
    bool stopped = false;
    meanwhile = [&] {
      if (stopped || !done()) return;
      stopped = true;
      engine().m_flgNewGame = true;
      engine().m_flgShuttingDown = true;
    };
    engine().NewGame();
  }
  Core& game() { return core; }
};

TEST(AutoSave, AGameClosedMidHandGoesOnAtTheSameTrick) {
  const fs::path folder = FreshFolder("autosave");
  std::string closedAt;
  {
    auto first = Run::In(folder);
    closedAt = first->PlayToClosingPoint();
    ASSERT_FALSE(closedAt.empty());
    ASSERT_EQ(SaveAutoSavedGame(first->game()), "");
  }
  EXPECT_TRUE(fs::exists(folder / "SaveGame" / "Five Hundred" / "Tester.txt"));

  auto second = Run::In(folder, 2);
  EXPECT_EQ(second->PlayToClosingPoint(), closedAt);

  // New Game chosen at the main menu: the first game leaves the saved one be.
  auto renewed = Run::In(folder, 2);
  renewed->game().engine->m_flgMenuNewGame = true;
  EXPECT_NE(renewed->PlayToClosingPoint(), closedAt);
  EXPECT_FALSE(renewed->game().engine->m_flgMenuNewGame);

  // Without the saved game the same run deals other hands.
  fs::remove(folder / "SaveGame" / "Five Hundred" / "Tester.txt");
  auto third = Run::In(folder, 2);
  EXPECT_NE(third->PlayToClosingPoint(), closedAt);
}

TEST(AutoSave, AFileWithHandsAloneIsPlayedWithItsHands) {
  // Written by a person: the hands and the kitty, nothing else.
  const char* text =
      "my 500 hand\n"
      "Hugo (Bid P)\nS) T 8 7\nH) J 9 8\nC) T 8\nD) 9 8\n"
      "Jingles (Bid P)    Mavis (Bid P)\n"
      "S) Q J 9  S) 6 5 4\nH) K Q  H) 7 6 5\nC) A K Q  C) 7 6 5\nD) J T  D) 7\n"
      "Tester (Bid P)\nS) H A K\nH) A T\nC) J 9\nD) A K Q\n"
      "Kitty: 6D, 5D, 4H\n";
  const fs::path folder = FreshFolder("autosave");
  fs::create_directories(folder / "SaveGame" / "Five Hundred");
  WriteTextFile(folder / "SaveGame" / "Five Hundred" / "Tester.txt", text);
  const SavedGame file = *ReadSavedGame(text).game;

  auto run = Run::In(folder);
  Core& core = run->game();
  bool looked = false;
  run->PlayUntil([&] {
    if (core.engine->m_GameState != GameState::NewTrick) return false;
    for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
      std::set<Card> dealt;
      for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
        if (core.hand->GetCardDealt(seat, slot) != kNoCard) dealt.insert(core.hand->GetCardDealt(seat, slot));
      EXPECT_EQ(dealt, std::set<Card>(file.seats[seat].dealt.begin(), file.seats[seat].dealt.end())) << seat;
    }
    looked = true;
    return true;
  });
  EXPECT_TRUE(looked);
}

TEST(AutoSave, ADamagedOrMissingFileStartsANewGame) {
  const fs::path folder = FreshFolder("autosave");
  auto run = Run::In(folder);
  EXPECT_FALSE(LoadAutoSavedGame(run->game()));
  fs::create_directories(folder / "SaveGame" / "Five Hundred");
  WriteTextFile(folder / "SaveGame" / "Five Hundred" / "Tester.txt", "-* FIVE HUNDRED *-\r\nno hands\r\n");
  EXPECT_FALSE(LoadAutoSavedGame(run->game()));
  EXPECT_EQ(run->game().scorecard->GetHandNumInGame(), 1);
  EXPECT_FALSE(run->game().engine->m_flgReplayToRound);
}

TEST(AutoSave, NoFolderNoSavedGame) {
  HeadlessHost host;
  Core core(host);
  core.CreateAll();
  EXPECT_EQ(AutoSavePath(core), "");
  EXPECT_NE(SaveAutoSavedGame(core), "");
}

}  // namespace
}  // namespace fh::test
