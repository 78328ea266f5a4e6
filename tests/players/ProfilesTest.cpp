// The profiles in the settings store: the rating titles, the known players,
// the checks of a new name, deleting a profile and the statistics table.
#include <gtest/gtest.h>

#include "platform/core/MemorySettingsStore.h"
#include "players/PlayerStatistics.h"
#include "players/Profiles.h"
#include "players/RatingTitle.h"

namespace fh::test {
namespace {

TEST(RatingTitle, FollowsTheGamesAndTheShareWonAtEachBound) {
  struct Case {
    int wins, losses;
    const char* title;
  };
  // Near the top: 290 wins in 320 games is over 90 % and gives World Champion; 288 in 320 is
  // exactly 90 %; 271 in 300 meets both bounds; 262 in 290 is over 90 % but fewer than 300 games.
  const Case cases[] = {
      {0, 0, "First-timer"},
      {1, 2, "Rookie"},
      {2, 1, "Beginner's luck"},
      {2, 2, "Beginner's luck"},  // half the games is luck enough
      {0, 4, "Rookie"},
      {4, 1, "Apprentice 1st Class"},
      {3, 2, "Apprentice 3rd Class"},
      {2, 3, "Apprentice Learning"},
      {14, 6, "Challenger 2nd Class"},
      {10, 10, "Challenger Improving"},
      {30, 20, "Master 3rd Class"},
      {49, 50, "Master Learning"},
      {80, 20, "Champion 1st Class"},
      {119, 80, "Champion Improving"},
      {140, 60, "Grandmaster 2nd Class"},
      {290, 30, "World Champion"},
      {288, 32, "Grandmaster 1st Class"},  // exactly 90 % is not more than 90 %
      {271, 29, "World Champion"},
      {262, 28, "Grandmaster 1st Class"},  // more than 90 %, but fewer than 300 games
  };
  for (const Case& c : cases) EXPECT_EQ(RatingTitle(c.wins, c.losses), c.title) << c.wins << "/" << c.losses;
}

class ProfileStore : public ::testing::Test {
 protected:
  // A profile as the seat register saves it.
  void Known(const std::string& name) {
    // All six identity keys are written, and "-Info" is the key whose presence makes a name count
    // as a known profile.
    for (const char* suffix : {"-From", "-Picture", "-Info", "-Description", "-Variation", "-PicName"})
      store.SaveSetting(kProfileSection, name + suffix, "x");
  }
  void Count(const std::string& key, int value) {
    // Counters are stored as decimal text in the statistics section.
    store.SaveSetting(kStatisticsSection, key, std::to_string(value));
  }
  MemorySettingsStore store;
};

TEST_F(ProfileStore, KnownProfilesAreThoseWithInfoAndTheCurrentPlayerComesFirst) {
  Known("Ann");
  Known("Bo");
  Known("Cy");
  store.SaveSetting(kProfileSection, "Dee-Rating", "Expert");  // no "-Info": not a profile
  // The current player always comes first, even without a saved profile; the other profiles follow
  // in alphabetical order.
  EXPECT_EQ(KnownProfiles(store, "Bo"), (std::vector<std::string>{"Bo", "Ann", "Cy"}));
  EXPECT_EQ(KnownProfiles(store, "Zed"), (std::vector<std::string>{"Zed", "Ann", "Bo", "Cy"}));
}

TEST_F(ProfileStore, DeletingAProfileTakesItsIdentityAndCountersButKeepsOtherTallies) {
  Known("Ann");
  Known("Bo");
  for (const char* suffix : {"-Wins", "-Losses", "-Hands", "-GamesPlayed", "-IMade", "-TEuchred", "-WonTo3"})
    Count(std::string("Ann") + suffix, 4);
  Count("Ann-WonTo6", 2);
  Count("Ann-LostTo1", 1);
  store.SaveSetting(kProfileSection, "Ann-Rating", "Expert");
  // The name is trimmed of surrounding blanks before its keys are deleted.
  DeleteProfileKeys(store, " Ann ");
  EXPECT_EQ(KnownProfiles(store, "Bo"), (std::vector<std::string>{"Bo"}));
  for (const char* suffix : {"-Wins", "-Losses", "-Hands", "-GamesPlayed", "-IMade", "-TEuchred", "-WonTo3"})
    EXPECT_FALSE(store.HasSetting(kStatisticsSection, std::string("Ann") + suffix)) << suffix;
  EXPECT_EQ(store.GetSetting(kStatisticsSection, "Ann-WonTo6"), "2");
  EXPECT_EQ(store.GetSetting(kStatisticsSection, "Ann-LostTo1"), "1");
  EXPECT_EQ(store.GetSetting(kProfileSection, "Ann-Rating"), "Expert");
  EXPECT_TRUE(store.HasSetting(kProfileSection, "Bo-Info"));

  // The player's second profile goes with it; an empty name touches nothing.
  Known("Cy");
  Known("Cy[1]");
  store.SaveSetting(kProfileSection, "Cy[1]-Rating", "Novice");
  // An empty name deletes nothing.
  DeleteProfileKeys(store, "");
  EXPECT_TRUE(store.HasSetting(kProfileSection, "Cy-Info"));
  // Deleting a name also removes its bracketed second profile.
  DeleteProfileKeys(store, "Cy");
  EXPECT_FALSE(store.HasSetting(kProfileSection, "Cy-Info"));
  EXPECT_FALSE(store.HasSetting(kProfileSection, "Cy[1]-Info"));
}

TEST_F(ProfileStore, ANameThatCannotBeAProfilesIsRefusedWithAReason) {
  Known("Ann");
  struct Case {
    const char* name;
    const char* refusalStart;  // "" when the name is taken
  };
  const Case cases[] = {
      {"Bo", ""},
      {"Ann", ""},
      {"Mary-Jo Lee", ""},
      {"", "Please enter your player name"},
      {"12Ann", kNameStartsWithDigit},
      {"Bartholomewsy", "Sorry, a player name can have at most 12"},
      {"a/b", "Sorry, a player name can only hold"},
      {"..", "Sorry, a player name can only hold"},
      {"Jo's", "Sorry, a player name can only hold"},
      {"Zoë", "Sorry, a player name can only hold"},
      {"ANN", "Sorry, the name ANN differs from the player Ann"},
      {"cURRENT", "Sorry, the name cURRENT differs from the player Current"},
  };
  for (const Case& c : cases) {
    // An empty result means the name is accepted. Refusals are checked only by how their message
    // starts, so the rest of the wording can change.
    const std::string refusal = ProfileNameRefusal(store, "Current", c.name);
    if (*c.refusalStart == '\0')
      EXPECT_EQ(refusal, "") << c.name;
    else
      EXPECT_EQ(refusal.rfind(c.refusalStart, 0), 0u) << c.name << ": " << refusal;
  }
}

TEST(ProfileName, TypedNamesLoseTheMarksOfOtherProgramsAndUnderscores) {
  // Underscores become blanks, a trailing "Monitor" and the surrounding blanks are dropped, and
  // quotes along with the backtick-wrapped part are removed.
  EXPECT_EQ(CleanProfileName("Ann_Lee"), "Ann Lee");
  EXPECT_EQ(CleanProfileName("  Bo Monitor "), "Bo");
  EXPECT_EQ(CleanProfileName("\"Cy`i`\""), "Cy");
}

TEST_F(ProfileStore, StatisticsShowPercentsOfTheHandsOrValues) {
  Known("Ann");
  for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{
           {"-Wins", 3}, {"-Losses", 1}, {"-Hands", 8}, {"-GoAlone", 1}, {"-IMarched", 2}, {"-IMade", 3},
           {"-IEuchred", 1}, {"-TMarched", 0}, {"-TMade", 1}, {"-TEuchred", 2}})
    Count("Ann" + key, value);
  // Percent mode shows wins as a share of games, 3 of 4 giving "75% of 4". Rows 3 to 9 are shares
  // of the 8 hands, rounded to whole percents: 1 gives 13 %, 3 gives 38 %. The bid name passed in
  // appears in row 3's label.
  const StatisticsTable percents = BuildStatisticsTable(store, "Ann", "Nullo", StatisticsMode::Percents);
  EXPECT_EQ(percents.labels[3], "Bid Nullo");
  EXPECT_EQ(percents.labels[10], "Rating:");
  const std::array<std::string, StatisticsTable::kRows> percentCells{
      "Ann", "75% of 4", "8", "13%", "25%", "38%", "13%", "0%", "13%", "25%", "Beginner's luck"};
  EXPECT_EQ(percents.columns[0].cells, percentCells);

