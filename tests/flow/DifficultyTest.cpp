// Difficulty levels: the trio each level seats, the coach, the handicap, the
// question asked first, and the level computed back from the seated players.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ai/Bot.h"
#include "flow/Champion.h"
#include "flow/Difficulty.h"
#include "cards/Deck.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "platform/core/Host.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "support/CoreFixture.h"

namespace fh::test {
namespace {

// A fresh game in its first auction, three-handed when asked.
void StartAuction(Core& fresh, bool cutthroat) {
  // Set3Player comes before SetNotPlayingFlags so the flags are worked out for the three-handed
  // game.
  fresh.CreateAll();
  fresh.engine->m_GameState = GameState::NewHand;
  if (cutthroat) fresh.scorecard->Set3Player(true);
  fresh.player->SetNotPlayingFlags();
}

// Each test starts in an auction with default players in seats 1 to 3 and a reset score.
class Difficulty : public CoreFixture {
 protected:
  Difficulty() {
    engine().m_GameState = GameState::NewHand;
    players().SetNotPlayingFlags();
    // The table a new player meets: the defaults of level 2.
    for (int seat = 1; seat <= 3; ++seat) players().SetPosition(seat, "");
    sc().ResetScore();
  }
  // The three-handed setting is applied before the not-playing flags are refreshed.
  void Cutthroat() {
    sc().Set3Player(true);
    players().SetNotPlayingFlags();
  }
  clsEngine& engine() { return *core.engine; }
  clsTable& table() { return *core.table; }
  clsPlayer& players() { return *core.player; }
  clsScorecard& sc() { return *core.scorecard; }
  clsBot& bot() { return *core.bot; }
  // Names in seat order West, North, East.
  std::string Seated() { return players().GetName(1) + "," + players().GetName(2) + "," + players().GetName(3); }
};

TEST_F(Difficulty, TheDefaultTableIsApprentice) {
  ASSERT_EQ(Seated(), "Yvette,Hugo,Bettina");
  calcDifficulty(core);
  EXPECT_EQ(table().m_iDifficulty, 2);
}

// Every level is tried in both the four-handed and the three-handed game. Level 0 gives a handicap
// of -100 and level 4 gives +100. In the three-handed game level 0 swaps Mavis and Bettina. Each
// case gets its own host and core, so seats from an earlier level cannot carry over.
TEST_F(Difficulty, EachLevelSeatsItsTrio) {
  struct Case {
    int level;
    bool cutthroat;
    const char* seated;  // West, North, East
    int coach;
    int handicap;
  };
  const Case cases[] = {
      {0, false, "Mavis,Bettina,Odile", 4, -100},   {1, false, "Mavis,Bettina,Hugo", 4, 0},
      {2, false, "Yvette,Hugo,Bettina", 4, 0},      {3, false, "Rusty,Jingles,Fenna", 7, 0},
      {4, false, "Jingles,Rusty,Fenna", 6, 100},    {0, true, "Bettina,Mavis,Odile", 4, -100},
      {1, true, "Mavis,Bettina,Hugo", 4, 0},        {2, true, "Yvette,Hugo,Bettina", 4, 0},
      {3, true, "Rusty,Jingles,Fenna", 7, 0},       {4, true, "Jingles,Rusty,Fenna", 6, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.cutthroat ? " cutthroat" : " teams"));
    HeadlessHost freshHost;
    Core fresh(freshHost);
    StartAuction(fresh, c.cutthroat);
    // false means no question is asked, so no answer needs to be queued.
    ASSERT_TRUE(setDifficulty(fresh, c.level, false));
    EXPECT_EQ(fresh.player->GetName(1) + "," + fresh.player->GetName(2) + "," + fresh.player->GetName(3), c.seated);
    EXPECT_EQ(fresh.table->m_iHelpStyle, c.coach);
    EXPECT_EQ(fresh.scorecard->m_iHandicapPoints, c.handicap);
    EXPECT_EQ(fresh.table->m_iDifficulty, c.level);
    // The seated characters play with their own personalities.
    EXPECT_EQ(fresh.bot->GetName(fresh.player->GetStyle(1)), fresh.player->GetName(1));
  }
}

// The Champion plays West, North and East, never South, and coaches only at its own level. Seating
// Mavis in West takes that seat from it and lowers the computed level.
TEST_F(Difficulty, TheChampionLevelSeatsTheFairPlayerAtTheMastersSeats) {
  EXPECT_EQ(DifficultyName(kLevelChampion), "Champion");
  ASSERT_TRUE(setDifficulty(core, kLevelChampion, false));
  EXPECT_EQ(Seated(), "Jingles,Rusty,Fenna");
  EXPECT_EQ(table().m_iDifficulty, kLevelChampion);
  const Champion& champion = engine().TheChampion();
  for (int seat : {kWest, kNorth, kEast}) EXPECT_TRUE(champion.PlaysSeat(seat)) << seat;
  EXPECT_FALSE(champion.PlaysSeat(kSouth));
  EXPECT_TRUE(champion.IsCoach());

  // A new player in one seat plays in its own way, and the level follows.
  SetAIPlayer(core, kWest, "Mavis");
  calcDifficulty(core);
  EXPECT_FALSE(champion.PlaysSeat(kWest));
  EXPECT_NE(table().m_iDifficulty, kLevelChampion);

  // Any other level leaves the Champion out.
  ASSERT_TRUE(setDifficulty(core, kLevelMaster, false));
  EXPECT_EQ(table().m_iDifficulty, kLevelMaster);
  for (int seat : {kWest, kNorth, kEast}) EXPECT_FALSE(champion.PlaysSeat(seat)) << seat;
  EXPECT_FALSE(champion.IsCoach());
}

// With a game end score of 250 the level 4 handicap is 50, not 100. The score of seat 1 starts at
// the handicap while South's stays at 0.
TEST_F(Difficulty, HandicapFollowsTheGameEndScore) {
  sc().m_iGameEndScore = 250;
  ASSERT_TRUE(setDifficulty(core, 4, false));
  EXPECT_EQ(sc().m_iHandicapPoints, 50);
  EXPECT_EQ(table().m_iDifficulty, 4);
  // A game just started begins with the others' handicap on the score.
  EXPECT_EQ(sc().GetScore(1), 50);
  EXPECT_EQ(sc().GetScore(0), 0);
}

// The question names only the players who take part. In the three-handed level 1 game North's
// Bettina sits out, leaving Mavis and Hugo. At level 4 Rusty drops, leaving Jingles and Fenna. A
// Yes is queued so setDifficulty goes ahead.
TEST_F(Difficulty, TheQuestionNamesTheNewPlayers) {
  struct Case {
    int level;
    bool cutthroat;
    const char* question;
  };
  const Case cases[] = {
      {0, false,
       "Change to Mavis, Bettina, and Odile for the easiest level of difficulty?  Others will be handicapped 100 "
       "points to make it a little easier! Proceed to the Beginner level?"},
      {1, true, "Change to Mavis and Hugo for an easy (Novice) level of difficulty?"},
      {2, false, "Change to Yvette, Hugo, and Bettina for an average (Apprentice) level of difficulty?"},
      {3, false,
       "Change to Rusty, Jingles, and Fenna for a challenging level of difficulty?  Players will bid defensively, "
       "finesse, and other strategies that may confuse a recreational player. Proceed to the Challenger level?"},
      {4, true,
       "Change to Jingles and Fenna for the hardest difficulty? Players will bid defensively, finesse, and other "
       "strategies that may confuse a recreational player. Handicapped by 100 for extra challenge! "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    HeadlessHost freshHost;
    Core fresh(freshHost);
    StartAuction(fresh, c.cutthroat);
    freshHost.messageAnswers.push_back(kAnswerYes);
    ASSERT_TRUE(setDifficulty(fresh, c.level, true));
    ASSERT_EQ(freshHost.messages.size(), 1u);
    EXPECT_EQ(freshHost.messages[0], c.question);
  }
}

// Declining returns false and leaves seats, coach, handicap and the customized skill as they were.
// It also sets no rebid.
TEST_F(Difficulty, DecliningChangesNothing) {
  bot().SetSkill(3, 2);  // Yvette customized
  host.messageAnswers.push_back(kAnswerNo);
  EXPECT_FALSE(setDifficulty(core, 4, true));
  EXPECT_EQ(Seated(), "Yvette,Hugo,Bettina");
  EXPECT_EQ(table().m_iHelpStyle, 4);
  EXPECT_EQ(sc().m_iHandicapPoints, 0);
  EXPECT_EQ(bot().GetSkill(3), 2);
  EXPECT_FALSE(engine().m_flgRebidHand);
}

// A change during a live auction makes the hand be bid again. This does not happen at start-up, or
// in the auction while a tutorial step is set.
TEST_F(Difficulty, ChangingPlayersMidHandBidsTheHandAgain) {
  ASSERT_TRUE(setDifficulty(core, 3, false));
  EXPECT_TRUE(engine().m_flgRebidHand);

  // Not during start-up, nor in the tutorial.
  for (GameState state : {GameState::Startup, GameState::NewHand}) {
    HeadlessHost freshHost;
    Core fresh(freshHost);
    fresh.CreateAll();
    fresh.engine->m_GameState = state;
    fresh.engine->m_iTutorialStep = state == GameState::Startup ? 0 : 3;
    ASSERT_TRUE(setDifficulty(fresh, 1, false));
    EXPECT_FALSE(fresh.engine->m_flgRebidHand) << state;
  }
}

// The custom name of person 3 survives, while Rusty's skill is reset from 0 to 2.
TEST_F(Difficulty, LevelsKeepCustomNamesButResetTheirLevels) {
  bot().SetName(3, "Yolanda");
  bot().SetSkill(6, 0);  // Rusty
  bot().GetAvailableBotNames(true);
  ASSERT_TRUE(setDifficulty(core, 3, false));
  EXPECT_EQ(bot().GetName(3), "Yolanda");
  EXPECT_EQ(bot().GetSkill(6), 2);
  EXPECT_EQ(table().m_iDifficulty, 3);
}

// Across 20 seeds, the random level seats three different known characters. It asks nothing even
// when asking is on, keeps help style 6 and clears the handicap to 0.
TEST_F(Difficulty, RandomPlayersAreThreeDifferentCharacters) {
  table().m_iHelpStyle = 6;
  sc().m_iHandicapPoints = 100;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    core.deck->SeedGeneralRandom(seed);
    ASSERT_TRUE(setDifficulty(core, kLevelRandom, true));
    const std::set<std::string> names{players().GetName(1), players().GetName(2), players().GetName(3)};
    EXPECT_EQ(names.size(), 3u) << Seated();
    for (int seat = 1; seat <= 3; ++seat) EXPECT_NE(bot().FindPerson(players().GetName(seat)), kNone) << Seated();
  }
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(table().m_iHelpStyle, 6);
  EXPECT_EQ(sc().m_iHandicapPoints, 0);
}

// The waiting prompt is rewritten with West's new name, Yvette becoming Jingles at level 4.
TEST_F(Difficulty, ThePromptNamesTheNewOpponent) {
  table().SetStatusPrompt("Waiting for Yvette to bid...");
  ASSERT_TRUE(setDifficulty(core, 4, false));
  EXPECT_EQ(table().GetStatusPrompt(), "Waiting for Jingles to bid...");
}

// The sums in the comments start from 2.25 and drop their fraction, so 4.5 gives 4, 1.75 gives 1
// and 3.0 gives 3. A handicap of -100 takes one level off, but the result never goes below 0.
TEST_F(Difficulty, LevelFromWhoeverIsSeated) {
  struct Case {
    const char* west;
    const char* north;
    const char* east;
    bool cutthroat;
    int handicap;
    int level;
  };
  const Case cases[] = {
      {"Jingles", "Rusty", "Fenna", false, 0, 3},     // 2.25 + 0.5 - 0.5 + 0.75 = 3.0
      {"Fenna", "Mavis", "Fenna", false, 0, 4},       // 2.25 + 0.75 + 0.75 + 0.75 = 4.5
      {"Mavis", "Hugo", "Odile", false, 0, 1},        // 2.25 - 0.75 - 0.5 = 1.0
      {"Mavis", "Hugo", "Odile", false, -100, 0},     // the handicap takes a level off
      {"Hugo", "Jingles", "Hugo", false, 0, 1},       // an expert partner makes it easier: 1.75
      {"Fenna", "Hugo", "Hugo", false, 0, 3},         // 3.0 counts as Challenger
      {"Fenna", "Hugo", "Rusty", true, 0, 3},         // Cutthroat: 2.25 + 0.5 + 0.5 = 3.25
      {"Jingles", "Jingles", "Mavis", true, 0, 1},    // North sits out: 2.25 + 0.25 - 0.75
      {"Odile", "Hugo", "Odile", false, 0, 1},        // 1.25
      {"Mavis", "Hugo", "Mavis", false, -100, 0},     // never below Beginner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.west) + "," + c.north + "," + c.east);
    HeadlessHost freshHost;
    Core fresh(freshHost);
    StartAuction(fresh, c.cutthroat);
    fresh.player->SetPosition(1, c.west);
    fresh.player->SetPosition(2, c.north);
    fresh.player->SetPosition(3, c.east);
    fresh.scorecard->m_iHandicapPoints = c.handicap;
    calcDifficulty(fresh);
    EXPECT_EQ(fresh.table->m_iDifficulty, c.level);
  }
}

// A seat taken over still counts as its former player, so the level stays 4. Seating Mavis there
// keeps the seat taken over and records 0 as the style that comes back.
TEST_F(Difficulty, ASeatTakenOverCountsWithItsFormerPlayer) {
  ASSERT_TRUE(setDifficulty(core, 4, false));
  players().SetStyle(1, kStyleTakenOver);
  calcDifficulty(core);
  EXPECT_EQ(table().m_iDifficulty, 4);
  // Seating a character there keeps the seat taken over and records him as
  // the one who comes back.
  SetAIPlayer(core, 1, "Mavis");
  EXPECT_EQ(players().GetStyle(1), kStyleTakenOver);
  EXPECT_EQ(players().GetOldStyle(1), 0);
}

// Game over always counts as just started. Otherwise only round 1 counts, with South's score at 0,
// 100 or -100; a score of 40 does not count.
TEST_F(Difficulty, JustStarted) {
  struct Case {
    GameState state;
    int southScore;
    int round;
    bool expected;
  };
  const Case cases[] = {
      {GameState::GameOver, 320, 5, true},  {GameState::NewHand, 0, 1, true},     {GameState::NewTrick, 0, 1, true},
      {GameState::NewTrick, 0, 2, false},   {GameState::NewHand, 100, 1, true},   {GameState::NewHand, -100, 1, true},
      {GameState::NewTrick, 100, 3, false}, {GameState::NewHand, 40, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(GameStateName(c.state)) + " " + std::to_string(c.southScore) + " round " + std::to_string(c.round));
    engine().m_GameState = c.state;
    sc().SetScoreHidden(0, c.southScore);
    core.playfield->ClearHand();
    while (core.playfield->GetRound() < c.round) core.playfield->TrickTaken(0, 0);
    // Each TrickTaken moves the playfield one round on until the case's round is reached.
    EXPECT_EQ(JustStarted(core), c.expected);
  }
}

}  // namespace
}  // namespace fh::test
