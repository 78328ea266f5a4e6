// The player's records kept by the flow: the counters of every hand, the
// score window after it (and playing the hand again from there), and the
// profile operations.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "FlowHarness.h"
#include "flow/HandScore.h"
#include "flow/Profiles.h"
#include "flow/SavedGames.h"
#include "platform/core/Files.h"
#include "players/Profiles.h"
#include "support/ScratchHome.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

class PlayerRecords : public FlowTest {
 protected:
  // Clears the bid history and every bid, gives the maker the one bid, and sets tricks taken per
  // seat in array order, leaving EndOfHand a finished hand to record.
  void Played(int maker, int bid, std::array<int, 4> taken) {
    tc().ResetBidHistory();
    tc().SetAllBids(kBidNone, kBidNone, kBidNone, kBidNone);
    tc().SetBid(maker, bid);
    tc().SetAllTaken(taken[0], taken[1], taken[2], taken[3]);
  }
  void Cutthroat() {
    // Variation 215 must be followed by SetNotPlayingFlags to mark the seat that sits out.
    sc().SetVariation(215, false);
    players().SetNotPlayingFlags();
  }
  // Every counter of the player "Tester" by its suffix.
  std::map<std::string, std::string> Counters() {
    std::map<std::string, std::string> counters;
    const std::string prefix = "Tester-";
    for (const auto& [key, value] : host.Store().GetAllSettings(kStatisticsSection))
      if (key.rfind(prefix, 0) == 0) counters[key.substr(prefix.size())] = value;
    return counters;
  }
  // A folder of the program's own for saved games.
  void OwnFolder(const std::string& name) {
    // The fresh folder keeps saved games from other tests out, and the player is named Tester so
    // saved files and counters use that name.
    host.MutableFolders().installFolder = FreshFolder(name);
    players().SetMyOfflineName("Tester");
  }
};

constexpr int kSevenSpades = 200, kSixNoTrump = 240;

TEST_F(PlayerRecords, EveryKindOfHandCountsForTheHumanAsMakerAndDefender) {
  struct Case {
    const char* what;
    bool cutthroat;
    int maker, bid;
    std::array<int, 4> taken;
    std::map<std::string, std::string> counters;
  };
  // Cutthroat() is called for those cases and never undone, so every Cutthroat case has to come
  // after all the team cases in this table.
  const Case cases[] = {
      {"made", false, kSouth, kSevenSpades, {4, 2, 3, 1}, {{"Hands", "1"}, {"IBidsTaken", "1"}, {"IMade", "1"}}},
      {"failed", false, kSouth, kSixNoTrump, {3, 2, 2, 3}, {{"Hands", "1"}, {"IBidsTaken", "1"}, {"TEuchred", "1"}}},
      {"Misere made", false, kSouth, kBidMisere, {0, 6, 0, 4}, {{"Hands", "1"}, {"IBidsTaken", "1"}, {"GoAlone", "1"}}},
      {"Misere defeated", false, kSouth, kBidMisere, {1, 5, 0, 4},
       {{"Hands", "1"}, {"IBidsTaken", "1"}, {"TEuchred", "1"}}},
      {"partner's slam", false, kNorth, kSevenSpades, {5, 0, 5, 0},
       {{"Hands", "1"}, {"IBidsTaken", "1"}, {"IMarched", "1"}}},
      {"defended", false, kEast, kSevenSpades, {2, 2, 2, 4}, {{"Hands", "1"}, {"IEuchred", "1"}}},
      {"opponents made", false, kWest, kSevenSpades, {1, 4, 2, 3}, {{"Hands", "1"}, {"TMade", "1"}}},
      {"opponents' slam", false, kWest, kSevenSpades, {0, 5, 0, 5}, {{"Hands", "1"}, {"TMarched", "1"}}},
      {"their Misere defeated", false, kWest, kBidMisere, {5, 1, 4, 0}, {{"Hands", "1"}, {"IEuchred", "1"}}},
      {"Cutthroat made", true, kSouth, kSevenSpades, {7, 2, 0, 1},
       {{"Hands", "1"}, {"IBidsTaken", "1"}, {"IMade", "1"}}},
      {"Cutthroat failed", true, kSouth, kSevenSpades, {5, 3, 0, 2},
       {{"Hands", "1"}, {"IBidsTaken", "1"}, {"TEuchred", "1"}}},
      {"Cutthroat slam", true, kSouth, kSevenSpades, {10, 0, 0, 0},
       {{"Hands", "1"}, {"IBidsTaken", "1"}, {"IMarched", "1"}}},
      {"Cutthroat Misere", true, kSouth, kBidMisere, {0, 5, 0, 5},
       {{"Hands", "1"}, {"IBidsTaken", "1"}, {"GoAlone", "1"}}},
      {"Cutthroat defended", true, kEast, kSevenSpades, {5, 1, 0, 4}, {{"Hands", "1"}, {"IEuchred", "1"}}},
      {"Cutthroat West made", true, kWest, kSevenSpades, {2, 7, 0, 1}, {{"Hands", "1"}, {"TMade", "1"}}},
      {"Cutthroat no trick", true, kWest, kSevenSpades, {0, 8, 0, 2}, {{"Hands", "1"}, {"TMarched", "1"}}},
  };
  for (const Case& c : cases) {
    // The statistics section is cleared before each hand, so the expected map holds only that
    // hand's counters: Hands plus one outcome counter, and IBidsTaken when the human's side bid.
    host.Store().DeleteSection(kStatisticsSection);
    if (c.cutthroat) Cutthroat();
    Played(c.maker, c.bid, c.taken);
    engine().EndOfHand();
    EXPECT_EQ(Counters(), c.counters) << c.what;
  }
}

