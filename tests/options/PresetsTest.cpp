// Built-in and saved rule presets, the cached preset name and the preset line.
#include <gtest/gtest.h>

#include "OptsFixture.h"
#include "platform/core/TextUtil.h"

namespace fh::test {
namespace {

// Each name is wrapped in backticks. Saved names are appended after this list, each followed by a
// backtick.
constexpr const char* kBuiltInNames = "`Australian`American`British`Canadian`Cutthroat`";

TEST_F(OptsFixture, BuiltInPresets) {
  // Passing false lists only the built-in presets. Passing true adds the saved ones, and there are
  // none yet.
  EXPECT_EQ(opts.GetPresetNames(false), kBuiltInNames);
  EXPECT_EQ(opts.GetPresetNames(true), kBuiltInNames);
  const std::string defaults = opts.GetGameOpts() + "," + opts.GetScoringOpts();
  const struct {
    const char* name;
    const char* description;
    const char* replaced;
  } cases[] = {
      {"Australian", "'The Original'", ""},
      {"American", "Nullo, Defender wins", "BM:1,GameVar:Am,Am:Y,Aus:N,MSD:0,MWC:N"},
      {"British", "Nullo, 2 Jokers", "GameVar:Am,Am:Y,Aus:N,CD:44,Jk:2,CDj:44+2"},
      {"Canadian", "Jokers w/44 cards", "GameVar:Canadian,Am:N,Aus:N,CD:44,Jk:2,CDj:44+2"},
      {"Cutthroat", "Three-player frenzy", "GameVar:Cut,Players:3,CD:32,Jk:1,CDj:32+1,Team:N,Aus:N,Am:N"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(opts.GetPresetDesc(c.name), c.description);
    // Each built-in preset is the game and scoring defaults with the listed entries replaced.
    // Australian replaces nothing.
    EXPECT_EQ(opts.GetPresetOpts(c.name), ReplaceOptsInString(defaults, c.replaced)) << c.name;
  }
  // Preset names compare exactly, so a lower-case name finds nothing.
  EXPECT_EQ(opts.GetPresetOpts("australian"), "");
}

TEST_F(OptsFixture, SavedPresetsAreListedStoredAndReplaced) {
  // Spaces are removed from the name, and "|" in the description and options becomes ",". The
  // stored line itself uses "|" to separate the fields and CRLF to end each preset.
  EXPECT_TRUE(opts.SavePreset("My Rules", "first|try", "*Opts:,BM:1|Jk:2"));
  EXPECT_EQ(opts.m_strCachedPresetName, "MyRules");
  EXPECT_TRUE(opts.SavePreset("Two", "", "*Opts:,Jk:0"));
  EXPECT_EQ(opts.GetPresetNames(true), std::string(kBuiltInNames) + "MyRules`Two`");
  EXPECT_EQ(opts.GetPresetNames(false), kBuiltInNames);
  EXPECT_EQ(opts.GetPresetDesc("MyRules"), "first,try");
  EXPECT_EQ(opts.GetPresetOpts("MyRules"), "*Opts:,BM:1,Jk:2");
  EXPECT_EQ(settings.GetSetting("Game Options", "Custom Presets"),
            "MyRules|first,try|*Opts:,BM:1,Jk:2\r\nTwo||*Opts:,Jk:0\r\n");

  // Saving under an existing name replaces that preset where it stands, so the order of the list
  // does not change.
  EXPECT_TRUE(opts.SavePreset("My Rules", "second", "*Opts:,BM:3T"));
  EXPECT_EQ(opts.GetPresetNames(true), std::string(kBuiltInNames) + "MyRules`Two`");
  EXPECT_EQ(opts.GetPresetOpts("MyRules"), "*Opts:,BM:3T");

  // Options made later on the same store find them.
  PlayPhase otherPhase;
  // A new clsOpts reads the saved presets from the store when it is built.
  clsOpts later(settings, otherPhase);
  EXPECT_EQ(later.GetPresetNames(true), std::string(kBuiltInNames) + "MyRules`Two`");
  EXPECT_EQ(later.GetPresetDesc("MyRules"), "second");
}

TEST_F(OptsFixture, PresetNamesThatAreRefused) {
  const std::string stored = "Mine|x|*Opts:\r\n";
  settings.SaveSetting("Game Options", "Custom Presets", stored);
  clsOpts fresh(settings, phase);
  // Built-in names are refused, even with spaces added, and so are empty or blank names. A refusal
  // leaves the store and the cached name unchanged.
  for (const char* name : {"Cutthroat", "Cut throat", " Australian ", "", "  "}) {
    EXPECT_FALSE(fresh.SavePreset(name, "d", "*Opts:,Jk:2")) << '"' << name << '"';
    EXPECT_EQ(settings.GetSetting("Game Options", "Custom Presets"), stored);
    EXPECT_EQ(fresh.m_strCachedPresetName, "Australian");
  }
  // A line break in a field would split the preset's line.
  EXPECT_TRUE(fresh.SavePreset("Two\r\nLines", "a\nb", "*Opts:"));
  // The line breaks are removed from the name, which becomes "TwoLines".
  EXPECT_EQ(fresh.GetPresetNames(true), std::string(kBuiltInNames) + "Mine`TwoLines`");
}

TEST_F(OptsFixture, DeletingPresets) {
  opts.SavePreset("One", "", "*Opts:,Jk:0");
  opts.SavePreset("Two", "", "*Opts:,Jk:2");
  EXPECT_TRUE(opts.DeletePreset("One"));
  EXPECT_EQ(opts.GetPresetNames(true), std::string(kBuiltInNames) + "Two`");
  EXPECT_EQ(settings.GetSetting("Game Options", "Custom Presets"), "Two||*Opts:,Jk:2\r\n");
  // A second delete of the same name, or a delete of a built-in preset, returns false and keeps
  // the preset.
  EXPECT_FALSE(opts.DeletePreset("One"));
  EXPECT_FALSE(opts.DeletePreset("American"));
  EXPECT_NE(opts.GetPresetOpts("American"), "");
}

TEST_F(OptsFixture, NextPresetName) {
  opts.SavePreset("Mine", "", "*Opts:");
  const struct {
    const char* name;
    const char* next;
  } cases[] = {{"Australian", "American"}, {"Canadian", "Cutthroat"}, {"Cutthroat", "Mine"},
               {"Mine", "Australian"},     {"", "Australian"},        {"Unknown", "Australian"}};
  // Names go through the built-in presets and then the saved ones, and wrap back to Australian. An
  // empty or unknown name also starts at Australian.
  for (const auto& c : cases) EXPECT_EQ(opts.GetNextPresetName(c.name), c.next) << c.name;
  opts.DeletePreset("Mine");
  EXPECT_EQ(opts.GetNextPresetName("Cutthroat"), "Australian");
}

TEST_F(OptsFixture, GeneratedPresetNames) {
  owner.Own(opts, "GameVar", "Aus");
  opts.SavePreset("Mine", "", "*Opts:");
  opts.SavePreset("Mine7", "", "*Opts:");
  opts.SavePreset("Canadian1", "", "*Opts:");
  const struct {
    const char* gameVar;
    const char* name;
  } cases[] = {
      {"Aus", "Aus"},        {"Canadian", "Canadian2"},  // built-in and saved names are taken
      {"", "Custom"},        {"X", "Custom"},            // too short
      {"Mine7", "Mine8"},    {"Mine3", "Mine3"},         {"Canadian0", "Canadian2"},
  };
  for (const auto& c : cases) {
    owner.values["GameVar"] = c.gameVar;
    // A free name is used as it is. A taken name gets its trailing number raised until it is free:
    // "Canadian" and "Canadian0" both skip the saved "Canadian1" and give "Canadian2". Names
    // shorter than two characters give "Custom".
    EXPECT_EQ(opts.GenerateDefaultPresetName(), c.name) << c.gameVar;
  }
}

TEST_F(OptsFixture, GeneratedPresetDescriptions) {
  owner.Own(opts, "GameVar", "Aus");
  owner.Own(opts, "G", "500");
  const struct {
    const char* gameVar;
    const char* score;
    const char* description;
  } cases[] = {{"Aus", "500", "500p Aus"}, {"Am", "300", "300p Amer"}, {"Cut", "250+20", "250p Cut"},
               {"Canadian", "500", "500p Can"}};
  for (const auto& c : cases) {
    owner.values["GameVar"] = c.gameVar;
    owner.values["G"] = c.score;
    // The description is the end score, then "p", then a short variant name. The handicap after
    // "+" is dropped, so "250+20" gives "250p Cut". An unknown preset name reads this generated
    // description.
    EXPECT_EQ(opts.GenerateDefaultPresetDesc(), c.description);
    EXPECT_EQ(opts.GetPresetDesc("No such preset"), c.description);
  }
}

TEST_F(RuleOptsFixture, EveryPresetIsRecognisedOnceChosen) {
  for (const char* name : {"American", "British", "Canadian", "Cutthroat", "Australian"}) {
    // SetGameToPreset caches the name. With the cache cleared, GetCurPresetName recognises the
    // preset from the current rules and caches it again.
    opts.SetGameToPreset(name);
    EXPECT_EQ(opts.m_strCachedPresetName, name);
    opts.m_strCachedPresetName.clear();
    EXPECT_EQ(opts.GetCurPresetName(), name);
    EXPECT_EQ(opts.m_strCachedPresetName, name);
  }
  opts.SetGameToPreset("Cutthroat");
  EXPECT_TRUE(rules.Is3Player());
  EXPECT_TRUE(game.player.IsNotPlaying(kNorth));
  EXPECT_EQ(rules.GetCardsInDeck(), 32);
  // An unknown name applies nothing and keeps the cached name.
  opts.SetGameToPreset("No such preset");
  EXPECT_EQ(opts.m_strCachedPresetName, "Cutthroat");
  EXPECT_TRUE(rules.Is3Player());
}

TEST_F(RuleOptsFixture, CustomRulesMatchTheirSavedPreset) {
  opts.SetOptsString("BM:3T,PFT:20");
  // BM:3T and PFT:20 match no preset, so the name reads empty until the current rules are saved as
  // one.
  EXPECT_EQ(opts.GetCurPresetName(), "");
  const std::string current = opts.GetOptsString(opts.GetGameOpts() + "," + opts.GetScoringOpts(), false);
  ASSERT_TRUE(opts.SavePreset("House", "Ours", current));
  EXPECT_EQ(opts.GetCurPresetName(), "House");
  opts.SetGameToPreset("Australian");
  EXPECT_EQ(opts.GetCurPresetName(), "Australian");
  opts.SetGameToPreset("House");
  EXPECT_EQ(rules.GetBidMode(), "3T");
  EXPECT_EQ(rules.GetPointsForTrick(), 20);
}

TEST_F(RuleOptsFixture, PresetLine) {
  // The rules match Australian, so the call returns true and the line shows the name and
  // description. Passing true instead moves to the next preset and applies it.
  EXPECT_TRUE(opts.UpdateGameVarButton(false));
  EXPECT_EQ(opts.GetOptions("Game Rules", 0), "Preset:Australian - 'The Original'");
  const char* const following[] = {"American", "British", "Canadian", "Cutthroat", "Australian"};
  for (const char* name : following) {
    EXPECT_TRUE(opts.UpdateGameVarButton(true));
    EXPECT_EQ(opts.m_strCachedPresetName, name);
    EXPECT_EQ(opts.GetCurPresetName(), name);  // the preset was applied
  }
  // Rules of no preset: a made-up name and description, nothing applied.
  opts.SetOpt("BM", "3T");
  // Rules that match no preset make the call return false. The line shows the generated name and
  // description, and the bid mode stays as it is.
  EXPECT_FALSE(opts.UpdateGameVarButton(false));
  EXPECT_EQ(opts.GetOptions("Game Rules", 0), "Preset:Aus - 500p Aus");
  EXPECT_EQ(rules.GetBidMode(), "3T");
  // The line is cut to 45 characters.
  opts.SavePreset("Long", std::string(60, 'x'), opts.GetPresetOpts("Cutthroat"));
  opts.SetGameToPreset("Cutthroat");
  EXPECT_TRUE(opts.UpdateGameVarButton(true));
  // The next preset after Cutthroat is the saved "Long". "Preset:Long - " is 14 characters, and 31
  // "x" bring the line to 45.
  EXPECT_EQ(opts.GetOptions("Game Rules", 0), "Preset:Long - " + std::string(31, 'x'));
}

}  // namespace
}  // namespace fh::test
