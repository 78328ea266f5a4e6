// The default strings, the group of each key and the option lists.
#include <gtest/gtest.h>

#include "options/OptionGroups.h"
#include "options/OptionString.h"
#include "options/OptionValues.h"
#include "OptsFixture.h"
#include "platform/core/TextUtil.h"

namespace fh::test {
namespace {

// Each group is a comma-separated list of key:value entries. The expected texts fix every default
// value, so any change to a default shows up here.
TEST(OptionDefaults, GroupStrings) {
  const OptionDefaults d = MakeOptionDefaults();
  EXPECT_EQ(d.game,
            "*Opts:,Players:4,Team:Y,GameVar:Aus,Am:N,Aus:Y,Bid:Y,CDj:42+1,CD:42,CH:10,FH:N,SD:N,S:Y,Ink:N,NT:Y,"
            "L:N,M7:N,M:Y,O8:N,OM:Y,DJ:Never,RB:N,BM:3S,Jk:1,JkSuit:-2,Redeal:None,RRd:Slams");
  EXPECT_EQ(d.scoring, "MSD:490,PFT:10,PtOM:500,Neg:-500,SB:250,MWC:Y,8S:N,Hands:0");
  EXPECT_EQ(d.general,
            "D:2,Menu:Y,N:Hugo-4(S1M2P2A1),W:Yvette-3(S1M1P0A2),E:Bettina-2(S1M2P1A0),De:100,Hlp:4,AP:0,Dl:2,CP:F,"
            "SH:N,SortAlgo:H,AT:25,CdPts:N,CT:Y,Confirm:Y,PN:N,HL:Y,PA:Y,NGS:N,FN:Microsoft Sans Serif,FS:8.25,"
            "Prompt:Y,Shadows:Y,Dim:Y,DimFaces:Y,Anim:Y,CutDeck:Y,CB:N");
  EXPECT_EQ(d.skin,
            "Skin:<none>,Startup:VXStartup.jpg,Table:Vegas Green.jpg,Deck:Classic.gif,Cards:Modern.gif,"
            "PF:BrassFrame.gif,A0:H_Arrow0.gif,A1:H_Arrow1.gif,A2:H_Arrow2.gif,A3:H_Arrow3.gif,PieFly:PieFly.gif,"
            "PieSplat:PieSplat.gif,TCF:Notepad.gif,PCF:Modern.gif");
  EXPECT_EQ(d.skinRestore,
            "Table:Vegas Green.jpg,Deck:Classic.gif,Cards:Modern.gif,PF:BrassFrame.gif,A0:H_Arrow0.gif,"
            "A1:H_Arrow1.gif,A2:H_Arrow2.gif,A3:H_Arrow3.gif,PieFly:PieFly.gif,PieSplat:PieSplat.gif,"
            "TCF:Notepad.gif,PCF:Modern.gif,Splash:default.gif");
  EXPECT_EQ(d.sound,
            "Music:Music,s0:Corvanta,s1:Applause,s2:Aww,s3:Goodbye,s4:Victory,s5:Shuffle,s6:Ding,s7:Completion,"
            "s8:BadNews,s9:Boing,s10:CardFlick,s11:ChimesHi,s12:TubaBah,s13:Argh,s14:WaterDrop,s15:Hello,"
            "s16:Writing,s17:DrumRoll,Snd:DTS,ASN:Y");
  EXPECT_EQ(d.view, "AH:N,VA:Y,VS:N,VSP:Y,VC:N,VP:N,VH:N,TTxt:Taunts.txt,TH:Y,VF:Y,VT:Y,VI:N,DSC:N,Scale:Y");
  // The roster repeats the N, W and E entries of the general group.
  EXPECT_EQ(d.roster, "N:Hugo-4(S1M2P2A1),W:Yvette-3(S1M1P0A2),E:Bettina-2(S1M2P1A0)");
  // All() joins six groups in the order game, general, scoring, skin, sound, view. skinRestore and
  // roster are left out of it.
  EXPECT_EQ(d.All(), d.game + "," + d.general + "," + d.scoring + "," + d.skin + "," + d.sound + "," + d.view);
}

TEST(OptionDefaults, NoKeyIsInTwoGroups) {
  const OptionDefaults d = MakeOptionDefaults();
  std::map<std::string, int> seen;
  // Every key parsed from All() is counted, and a count above 1 would mean a key sits in two
  // groups. The repeats in skinRestore and roster are outside All() and are not counted.
  for (const OptionEntry& entry : ParseOptionEntries(d.All())) ++seen[entry.key];
  for (const auto& [key, count] : seen) EXPECT_EQ(count, 1) << key;
}

// GroupOf matches whole keys and ignores case. Any key that no joined group lists, including
// empty, star-prefixed and combined keys, falls back to Game.
TEST(OptionDefaults, KeyGroups) {
  const OptionDefaults d = MakeOptionDefaults();
  const struct {
    const char* key;
    OptionGroup group;
  } cases[] = {
      {"D", OptionGroup::General},     // the first entry of its group
      {"d", OptionGroup::General},     // found without regard to case
      {"CB", OptionGroup::General},    // the last entry
      {"N", OptionGroup::General},     {"CutDeck", OptionGroup::General},
      {"Cut", OptionGroup::Game},      // a prefix of "CutDeck" is not that key
      {"CD", OptionGroup::Game},       // nor of "CdPts"
      {"Skin", OptionGroup::Skin},     {"PCF", OptionGroup::Skin},
      {"Splash", OptionGroup::Game},   // only in the restore string
      {"s0", OptionGroup::Sound},      {"S0", OptionGroup::Sound},  {"s", OptionGroup::Game},
      {"Music", OptionGroup::Sound},   {"VA", OptionGroup::View},   {"Scale", OptionGroup::View},
      {"MSD", OptionGroup::Scoring},   {"Hands", OptionGroup::Scoring},
      {"G", OptionGroup::Game},        {"Hcap", OptionGroup::Game},  // keys without a default
      {"*D", OptionGroup::Game},       {"Team", OptionGroup::Game},  {"", OptionGroup::Game},
      {"VP/VC", OptionGroup::Game},
  };
  // The key is printed in quotes so that a failure on the empty key is still visible.
  for (const auto& c : cases) EXPECT_EQ(d.GroupOf(c.key), c.group) << '"' << c.key << '"';
}

TEST_F(OptsFixture, DefaultValuesAndGroupStrings) {
  EXPECT_EQ(opts.GetDefaultValue("N"), "Hugo-4(S1M2P2A1)");
  EXPECT_EQ(opts.GetDefaultValue("JkSuit"), "-2");
  EXPECT_EQ(opts.GetDefaultValue("FN"), "Microsoft Sans Serif");
  // Unlike GroupOf, this lookup needs the exact case. Keys found only in skinRestore, and entries
  // whose default is empty, also give "".
  EXPECT_EQ(opts.GetDefaultValue("n"), "");  // exact keys here
  EXPECT_EQ(opts.GetDefaultValue("Splash"), "");
  EXPECT_EQ(opts.GetDefaultValue("*Opts"), "");
  const OptionDefaults d = MakeOptionDefaults();
  EXPECT_EQ(opts.GetGameOpts(), d.game);
  EXPECT_EQ(opts.GetScoringOpts(), d.scoring);
  EXPECT_EQ(opts.GetGenOpts(), d.general);
  EXPECT_EQ(opts.GetSoundOpts(), d.sound);
  EXPECT_EQ(opts.GetMiscOpts(), d.view);
  EXPECT_EQ(opts.GetSkinRestoreOpts(), d.skinRestore);
  EXPECT_EQ(opts.GetPlayerOpts(), d.roster);
  // GetDefaultPlus lays the given entries over the game and scoring defaults only. Jk and MSD are
  // replaced in place and the unknown Nope is dropped.
  EXPECT_EQ(opts.GetDefaultPlus("Jk:2,Nope:1,MSD:0"),
            ReplaceAll(d.game, "Jk:1", "Jk:2") + "," + ReplaceAll(d.scoring, "MSD:490", "MSD:0"));
}

// A descriptor is backtick-separated: prompt, key, label/value pairs, then the 1-based chosen
// pair, or -1 for a free value. A leading "|" marks a separator. Text without backticks is a
// command or preset line. "Gen Opts", "General Options" and "Player Preferences" share slots, as
// do "Game Scoring" and "Scoring Options". "anything else" at slot 10 gives the Game Rules entry,
// so an unknown name falls back to that list. Slots outside a list give "".
TEST_F(OptsFixture, Descriptors) {
  const struct {
    const char* list;
    int slot;
    const char* descriptor;
  } cases[] = {
      {"Gen Opts", 0, "Select deal cut card?`CutDeck`Yes`Y`No`N`1"},
      {"General Options", 2, "|Allow practice options?`CP`Yes`F`No`N`Confirm`T`1"},
      {"Player Preferences", 3, "Coach to suggest hints..."},
      {"Player Preferences", 7,
       "Sort Cards By?`SortAlgo`Diamonds 1st`D`Clubs 1st`C`Hearts 1st`H`Spades 1st`S`Rank``Manual``2"},
      {"Gen Opts", 12, "Show Cards`VP/VC`Own`NN`Partner's`YN`All`YY`1"},
      {"Gen Opts", 13, ""},
      {"Game Rules", 0, "Preset:Australian - 'The Original'"},
      {"Game Rules", 1, "|Game Variation?`GameVar`Australian`Aus`American`Am`Cutthroat`Cut`Canadian``1"},
      {"Game Rules", 7, "Joker suit declaration?`DJ`Never``Always`A`Not led`L`1"},
      {"Game Rules", 8, "Railroad Options?`RRd`None``Laps``Slams``Both``1"},
      {"anything else", 10, "|Game Scoring..."},
      {"Game Rules", 11, ""},
      {"Game Scoring", 0, "End game at`Neg`-500`-1"},
      {"Scoring Options", 7, "8 Spades Outbids Misere (Y/N)`8S`N`-1"},
      {"Scoring Options", 8, ""},
      {"Gen Opts", -1, ""},
      {"Gen Opts", 14, ""},
      {"Game Scoring", 10, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(opts.GetOptions(c.list, c.slot), c.descriptor) << c.list << " " << c.slot;
}

// Every setting of the lists is well formed: a free value carries its key's
// default; a choice has whole pairs and picks one of them.
TEST_F(OptsFixture, DescriptorsAreWellFormed) {
  const struct {
    const char* list;
    int slots;
  } lists[] = {{"Gen Opts", 14}, {"Game Rules", 12}, {"Game Scoring", 10}};
  for (const auto& list : lists) {
    for (int slot = 0; slot < list.slots; ++slot) {
      const std::string descriptor = opts.GetOptions(list.list, slot);
      // Without a backtick there is no key or choice to check.
      if (descriptor.find('`') == std::string::npos) continue;  // a command or an empty slot
      const std::vector<std::string> fields = Split(descriptor, '`');
      ASSERT_GE(fields.size(), 4u) << descriptor;
      // A free value has exactly prompt, key, value and -1. For example "End game at`Neg`-500`-1"
      // must carry Neg's default of -500.
      if (fields.back() == "-1") {
        EXPECT_EQ(fields.size(), 4u) << descriptor;
        EXPECT_EQ(fields[2], opts.GetDefaultValue(fields[1])) << descriptor;
        continue;
      }
      // The fields left after prompt, key and index must form label/value pairs. "Select deal cut
      // card?`CutDeck`Yes`Y`No`N`1" has 7 fields, giving (7-3)/2 = 2 pairs.
      const int pairs = static_cast<int>(fields.size() - 3) / 2;
      EXPECT_EQ((fields.size() - 3) % 2, 0u) << descriptor;
      // The index is 1-based into those pairs, so it must lie between 1 and the number of pairs.
      const int chosen = ParseOptionNumber(fields.back());
      EXPECT_TRUE(chosen >= 1 && chosen <= pairs) << descriptor;
    }
  }
}

}  // namespace
}  // namespace fh::test