TEST_F(PlayerRecords, TheScoreWindowShowsTheHandsResultLinesAndEndsThePlayout) {
  sc().SetHandNumInGame(3);
  engine().m_flgPlayout = true;
  Played(kSouth, kSevenSpades, {4, 2, 3, 1});
  engine().EndOfHand();
  // Exactly one score window is shown for the hand.
  ASSERT_EQ(host.handScores.size(), 1u);
  const HandScoreNotice& shown = host.handScores[0];
  EXPECT_EQ(shown.title, "Scoring results for hand #3");
  ASSERT_EQ(shown.lines.size(), 8u);
  // Each of the eight result lines is the scorecard's own score text at that index.
  for (int line = 0; line < 8; ++line) EXPECT_EQ(shown.lines[line], sc().GetScoreText(line)) << line;
  EXPECT_NE(shown.lines[0].find("made the contract"), std::string::npos) << shown.lines[0];
  EXPECT_TRUE(shown.playAgainAllowed);
  // Showing the score window ends the playout.
  EXPECT_FALSE(engine().m_flgPlayout);

  // Not while the computer plays the whole game, and playing again only
  // with practice commands allowed.
  engine().m_flgPlayoutGame = true;
  engine().EndOfHand();
  // While the computer plays the whole game, no new window is shown and the count stays at 1.
  EXPECT_EQ(host.handScores.size(), 1u);
  engine().m_flgPlayoutGame = false;
  engine().flgAllowPractice = false;
  host.handScoreAnswers = {HandScoreAnswer::PlayAgain};
  Played(kSouth, kSevenSpades, {4, 2, 3, 1});
  engine().EndOfHand();
  ASSERT_EQ(host.handScores.size(), 2u);
  // With practice not allowed, Play Again is not offered, and the queued PlayAgain answer starts
  // no new game.
  EXPECT_FALSE(host.handScores[1].playAgainAllowed);
  EXPECT_FALSE(engine().m_flgNewGame);
}

// What a hand starts from: the cards dealt, the dealer and the scores.
struct HandStart {
  // Multisets of dealt cards per seat, so the order of the slots does not matter when two hands
  // are compared.
  std::array<std::multiset<int>, kSeatCount> dealt;
  int dealer = kNone;
  int handNumber = 0;
  int ourScore = 0, theirScore = 0;
  // The defaulted == compares every field, so two equal starts have the same cards, dealer, hand
  // number and both scores.
  bool operator==(const HandStart&) const = default;
};

