// The seat register: seat order, names, computer players, the profile and
// the players' reactions to a trick.
#include <gtest/gtest.h>

#include <string>

#include "cards/CardModel.h"
#include "platform/core/SettingsStore.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "SeatFixtures.h"

namespace fh {
namespace {

using test::SeatRegister;
using PlayerTest = test::SeatRegisterWithRules;

// Seats run 0 to 3 clockwise and wrap around; with three players seat 2 is skipped, so seat 1 is
// followed by 3 and seat 3 is preceded by 1.
TEST_F(PlayerTest, TurnsGoClockwiseSkippingNorthInThreePlayerGames) {
  struct Case {
    int seat;
    int next;
    int previous;
  };
  const Case fourPlayers[] = {{0, 1, 3}, {1, 2, 0}, {2, 3, 1}, {3, 0, 2}};
  for (const Case& c : fourPlayers) {
    EXPECT_EQ(players().NextPlayer(c.seat), c.next);
    EXPECT_EQ(players().PreviousPlayer(c.seat), c.previous);
  }
  UseThreePlayers();
  const Case threePlayers[] = {{0, 1, 3}, {1, 3, 0}, {3, 0, 1}};
  for (const Case& c : threePlayers) {
    EXPECT_EQ(players().NextPlayer(c.seat), c.next);
    EXPECT_EQ(players().PreviousPlayer(c.seat), c.previous);
  }
  EXPECT_EQ(players().GetNumPlaying(), 3);
  EXPECT_EQ(players().GetNumPlayersExist(), 3);
  // In a three-player game seat 2 does not exist at all, so only three seats count as playing and
  // existing.
  EXPECT_FALSE(players().DoesPlayerExist(2));
}

TEST_F(PlayerTest, NorthsDealPassesOnWhenNorthSitsOut) {
  // The dealer is set while seat 2 still plays; the switch to three players moves the deal on to
  // seat 3.
  players().SetDealer(2);
  UseThreePlayers();
  EXPECT_EQ(players().GetDealer(), 3);
}

TEST_F(PlayerTest, PartnersOnlyInTeamGames) {
  // A partner sits two seats away, so 1 pairs with 3 and 2 pairs with 0.
  EXPECT_EQ(players().GetPartner(1), 3);
  EXPECT_EQ(players().GetPartner(2), 0);
  UseThreePlayers();
  // Without teams a seat has no partner, and kNone is returned.
  EXPECT_EQ(players().GetPartner(1), kNone);
}

TEST_F(PlayerTest, NotPlayingQueries) {
  // Asking for -1 means "does any seat sit out", which is false while all four play; seat 4 and
  // kNone are out of range and count as not playing.
  EXPECT_FALSE(players().IsNotPlaying(-1));
  EXPECT_TRUE(players().IsNotPlaying(4));
  EXPECT_TRUE(players().IsNotPlaying(kNone));
  players().SetNotPlaying(1, true);
  // Once seat 1 sits out, the "any seat" query reports it.
  EXPECT_TRUE(players().IsNotPlaying(-1));
  EXPECT_TRUE(players().DoesPlayerExist(1));  // with teams every seat exists
}

TEST_F(SeatRegister, NamesLoseEveryAndAndKeepTwelveCharacters) {
  struct Case {
    const char* given;
    const char* stored;
  };
  // "Brand New" is stored as "BrNew"; "Fifteen Letters" keeps its first 12 characters, "Fifteen
  // Lett"; an empty name stays empty.
  const Case cases[] = {{"Brand New", "BrNew"}, {"Fifteen Letters", "Fifteen Lett"}, {"Ann", "Ann"}, {"", ""}};
  for (const Case& c : cases) {
    players().SetName(1, c.given);
    EXPECT_EQ(players().GetName(1), c.stored) << c.given;
  }
  players().SetName(0, "Brand New");
  // SetName leaves seat 0 unchanged, so it still reads "Guest".
  EXPECT_EQ(players().GetName(0), "Guest");
}

TEST_F(SeatRegister, HumansNameIsCutButTheSavedGameUsesTheWholeName) {
  players().SetMyOfflineName("Fifteen Letters");
  EXPECT_EQ(players().GetMyOfflineName(), "Fifteen Lett");
  // The autosave path keeps the full name even though the displayed name is cut to 12 characters.
  const std::string path = players().m_strAutoSaveFn;
  const std::string tail = "SaveGame/Five Hundred/Fifteen Letters.txt";
  // Checking the length first keeps the substr below from starting before the beginning of the
  // path.
  ASSERT_GE(path.size(), tail.size());
  EXPECT_EQ(path.substr(path.size() - tail.size()), tail);
}

TEST_F(SeatRegister, RudeNamesAreReplaced) {
  struct Case {
    const char* given;
    const char* stored;
  };
  // A rude word is replaced wherever it appears in the name and in any letter case, and different
  // words get different replacements.
  const Case cases[] = {{"ShitHead", "Lover"}, {"xFUCKx", "Lover"}, {"Penis", "Cat"}, {"Scunthorpe", "Cat"},
                        {"Sam", "Sam"}};
  for (const Case& c : cases) {
    players().SetMyOfflineName(c.given);
    EXPECT_EQ(players().GetMyOfflineName(), c.stored) << c.given;
  }
}

TEST_F(SeatRegister, SideNamesJoinBothPlayers) {
  players().SetMyOfflineName("Ann");
  players().SetName(2, "Odile");
  players().SetName(1, "Yvette");
  players().SetName(3, "Bettina");
  // Side code 200 joins seats 0 and 2, side 100 joins seats 1 and 3, and -1 names all players.
  EXPECT_EQ(players().GetName(200), "Ann and Odile");
  EXPECT_EQ(players().GetName(100), "Yvette and Bettina");
  EXPECT_EQ(players().GetName(-1), "All players");
}

TEST_F(SeatRegister, SafeNamesKeepLettersDigitsUnderscoreDashAndBlank) {
  // Every other character is dropped, including the apostrophe, "#", "!" and both bytes of the
  // accented letter.
  EXPECT_EQ(clsPlayer::MakeNameSafe("Jo's #1!"), "Jos 1");
  EXPECT_EQ(clsPlayer::MakeNameSafe("a_b-c d\xc3\xa9"), "a_b-c d");
}

TEST_F(SeatRegister, FindingSeatsByName) {
  players().SetName(3, "Bettina");
  EXPECT_EQ(players().FindPlayerPos("Bettina"), 3);
  // FindPlayerPos matches case exactly, while PosFromName ignores case.
  EXPECT_EQ(players().FindPlayerPos("bettina"), kNone);
  EXPECT_EQ(players().PosFromName("bettina"), 3);
}

TEST_F(SeatRegister, DefaultComputerPlayersDependOnTheDifficulty) {
  struct Case {
    int difficulty;
    int west;
    int north;
    int east;
  };
  // Difficulties 0 to 2 give west, north and east styles 3, 4 and 2; difficulties 3 and 4 give 6,
  // 7 and 5.
  const Case cases[] = {{0, 3, 4, 2}, {2, 3, 4, 2}, {3, 6, 7, 5}, {4, 6, 7, 5}};
  for (const Case& c : cases) {
    choices.m_iDifficulty = c.difficulty;
    for (int seat = 1; seat <= 3; ++seat) {
      // Clearing the name and the old style first keeps the previous row's player from coming
      // back, so RestoreAIPlayer falls through to the difficulty's default.
      players().SetName(seat, "");
      players().SetOldStyle(seat, kStyleNone);
      players().RestoreAIPlayer(seat);
    }
    EXPECT_EQ(players().GetStyle(1), c.west);
    EXPECT_EQ(players().GetStyle(2), c.north);
    EXPECT_EQ(players().GetStyle(3), c.east);
    EXPECT_EQ(players().GetName(2), personalities.GetName(c.north));
  }
}

TEST_F(PlayerTest, ComputerPlayerTakesItsPersonalitysIdentity) {
  players().SetName(2, "Jingles");
  // Naming the seat after a personality before restoring it makes that personality's style,
  // picture, home and description the seat's own.
  players().RestoreAIPlayer(2);
  EXPECT_EQ(players().GetStyle(2), 7);
  EXPECT_TRUE(players().IsRobot(2));
  EXPECT_EQ(players().GetFrom(2), "Robotland");
  EXPECT_EQ(players().GetPicture(2), 7);
  EXPECT_EQ(players().GetRating(2), "Professional bot (1500)");
  // At this level the rating title and the skill label differ, while at 500 both are the same.
  EXPECT_EQ(players().GetSkillLabel(2), "Challenger bot (1500)");
  EXPECT_EQ(players().GetInfo(2), "Memory: Card counter\r\nPredictability: Repeatable\r\nAggressiveness: Forceful");

  players().SetName(1, "Mavis");
  players().RestoreAIPlayer(1);
  EXPECT_EQ(players().GetRating(1), "Novice bot (500)");
  EXPECT_EQ(players().GetSkillLabel(1), "Novice bot (500)");
  players().SetName(3, "Hugo");
  players().RestoreAIPlayer(3);
  EXPECT_EQ(players().GetRating(3), "Provisional bot (1000)");
  EXPECT_EQ(players().GetSkillLabel(3), "Apprentice bot (1000)");
}

TEST_F(SeatRegister, ForcedStyleComesFirstAndIsUsedOnce) {
  players().m_iForcedStyle = 5;
  players().SetName(1, "");
  players().RestoreAIPlayer(1);
  EXPECT_EQ(players().GetStyle(1), 5);
  EXPECT_EQ(players().GetName(1), personalities.GetName(5));
  // The forced style is used once and then cleared, so the next restore goes back to the defaults.
  EXPECT_EQ(players().m_iForcedStyle, kNone);
}

TEST_F(SeatRegister, PlacingPlayers) {
  players().SetPosition(0, "Ann");
  EXPECT_EQ(players().GetStyle(0), kStyleHuman);
  EXPECT_EQ(players().GetName(0), "Ann");

  players().SetPosition(1, "");  // nobody named: a default computer player
  EXPECT_EQ(players().GetStyle(1), 3);
  EXPECT_EQ(players().GetName(1), personalities.GetName(3));

  players().SetPosition(1, "Rusty");  // a personality takes the seat
  EXPECT_EQ(players().GetStyle(1), 6);
  // The style that the personality displaced is kept as the old style.
  EXPECT_EQ(players().GetOldStyle(1), 3);

  players().SetPosition(1, "Nobody");  // not a personality: the earlier player returns
  EXPECT_EQ(players().GetStyle(1), 6);
  EXPECT_EQ(players().GetName(1), "Rusty");
}

TEST_F(SeatRegister, TakingOverKeepsTheOldStyle) {
  players().SetName(1, "Hugo");
  players().RestoreAIPlayer(1);
  // Setting a style records the one it replaces, here the personality's style 4.
  players().SetStyle(1, kStyleTakenOver);
  EXPECT_EQ(players().GetOldStyle(1), 4);
  EXPECT_EQ(players().GetStyle(1), kStyleTakenOver);
}

// A picture that was set wins; otherwise the seat's style decides the picture.
TEST_F(SeatRegister, PictureIndexFallsBackToThePersonality) {
  players().SetPosition(0, "Ann");
  EXPECT_EQ(players().GetPicture(0), 7);  // the human's style counts as 7
  players().SetPicture(0, 3);
  EXPECT_EQ(players().GetPicture(0), 3);
  players().SetPicture(0, -1);  // negative indexes are not stored
  EXPECT_EQ(players().GetPicture(0), 3);
  // Seat 3 has had no picture and no personality set, yet reads picture 4.
  EXPECT_EQ(players().GetPicture(3), 4);  // no picture and no personality yet
}

TEST_F(PlayerTest, RatingColoursByFirstWord) {
  struct Case {
    const char* rating;
    int colour;
  };
  // The colour depends only on the first word of the rating: Apprentice and Novice share one
  // colour, Grandmaster gives 0, and Unrated gives the colour a computer gets.
  const Case cases[] = {
      {"Grandmaster (2400)", 0},        {"Master (2200)", Rgb(192, 0, 0)},     {"Expert", Rgb(128, 0, 128)},
      {"Specialist x", Rgb(192, 0, 192)}, {"Professional bot", Rgb(128, 64, 0)}, {"Challenger bot", Rgb(255, 255, 128)},
      {"Apprentice", Rgb(255, 255, 200)}, {"Novice bot (500)", Rgb(255, 255, 200)}, {"Unrated", Rgb(64, 64, 255)},
  };
  players().SetPosition(0, "Ann");
  // Seat 0 is given the human player and its profile is reset before any colour is asked for.
  players().ResetProfileInfo();
  for (const Case& c : cases) EXPECT_EQ(players().GetRatingColor(0, c.rating), c.colour) << c.rating;
  players().SetName(1, "Hugo");
  players().RestoreAIPlayer(1);
  EXPECT_EQ(players().GetRatingColor(1, "Master"), Rgb(64, 64, 255));  // a computer counts as "Robot"
}

TEST_F(PlayerTest, TakenColoursBySeatOrSide) {
  // Side code 200 colours both seats 0 and 2; seat 7 reaches no seat, so seat 3 keeps 0.
  players().SetTakenColor(200, 11);
  players().SetTakenColor(1, 22);
  players().SetTakenColor(7, 33);
  EXPECT_EQ(players().GetTakenColor(0), 11);
  EXPECT_EQ(players().GetTakenColor(2), 11);
  EXPECT_EQ(players().GetTakenColor(1), 22);
  EXPECT_EQ(players().GetTakenColor(3), 0);
}

TEST_F(SeatRegister, NewProfileGetsDefaults) {
  // A name with no saved profile gets the default rating, home, picture and variation.
  players().LoadProfileInfo("Newcomer");
  EXPECT_EQ(players().GetRating(0), "Unrated");
  EXPECT_EQ(players().GetFrom(0), "Somewhere out there");
  EXPECT_EQ(players().GetPicture(0), 7);
  EXPECT_EQ(players().GetProfileVariation(), 200);
  // Only the last three characters of the version are compared.
  EXPECT_EQ(players().GetVersion(0).substr(players().GetVersion(0).size() - 3), " VX");
}

TEST_F(PlayerTest, ProfileRoundTripThroughTheSettings) {
  players().SetMyProfileInfo("Ann", "Hobart", "likes trumps", "Expert (1800)", 5);
  players().SetDescription("Plays on Sundays");
  players().SetProfileVariation(210);
  players().SetSouthPicName("Fenna");
  players().SaveProfileInfo();
  // The seat 0 name is saved under "Player options" and each profile value under the player's name
  // followed by a suffix.
  EXPECT_EQ(store().GetSetting("Player options", "South"), "Ann");
  EXPECT_EQ(store().GetSetting("Profile", "Ann-Picture"), "5");

  // A new register on the same settings and with the fixture's scorecard reads back every saved
  // value; loading with an empty name picks up the saved South name.
  clsPlayer fresh(phase, host.Settings(), host.Folders());
  fresh.UseScorecard(scorecard);
  fresh.LoadProfileInfo("");
  EXPECT_EQ(fresh.GetMyOfflineName(), "Ann");
  EXPECT_EQ(fresh.GetFrom(0), "Hobart");
  EXPECT_EQ(fresh.GetInfo(0), "likes trumps");
  EXPECT_EQ(fresh.GetPicture(0), 5);
  EXPECT_EQ(fresh.GetDescription(), "Plays on Sundays");
  EXPECT_EQ(fresh.GetProfileVariation(), 210);
  EXPECT_EQ(fresh.GetSouthPicName(), "Fenna");
  EXPECT_EQ(fresh.GetRating(0), "Expert (1800)");
}

TEST_F(PlayerTest, UnratedIsNotWrittenToTheProfile) {
  players().SetMyOfflineName("Bo");
  players().ResetProfileInfo();
  players().SaveProfileInfo();
  // The default rating is not written, but the other profile keys still are.
  EXPECT_FALSE(store().HasSetting("Profile", "Bo-Rating"));
  EXPECT_TRUE(store().HasSetting("Profile", "Bo-Picture"));
}

TEST_F(PlayerTest, LoadingCleansStaleProfileValues) {
  store().SaveSetting("Profile", "Cy-Picture", "2");
  store().SaveSetting("Profile", "Cy-Variation", "123");
  store().SaveSetting("Profile", "Cy-Description", "Pinging host...");
  store().SaveSetting("Profile", "Cy-From", "Robotland");
  store().SaveSetting("Profile", "Cy-Rating", "Novice robot");
  // On loading, the variation is reset to 0 and written back to the store, and the description and
  // home are cleared, while the picture is kept and the South picture name falls back to its
  // default.
  players().LoadProfileInfo("Cy");
  EXPECT_EQ(players().GetProfileVariation(), 0);
  EXPECT_EQ(store().GetSetting("Profile", "Cy-Variation"), "0");
  EXPECT_EQ(players().GetDescription(), "");
  EXPECT_EQ(players().GetFrom(0), "");
  EXPECT_EQ(players().GetPicture(0), 2);
  EXPECT_EQ(players().GetSouthPicName(), "Jingles");
}

class TrickReactionTest : public test::SeatRegisterAtATrick {
 protected:
  // South leads; `winner` plays the Ace of Spades, the others low Spades.
  void PlayTrick(int winner) {
    // With Hearts as trumps and no Hearts in the trick, the Spade suit that was led decides, so
    // the Ace of Spades wins.
    contract.m_iTrumpsuit = kHearts;
    contract.m_iJokerSuit = kHearts;
    // Each seat's low Spade is indexed by seat, and the winner's card is swapped for the Ace.
    int low[4] = {CardFromText("4S"), CardFromText("5S"), CardFromText("6S"), CardFromText("7S")};
    low[winner] = CardFromText("AS");
    playfield.SetCards(low[0], low[1], low[2], low[3]);
    // The assert confirms that the winner is who the test meant, before any reaction is checked.
    ASSERT_EQ(playfield.TrickWinner(), winner);
  }
  bool Happy(int seat) const { return phase.m_flgHappy[seat]; }
  // The result is the taunt kind chosen for the seat; -2 means no taunt. Happiness is written into
  // the phase flags read by Happy.
  int React(int seat) { return players().CalcHappyAndTaunt(seat, playfield, contract, deck); }
};

TEST_F(TrickReactionTest, NoTauntAtFrequencyZeroButPlayersStillSmile) {
  players().m_fltTauntFrequency = 0;
  PlayTrick(1);
  // Two hundred reactions show that frequency 0 never taunts, while the winner and the winner's
  // partner still become happy.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(React(1), -2);
  EXPECT_TRUE(Happy(1));
  EXPECT_TRUE(Happy(3));
  EXPECT_FALSE(Happy(0));
  EXPECT_FALSE(Happy(2));
}

TEST_F(TrickReactionTest, TauntKindFollowsWhoWon) {
  players().m_fltTauntFrequency = 0.75;  // a taunt 8 times in 10
  struct Case {
    int seat;
    int winner;
    int kind;
    bool happy;
  };
  // Winning yourself gives taunt kind 3, a partner's win gives kind 1, and an opponent's win gives
  // no taunt and no happiness.
  const Case cases[] = {{1, 1, 3, true}, {1, 3, 1, true}, {1, 0, -2, false}};
  for (const Case& c : cases) {
    PlayTrick(c.winner);
    bool tauntSeen = false;
    // The taunt is random, so 50 reactions must show the expected kind at least once and never any
    // kind other than that kind or -2.
    for (int i = 0; i < 50; ++i) {
      const int kind = React(c.seat);
      ASSERT_TRUE(kind == -2 || kind == c.kind) << kind;
      tauntSeen = tauntSeen || kind == c.kind;
    }
    EXPECT_TRUE(tauntSeen);
    EXPECT_EQ(Happy(c.seat), c.happy);
    // The next seat clockwise is on the other side, so its happiness is the opposite.
    EXPECT_EQ(Happy((c.seat + 1) % 4), !c.happy);
  }
}

TEST_F(TrickReactionTest, CutthroatOpponentsAreNotMadeHappy) {
  UseThreePlayers();
  players().m_fltTauntFrequency = 0;
  PlayTrick(0);
  // With three players there are no partners, so only the winner becomes happy.
  React(0);
  EXPECT_TRUE(Happy(0));
  EXPECT_FALSE(Happy(1));
  EXPECT_FALSE(Happy(3));
}

}  // namespace
}  // namespace fh