  // Values mode shows each count against its total in place of a percent.
  const StatisticsTable values = BuildStatisticsTable(store, "Ann", "Misere", StatisticsMode::Values);
  const std::array<std::string, StatisticsTable::kRows> valueCells{
      "Ann", "3 of 4", "8", "1 of 8", "2 of 8", "3 of 8", "1 of 8", "0 of 8", "1 of 8", "2 of 8", "Beginner's luck"};
  EXPECT_EQ(values.columns[0].cells, valueCells);
}

TEST_F(ProfileStore, ANewPlayerShowsZeroPercentNotADivisionByZero) {
  // With no games and no hands every share reads 0 % instead of dividing by zero, and the title is
  // the one for no games.
  const StatisticsTable table = BuildStatisticsTable(store, "Newbie", "Misere", StatisticsMode::Percents);
  EXPECT_EQ(table.columns[0].cells[1], "0% of 0");
  for (int row = 3; row < 10; ++row) EXPECT_EQ(table.columns[0].cells[row], "0%") << row;
  EXPECT_EQ(table.columns[0].cells[10], "First-timer");
}

TEST_F(ProfileStore, OtherPlayersWhoPlayedFillTheColumnsUpToThree) {
  for (const char* name : {"Ann", "Bo", "Cy", "Dee", "Eve"}) Known(name);
  Count("Ann-Hands", 5);
  Count("Cy-Hands", 2);
  // A damaged value reads as no hands at all.
  store.SaveSetting(kStatisticsSection, "Dee-Hands", "lots");
  const StatisticsTable few = BuildStatisticsTable(store, "Bo", "Misere", StatisticsMode::Values);
  EXPECT_EQ(few.columns[0].cells[0], "Bo");
  EXPECT_EQ(few.columns[1].cells[0], "Ann");
  EXPECT_EQ(few.columns[2].cells[0], "Cy");
  EXPECT_FALSE(few.columns[3].shown);
  EXPECT_EQ(few.columns[3].cells[0], "<none>");
  EXPECT_EQ(few.columns[3].cells[2], "");

  Count("Dee-Hands", 1);
  Count("Eve-Hands", 1);
  // Once more players have hands, they fill the columns up to three others; the first three in
  // alphabetical order are taken, so Eve is left out.
  const StatisticsTable full = BuildStatisticsTable(store, "Bo", "Misere", StatisticsMode::Values);
  EXPECT_EQ(full.columns[3].cells[0], "Dee");
  EXPECT_TRUE(full.columns[3].shown);
}

}  // namespace
}  // namespace fh::test