TEST_F(PlayerRecords, PlayingTheHandAgainDealsTheSameCardsFromTheScoresBeforeIt) {
  OwnFolder("play-again");
  std::vector<HandStart> starts;
  // The second hand is played twice.
  host.handScoreAnswers = {HandScoreAnswer::Continue, HandScoreAnswer::PlayAgain, HandScoreAnswer::Continue};
  hook = [&] {
    // Each hand is noted at South's first call in it.
    if (engine().m_GameState != GameState::NewHand || !table().m_flgBidGridShown) return false;
    // Records at most one start per hand: after hand 1 is noted, starts has size 1 and handScores
    // size 0, so later calls are skipped until hand 1's score window has been shown.
    if (starts.size() > host.handScores.size()) return false;
    HandStart start;
    for (int seat = 0; seat < kSeatCount; ++seat)
      for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
        if (hand().GetCardDealt(seat, slot) != kNoCard) start.dealt[seat].insert(hand().GetCardDealt(seat, slot));
    start.dealer = players().GetDealer();
    start.handNumber = sc().GetHandNumInGame();
    start.ourScore = sc().GetScore(kSideNorthSouth);
    start.theirScore = sc().GetScore(kSideWestEast);
    starts.push_back(start);
    if (starts.size() < 4) return false;
    // After four starts the hook sets the new-game and shutting-down flags and returns true, to
    // end NewGame.
    engine().m_flgNewGame = engine().m_flgShuttingDown = true;
    return true;
  };
  engine().NewGame();
  ASSERT_FALSE(stuck);
  ASSERT_EQ(starts.size(), 4u);
  // Hand 1, hand 2, hand 2 again, hand 3.
  EXPECT_EQ(starts[0].handNumber, 1);
  EXPECT_EQ(starts[1].handNumber, 2);
  EXPECT_EQ(starts[2], starts[1]);
  EXPECT_EQ(starts[3].handNumber, 3);
  // Hand 3 is a new deal, unlike the replay.
  EXPECT_NE(starts[3].dealt, starts[1].dealt);
  EXPECT_EQ(host.handScores.size(), 3u);
  // Each play of the hand counted.
  EXPECT_EQ(Counters()["Hands"], "3");
}

TEST_F(PlayerRecords, PlayingAgainWithoutAFolderForTheSavedGameSaysSoAndGoesOn) {
  // An empty Paths leaves no folder for the saved game.
  host.MutableFolders() = Paths{};
  players().SetMyOfflineName("Tester");
  // One message is shown and neither the new-game flag nor the super-rebid flag is set.
  EXPECT_FALSE(PlayHandAgain(core));
  EXPECT_FALSE(engine().m_flgNewGame);
  EXPECT_FALSE(engine().m_flgSuperRebid);
  ASSERT_EQ(host.messages.size(), 1u);
}

TEST_F(PlayerRecords, SwitchingProfilesSavesTheOldGameAndRestoresTheNewPlayers) {
  OwnFolder("switch");
  const fs::path games = host.Folders().WritableFolder() / "SaveGame" / "Five Hundred";
  Deal(kWest);
  engine().m_GameState = GameState::NewHand;
  players().SaveProfileInfo();

  // The underscore in "Ann_Lee" becomes a space in the offline name, and Tester's game is saved to
  // Tester.txt.
  ASSERT_TRUE(ChangeProfile(core, "Ann_Lee"));
  EXPECT_EQ(players().GetMyOfflineName(), "Ann Lee");
  EXPECT_TRUE(fs::exists(games / "Tester.txt"));
  EXPECT_TRUE(host.Store().HasSetting(kProfileSection, "Ann Lee-Info"));
  EXPECT_EQ(KnownProfiles(host.Store(), "Ann Lee"), (std::vector<std::string>{"Ann Lee", "Tester"}));
  EXPECT_FALSE(engine().m_flgRebidHand) << "Ann has no saved game yet";

  // Back to Tester: his saved game is restored.
  engine().m_flgRebidHand = false;
  ASSERT_TRUE(ChangeProfile(core, "Tester"));
  EXPECT_EQ(players().GetMyOfflineName(), "Tester");
  EXPECT_TRUE(fs::exists(games / "Ann Lee.txt"));
  EXPECT_TRUE(engine().m_flgRebidHand || engine().m_flgRedealHand);
}

