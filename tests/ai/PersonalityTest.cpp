// The eight personalities: defaults, the roster text, who plays a seat,
// storage in the settings store, and the names a skin adds.
#include <gtest/gtest.h>

#include <fstream>

#include "AIFixture.h"
#include "platform/core/Host.h"
#include "platform/core/SettingsStore.h"
#include "support/ScratchHome.h"

namespace fh::test {
namespace {

// Checks the eight built-in computer personalities through the fixture's bot, shared and players
// helpers. It covers their default levels and roster text, which personality decides for a seat,
// how a skin's name list maps characters to positions, and how customised levels are saved to and
// read back from the settings store. Tests that save settings set an offline player name first,
// because the stored keys begin with that name.
class Personalities : public AIFixture {};

// Each row is checked at indexes 0 to 7. Indexes outside that range give fallback answers: 8 reads
// as the custom entry, a negative index reads as unknown, and skill at 9 is 0.
TEST_F(Personalities, DefaultsAndRosterText) {
  struct Row {
    const char* name;
    int skill, memory, predict, aggress;
  };
  const Row defaults[] = {{"Mavis", 0, 0, 0, 2},  {"Odile", 0, 2, 2, 1},  {"Bettina", 1, 2, 1, 0},
                          {"Yvette", 1, 1, 0, 2}, {"Hugo", 1, 2, 2, 1},   {"Fenna", 2, 2, 1, 0},
                          {"Rusty", 2, 1, 1, 1},  {"Jingles", 2, 2, 2, 2}};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bot().GetName(i), defaults[i].name);
    EXPECT_EQ(bot().GetOriginalName(i), defaults[i].name);
    EXPECT_EQ(bot().GetSkill(i), defaults[i].skill);
    EXPECT_EQ(bot().GetMemory(i), defaults[i].memory);
    EXPECT_EQ(bot().GetPredict(i), defaults[i].predict);
    EXPECT_EQ(bot().GetAggress(i), defaults[i].aggress);
  }
  // Levels print in the order skill, memory, predict, aggress, so index 4's row {1,2,2,1} gives
  // S1,M2,P2,A1. The false flag puts the name in front, and a negative index prints the unranked
  // text.
  EXPECT_EQ(bot().DumpStats(4, true), "4(S1,M2,P2,A1)");
  EXPECT_EQ(bot().DumpStats(4, false), "Hugo 4(S1,M2,P2,A1)");
  EXPECT_EQ(bot().DumpStats(-4, true), "N (unranked)");
  EXPECT_EQ(bot().GetName(8), "Custom");
  EXPECT_EQ(bot().GetName(-3), "Unknown");
  EXPECT_EQ(bot().GetSkill(9), 0);
  EXPECT_EQ(bot().GetCurrentBotNames(), "Mavis,Odile,Bettina,Yvette,Hugo,Fenna,Rusty,Jingles,");
  // Renaming a single entry is enough to mark the roster as customised.
  EXPECT_FALSE(bot().AreBotsCustomized());
  bot().SetName(2, "Bea");
  EXPECT_TRUE(bot().AreBotsCustomized());
}

// Seat 0 starts with personality 4. Once the help style is set, that style is its personality, so
// style 7 gives skill 2, from the last row of the defaults.
TEST_F(Personalities, TheHumanSeatDecidesWithTheCoach) {
  EXPECT_EQ(bot().GetPers(0), 4);
  core.table->m_iHelpStyle = 7;
  EXPECT_EQ(shared().GetPers(0), 7);
  EXPECT_EQ(shared().GetSkill(shared().GetPers(0)), 2);
  // Even a human who calls himself after a character gets the coach.
  players().SetMyOfflineName("Mavis");
  EXPECT_EQ(bot().GetPers(0), 7);

  // Other seats take the personality whose name they carry. A name missing from the roster falls
  // back to 7, and FindPerson answers -2 for it and for an empty name.
  players().SetName(1, "Fenna");
  EXPECT_EQ(bot().GetPers(1), 5);
  players().SetName(2, "Stranger");
  EXPECT_EQ(bot().GetPers(2), 7);
  EXPECT_EQ(bot().FindPerson("Stranger"), -2);
  EXPECT_EQ(bot().FindPerson(""), -2);
}

