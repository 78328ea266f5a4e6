// Who sits where through the seat keys N, W and E, and the personalities the
// player edits: what an entry seats and sets, what reading gives, that a
// reset of the options leaves the player's names and levels alone, and that
// an edited level is what the computer player decides with in the next game.
#include <gtest/gtest.h>

#include <string>

#include "ai/AIShared.h"
#include "ai/Bot.h"
#include "flow/Engine.h"
#include "flow/PersonalityEdits.h"
#include "flow/SeatKeys.h"
#include "flow/Table.h"
#include "options/Opts.h"
#include "platform/core/SettingsStore.h"
#include "players/Player.h"
#include "support/CoreFixture.h"

namespace fh::test {
namespace {

struct Levels {
  int skill, memory, predict, aggress;
  bool operator==(const Levels&) const = default;
};

// A game as the program starts one: the stored personalities, the default
// options, the computer seats placed.
void StartLikeTheProgram(Core& core) {
  core.CreateAll();
  core.engine->m_GameState = GameState::Startup;
  core.bot->LoadPersonalities();
  core.opts->ResetOptions("");
  for (int seat = kWest; seat <= kEast; ++seat) core.player->SetPosition(seat, "");
  core.engine->m_GameState = GameState::NewHand;
}

class SeatKeys : public CoreFixture {
 protected:
  SeatKeys() { StartLikeTheProgram(core); }
  clsOpts& opts() { return *core.opts; }
  clsPlayer& players() { return *core.player; }
  clsBot& bot() { return *core.bot; }
  Levels LevelsOf(const clsBot& b, int pers) {
    return {b.GetSkill(pers), b.GetMemory(pers), b.GetPredict(pers), b.GetAggress(pers)};
  }
  // What the computer player at a seat decides with.
  int SkillAt(Core& c, int seat) { return c.aiShared->GetSkill(c.aiShared->GetPers(seat)); }
};

TEST_F(SeatKeys, TheDefaultSeatsReadBackAsTheirRosterEntries) {
  EXPECT_EQ(opts().GetOptsString(opts().GetPlayerOpts(), false),
            "N:Hugo-4(S1M2P2A1),W:Yvette-3(S1M1P0A2),E:Bettina-2(S1M2P1A0),");
}

TEST_F(SeatKeys, AnEntrySeatsItsPlayerWithItsPersonality) {
  struct Case {
    const char* entry;
    int seat;
    const char* name;
    int style;
  };
  const Case cases[] = {
      {"N:Jingles-7(S2M2P2A2)", kNorth, "Jingles", 7},
      {"W:Mavis-0", kWest, "Mavis", 0},
      {"E:5(", kEast, "Fenna", 5},
      // A name that is no personality's plays with the number given.
      {"N:Clara-6(S2M1P1A1)", kNorth, "Clara", 6},
      // A name with a dash keeps it: the number follows the last one.
      {"W:Mary-Jo-1(S0M2P2A1)", kWest, "Mary-Jo", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    opts().SetOptsString(c.entry);
    EXPECT_EQ(players().GetName(c.seat), c.name);
    EXPECT_EQ(players().GetStyle(c.seat), c.style);
  }
}

TEST_F(SeatKeys, LevelsInAnEntryGoToThePersonalityAndMarkItCustomized) {
  opts().SetOptsString("N:Hugo-4(S1M2P2A1)");
  EXPECT_FALSE(core.table->m_flgCustomized) << "the levels Hugo has already";
  opts().SetOptsString("N:Hugo-4(S2M0P1A2)");
  EXPECT_EQ(LevelsOf(bot(), 4), (Levels{2, 0, 1, 2}));
  EXPECT_TRUE(core.table->m_flgCustomized);
  EXPECT_EQ(opts().GetOpt("N"), "Hugo-4(S2M0P1A2)");
  // An entry without levels, or an unranked one, leaves them.
  opts().SetOptsString("N:Hugo-4,W:Yvette-N (unranked)");
  EXPECT_EQ(LevelsOf(bot(), 4), (Levels{2, 0, 1, 2}));
  EXPECT_EQ(LevelsOf(bot(), 3), (Levels{1, 1, 0, 2}));
}

TEST_F(SeatKeys, AStringReadBackSeatsTheSamePlayersOnAnotherTable) {
  opts().SetOptsString("N:Rusty-6(S2M2P0A0),W:Odile-1(S0M2P2A1),E:Jingles-7(S2M2P2A2)");
  const std::string roster = opts().GetOptsString(opts().GetPlayerOpts(), false);
  HeadlessHost otherHost;
  Core other(otherHost);
  StartLikeTheProgram(other);
  other.opts->SetOptsString(roster);
  for (int seat = kWest; seat <= kEast; ++seat) {
    SCOPED_TRACE(seat);
    EXPECT_EQ(other.player->GetName(seat), players().GetName(seat));
    EXPECT_EQ(other.player->GetStyle(seat), players().GetStyle(seat));
  }
  EXPECT_EQ(LevelsOf(*other.bot, 6), (Levels{2, 2, 0, 0}));
  EXPECT_EQ(other.opts->GetOptsString(other.opts->GetPlayerOpts(), false), roster);
}

TEST_F(SeatKeys, ApplyingTheSeatedPlayerAgainAsksForNoNewHand) {
  core.engine->m_flgRebidHand = false;
  opts().SetOptsString("N:Hugo-4(S1M2P2A1),W:Yvette-3,E:2(");
  EXPECT_FALSE(core.engine->m_flgRebidHand);
  opts().SetOptsString("N:Rusty-6");
  EXPECT_TRUE(core.engine->m_flgRebidHand);
}

// ---------------------------------------------------------------- edited personalities

class EditedPersonality : public SeatKeys {
 protected:
  // The editor's OK for North with every level given.
  std::string Edit(const std::string& typed, Levels levels) {
    PersonalityEdit edit;
    edit.seat = kNorth;
    edit.typedName = typed;
    edit.levels = {levels.skill, levels.memory, levels.predict, levels.aggress};
    return SavePersonalityEdit(core, edit);
  }
  // The next run of the program on the same settings.
  void NextRun(HeadlessHost& nextHost, Core& next) {
    nextHost.Store() = host.Store();
    StartLikeTheProgram(next);
  }
};

TEST_F(EditedPersonality, TheResetAtTheNextStartKeepsEditedLevels) {
  EXPECT_EQ(Edit("Hugo", {0, 0, 0, 0}),
            "Hugo's name, picture, and play personality have been saved for future games.");
  EXPECT_EQ(SkillAt(core, kNorth), 0);
  HeadlessHost nextHost;
  Core next(nextHost);
  NextRun(nextHost, next);
  EXPECT_EQ(next.player->GetName(kNorth), "Hugo");
  EXPECT_EQ(LevelsOf(*next.bot, 4), (Levels{0, 0, 0, 0}));
  EXPECT_EQ(SkillAt(next, kNorth), 0);
  EXPECT_EQ(next.opts->GetOpt("N"), "Hugo-4(S0M0P0A0)");
}

TEST_F(EditedPersonality, ARenamedPersonalityKeepsItsNameAtItsSeats) {
  EXPECT_EQ(Edit(" Big Al Ray ", {2, 2, 2, 2}),
            "Big_Al_Ray's name, picture, and play personality have been saved for future games.");
  EXPECT_EQ(bot().GetName(4), "Big_Al_Ray");
  EXPECT_EQ(players().GetName(kNorth), "Big_Al_Ray");
  EXPECT_EQ(SkillAt(core, kNorth), 2);
  HeadlessHost nextHost;
  Core next(nextHost);
  NextRun(nextHost, next);
  EXPECT_EQ(next.player->GetName(kNorth), "Big_Al_Ray");
  EXPECT_EQ(next.player->GetStyle(kNorth), 4);
  EXPECT_EQ(SkillAt(next, kNorth), 2);
}

TEST_F(EditedPersonality, ACharacterUnderAnotherNameChangesOnlyTheLevels) {
  opts().SetOptsString("N:Clara-4");
  EXPECT_FALSE(CanRenamePersonality(core, kNorth));
  EXPECT_EQ(Edit("Bob", {0, 1, 2, 0}),
            "Clara and Hugo's name, picture, and play personality have been saved for future games.");
  EXPECT_EQ(bot().GetName(4), "Hugo");
  EXPECT_EQ(players().GetName(kNorth), "Clara");
  EXPECT_EQ(LevelsOf(bot(), 4), (Levels{0, 1, 2, 0}));
}

TEST_F(EditedPersonality, ResetGivesBackTheDefaultNameAndLevels) {
  Edit("Bertie", {0, 0, 0, 0});
  EXPECT_TRUE(ResetEditedPersonality(core, 4));
  EXPECT_EQ(bot().GetName(4), "Hugo");
  EXPECT_EQ(LevelsOf(bot(), 4), (Levels{1, 2, 2, 1}));
  EXPECT_FALSE(ResetEditedPersonality(core, clsBot::kCustom));
}

TEST_F(EditedPersonality, ResettingTheStylesPutsBackPersonalitiesOpponentsAndCoach) {
  Edit("Bertie", {0, 0, 0, 0});
  opts().SetOptsString("W:Rusty-6,E:Clara-5");
  core.table->m_iHelpStyle = 7;
  ResetStyles(core);
  EXPECT_EQ(bot().GetName(4), "Hugo");
  EXPECT_EQ(LevelsOf(bot(), 4), (Levels{1, 2, 2, 1}));
  EXPECT_EQ(players().GetName(kWest), "Yvette");
  EXPECT_EQ(players().GetName(kNorth), "Hugo");
  EXPECT_EQ(players().GetName(kEast), "Bettina");
  EXPECT_EQ(core.table->m_iHelpStyle, 4);
  // Stored: the next start reads the defaults back.
  HeadlessHost nextHost;
  Core next(nextHost);
  NextRun(nextHost, next);
  EXPECT_EQ(next.bot->GetName(4), "Hugo");
  EXPECT_EQ(LevelsOf(*next.bot, 4), (Levels{1, 2, 2, 1}));
}

TEST_F(EditedPersonality, TypedNamesBecomePersonalityNames) {
  struct Case {
    const char* typed;
    const char* name;
  };
  for (const Case& c : {Case{"  Bob  ", "Bob"}, Case{"Ann Lee Ray", "Ann_Lee_Ra"}, Case{"a b c d", "a_b_c d"},
                        Case{"Bartholomew", "Bartholome"}}) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(PersonalityNameFrom(c.typed), c.name);
  }
}

}  // namespace
}  // namespace fh::test