TEST_F(PlayerRecords, ARefusedNameIsExplainedAndChangesNothing) {
  OwnFolder("refused");
  engine().m_GameState = GameState::NewHand;
  // An existing "Ann" profile is stored before the refused names are tried.
  host.Store().SaveSetting(kProfileSection, "Ann-Info", "");
  for (const char* name : {"12Ann", "", "ann", "Far/away", "Maximilianus Gray"}) {
    // Messages are cleared each round, so every name must produce exactly one message of its own.
    host.messages.clear();
    EXPECT_FALSE(ChangeProfile(core, name)) << name;
    EXPECT_EQ(players().GetMyOfflineName(), "Tester") << name;
    ASSERT_EQ(host.messages.size(), 1u) << name;
  }
  // Only the last name's message is left; "Maximilianus Gray" has 17 characters, which is over the
  // limit of 12.
  EXPECT_EQ(host.messages[0].rfind("Sorry, a player name can have at most 12", 0), 0u);
  // No refused switch saves the current game.
  EXPECT_FALSE(fs::exists(host.Folders().WritableFolder() / "SaveGame" / "Five Hundred" / "Tester.txt"));
}

TEST_F(PlayerRecords, DeletingAProfileAsksAndRemovesItsSavedGameButNeverTheCurrentPlayers) {
  OwnFolder("delete");
  const fs::path games = host.Folders().WritableFolder() / "SaveGame" / "Five Hundred";
  fs::create_directories(games);
  WriteTextFile(games / "Ann.txt", "a game");
  host.Store().SaveSetting(kProfileSection, "Ann-Info", "");
  host.Store().SaveSetting(kStatisticsSection, "Ann-Wins", "4");
  players().SaveProfileInfo();

  // Refused for the current player, with the profile left in place.
  EXPECT_FALSE(DeleteProfile(core, "Tester"));
  EXPECT_EQ(host.messages.back().rfind("Sorry, you cannot delete the current, active player.", 0), 0u);
  EXPECT_TRUE(host.Store().HasSetting(kProfileSection, "Tester-Info"));

  // No and Cancel are both treated as a refusal: the same question is asked, DeleteProfile returns
  // false and the saved game stays.
  for (const int answer : {kAnswerNo, kAnswerCancel}) {
    host.messageAnswers = {answer};
    EXPECT_FALSE(DeleteProfile(core, "Ann"));
    EXPECT_EQ(host.messages.back(),
              "Do you really want to delete Ann's player/profile?\r\nThis will permamently delete all statistics for "
              "this player!");
  }
  EXPECT_TRUE(fs::exists(games / "Ann.txt"));
  host.messageAnswers = {kAnswerYes};
  // Yes removes the saved game file and the player's statistics, leaving Tester as the only known
  // profile.
  EXPECT_TRUE(DeleteProfile(core, "Ann"));
  EXPECT_FALSE(fs::exists(games / "Ann.txt"));
  EXPECT_FALSE(host.Store().HasSetting(kStatisticsSection, "Ann-Wins"));
  EXPECT_EQ(KnownProfiles(host.Store(), "Tester"), (std::vector<std::string>{"Tester"}));
}

TEST_F(PlayerRecords, ResettingTheStatisticsAsksFirst) {
  host.Store().SaveSetting(kStatisticsSection, "Tester-Hands", "12");
  players().SaveProfileInfo();
  host.messageAnswers = {kAnswerNo};
  EXPECT_FALSE(ResetStatistics(core));
  EXPECT_EQ(host.messages.back(), "Do you really wish to reset all offline game statistics for Tester?");
  // Answering No leaves the counter at 12.
  EXPECT_EQ(Counters()["Hands"], "12");
  host.messageAnswers = {kAnswerYes};
  EXPECT_TRUE(ResetStatistics(core));
  // Answering Yes removes every Tester counter.
  EXPECT_TRUE(Counters().empty());
  // The identity went too: the player is no longer listed until saved again.
  EXPECT_FALSE(host.Store().HasSetting(kProfileSection, "Tester-Info"));
}

}  // namespace
}  // namespace fh::test