// The skin file lists eight names by position, so the name under Name5 takes the levels of
// position 5. GetAvailableBotNames(true) rereads the names, which is why it follows each change of
// the current skin.
TEST_F(Personalities, ASkinCharacterPlaysWithTheLevelsOfItsPosition) {
  host.MutableFolders().installFolder = FreshFolder("skinned");
  const auto skinFolder = host.Folders().CommonFilesFolder() / "Skins" / "Pirates";
  std::filesystem::create_directories(skinFolder);
  std::ofstream(skinFolder / "Pers.txt") << "Name0=Anne\nName1=Jack\nName2=Mary\nName3=Ned\nName4=Kidd\n"
                                            "Name5=Blackbeard\nName6=Flint\nName7=Silver\n";
  host.Settings().SaveSetting("Skin", "Current", "Pirates");
  bot().GetAvailableBotNames(true);

  EXPECT_EQ(bot().FindPerson("Blackbeard"), 5);  // position 13 of the list
  EXPECT_EQ(bot().GetSkinnedName(5), "Blackbeard");
  // Under both flag values the built-in name counts as default and the skin's name does not.
  EXPECT_FALSE(bot().IsDefaultBot("Blackbeard", false));
  EXPECT_TRUE(bot().IsDefaultBot("Fenna", false));
  EXPECT_TRUE(bot().IsDefaultBot("Fenna", true));
  EXPECT_FALSE(bot().IsDefaultBot("Blackbeard", true));
  players().SetName(3, "Blackbeard");
  EXPECT_EQ(shared().GetSkill(shared().GetPers(3)), 2);

  // With the skin switched off and the names reread, the skin's name is no longer found and
  // position 5 shows the built-in name again.
  host.Settings().SaveSetting("Skin", "Current", "<none>");
  bot().GetAvailableBotNames(true);
  EXPECT_EQ(bot().FindPerson("Blackbeard"), -2);
  EXPECT_EQ(bot().GetSkinnedName(5), "Fenna");
}

// Saving writes the Customized flag as -1 and each custom field under the offline name, a dash,
// the field and the index, such as Ann-Name3.
TEST_F(Personalities, CustomizedPersonalitiesSurviveARestart) {
  players().SetMyOfflineName("Ann");
  bot().SetName(3, "Yolanda");
  bot().SetSkill(3, 2);
  bot().SetAggress(3, 0);
  core.table->m_flgCustomized = true;
  bot().SavePersonalities();
  SettingsStore& store = host.Settings();
  EXPECT_EQ(store.GetSetting("Player options", "Customized"), "-1");
  EXPECT_EQ(store.GetSetting("Custom players", "Ann-Name3"), "Yolanda");
  EXPECT_EQ(store.GetSetting("Custom players", "Ann-Skill3"), "2");

  // Resetting index 3 brings back its default name; loading then restores the saved name, levels
  // and lookup.
  bot().ResetPersonalities(false, 3);
  EXPECT_EQ(bot().GetName(3), "Yvette");
  bot().LoadPersonalities();
  EXPECT_EQ(bot().GetName(3), "Yolanda");
  EXPECT_EQ(bot().GetSkill(3), 2);
  EXPECT_EQ(bot().GetAggress(3), 0);
  EXPECT_EQ(bot().FindPerson("Yolanda"), 3);

  // Without the flag the defaults come back.
  store.SaveSetting("Player options", "Customized", "0");
  bot().LoadPersonalities();
  EXPECT_EQ(bot().GetName(3), "Yvette");
  EXPECT_EQ(bot().GetSkill(3), 1);
}

// With true the reset leaves no saved skill key behind. With false the defaults are written to the
// store, as Ann-Name7 shows.
TEST_F(Personalities, ResettingAllSavesTheDefaults) {
  players().SetMyOfflineName("Ann");
  bot().SetSkill(0, 2);
  bot().ResetPersonalities(true, -2);
  EXPECT_EQ(bot().GetSkill(0), 0);
  EXPECT_FALSE(host.Settings().HasSetting("Custom players", "Ann-Skill0"));
  bot().ResetPersonalities(false, -2);
  EXPECT_EQ(host.Settings().GetSetting("Custom players", "Ann-Name7"), "Jingles");
}

// ReadRosterLevels returns true only when the entry's levels differ from the current ones, and
// only then sets the table's customised flag. An entry with no levels returns false and leaves
// skill 2 in place.
TEST_F(Personalities, RosterEntriesSetTheLevels) {
  EXPECT_FALSE(bot().ReadRosterLevels(4, "Hugo-4(S1M2P2A1)"));
  EXPECT_FALSE(core.table->m_flgCustomized);
  EXPECT_TRUE(bot().ReadRosterLevels(4, "Hugo-4(S2M0P2A1)"));
  EXPECT_TRUE(core.table->m_flgCustomized);
  EXPECT_EQ(bot().DumpStats(4, true), "4(S2,M0,P2,A1)");
  EXPECT_FALSE(bot().ReadRosterLevels(4, "Hugo-N (unranked)"));
  EXPECT_EQ(bot().GetSkill(4), 2);
}

}  // namespace
}  // namespace fh::test
