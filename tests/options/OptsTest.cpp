// Applying and reading keys and option strings, and resetting them.
#include <gtest/gtest.h>

#include "OptsFixture.h"
#include "platform/core/TextUtil.h"

namespace fh::test {
namespace {

// With no owner registered for a key, a write changes nothing and SetOpt returns what the key then
// reads. General, view and scoring keys read "0"; skin, sound and game keys, unknown keys and the
// empty key read as empty.
TEST_F(OptsFixture, KeysNobodyOwnsReadAsKeysWithoutValue) {
  const struct {
    const char* key;
    const char* reads;
  } cases[] = {
      {"D", "0"},   {"d", "0"},    {"VA", "0"}, {"MSD", "0"},  // general, view, scoring
      {"Skin", ""}, {"s0", ""},    {"Team", ""}, {"G", ""},    // skin, sound, game
      {"Nonsense", ""}, {"", ""},
  };
  for (const auto& c : cases) {
    // Both calls must give the same value, because SetOpt returns the key's value as read after
    // the write.
    EXPECT_EQ(opts.SetOpt(c.key, "5"), c.reads) << c.key;
    EXPECT_EQ(opts.GetOpt(c.key), c.reads) << c.key;
  }
}

TEST_F(OptsFixture, SetOptWritesOnlyAValueAndReadsBack) {
  owner.Own(opts, "CP", "F");
  owner.Own(opts, "FN", "");
  EXPECT_EQ(opts.SetOpt("CP", "T"), "T");
  // An empty value is never passed to the setter, so CP keeps "T" and the write log gains no
  // entry.
  EXPECT_EQ(opts.SetOpt("CP", ""), "T");
  EXPECT_EQ(opts.GetOpt("cp"), "0");  // keys compare exactly
  EXPECT_EQ(opts.GetOpt("FN"), "0");  // a general key with no value
  // Exactly one write reached the owner: the empty value and the two reads did not.
  EXPECT_EQ(owner.writes, std::vector<std::string>{"CP=T"});
  // A read-only key ignores what is written.
  opts.RegisterKey("Snd", {nullptr, [] { return std::string("DTS"); }});
  // The setter is null, so the write is dropped and the getter's value comes back.
  EXPECT_EQ(opts.SetOpt("Snd", "X"), "DTS");
}

TEST_F(OptsFixture, StringsApplyLeftToRightSkippingWhatIsNoEntry) {
  owner.Own(opts, "De", "100");
  owner.Own(opts, "VA", "Y");
  // Entries that are skipped: empty pieces between commas, the "*Opts:" header, "junk" (which has
  // no colon), ":7" (which has an empty key) and "De:" (which has an empty value). The other three
  // are written in order. The result is false because no applied key asks for the sounds to be
  // reloaded.
  EXPECT_FALSE(opts.SetOptsString(",*Opts:,De:50,junk,:7,De:,VA:N,,De:70"));
  EXPECT_EQ(owner.writes, (std::vector<std::string>{"De=50", "VA=N", "De=70"}));
  EXPECT_TRUE(opts.SetOptsString("Music:Tunes"));  // asks the caller to reload the sounds
}

TEST_F(OptsFixture, CombinedKeys) {
  const struct {
    const char* key;
    const char* first;
    const char* second;
  } keys[] = {{"Shadows/Anim", "Shadows", "Anim"}, {"Dim/DimFaces", "Dim", "DimFaces"},
              {"VA/VF", "VA", "VF"},             {"Prompt/VI", "Prompt", "VI"},
              {"VP/VC", "VP", "VC"}};
  for (const auto& k : keys) {
    owner.Own(opts, k.first, "N");
    owner.Own(opts, k.second, "N");
    // The first character of the value goes to the first key and the second character to the
    // second key.
    EXPECT_EQ(opts.SetOpt(k.key, "YN"), "YN") << k.key;
    EXPECT_EQ(owner.values[k.first], "Y") << k.key;
    EXPECT_EQ(owner.values[k.second], "N") << k.key;
    EXPECT_EQ(opts.SetOpt(k.key, "NxY"), "NY") << k.key;  // first and last characters
    // A single character is both the first and the last character, so both keys get "Y". A read
    // joins the two values again.
    EXPECT_EQ(opts.SetOpt(k.key, "Y"), "YY") << k.key;
    EXPECT_EQ(opts.GetOpt(k.key), "YY") << k.key;
  }
  // A later entry overrides whatever came before it.
  opts.SetOptsString("VP:N,VC:N,VP/VC:YN");
  // The string applies left to right, so the combined entry after VP:N,VC:N wins.
  EXPECT_EQ(opts.GetOpt("VP/VC"), "YN");
  opts.SetOptsString("VP/VC:YY,VC:N");
  // The VC:N after the combined entry overrides its second half.
  EXPECT_EQ(opts.GetOpt("VP/VC"), "YN");
  // Not a combined key: nothing set, read as a key without value.
  EXPECT_EQ(opts.SetOpt("VP/VA", "YY"), "");
  // An owner may take a combined key itself.
  opts.RegisterKey("VP/VC", {nullptr, [] { return std::string("own"); }});
  // An owner registered for the whole combined key comes before the split. Its null setter drops
  // "NN", and VP keeps the "Y" it had.
  EXPECT_EQ(opts.SetOpt("VP/VC", "NN"), "own");
  EXPECT_EQ(owner.values["VP"], "Y");
}

// The cached preset name starts as "Australian", and the "VarName" key reads and writes it
// directly.
TEST_F(OptsFixture, CachedPresetNameIsAKey) {
  EXPECT_EQ(opts.m_strCachedPresetName, "Australian");
  EXPECT_EQ(opts.SetOpt("VarName", "House"), "House");
  EXPECT_EQ(opts.m_strCachedPresetName, "House");
}

// Each group round-trips. When asked for all entries, every key comes back with its current value
// followed by a comma. A leading comma in the string being asked for adds no empty entry.
TEST_F(OptsFixture, ReadingAStringOfEveryGroupGivesWhatWasApplied) {
  const OptionDefaults d = MakeOptionDefaults();
  // Owning every default key gives each entry of the strings below a writer.
  owner.OwnAll(opts, d.general + "," + d.skin + "," + d.sound + "," + d.view);
  const std::string changed[] = {
      "D:4,Menu:N,N:Jingles-7(S2M2P2A2),De:50,SortAlgo:Rank,FN:DejaVu Sans,Shadows:N,CutDeck:N,CB:Y",
      "Skin:Sea,Startup:Sea.jpg,Table:Sand.jpg,A3:Up.gif,PCF:Big.gif",
      "Music:C`\\Tunes,s0:-,s17:Bang,ASN:N",
      "AH:Y,VA:N,TTxt:Sea.txt,Scale:N",
  };
  for (const std::string& options : changed) {
    opts.SetOptsString(options);
    EXPECT_EQ(opts.GetOptsString(options, false), options + ",");
    EXPECT_EQ(opts.GetOptsString("," + options, false), options + ",");
  }
}

// When asked for defaults only, CutDeck and AT are dropped because they are at their defaults. De
// is kept because it moved from 100 to 50. The header, Team, the seat N, MSD and the unknown key
// are kept anyway, and the unknown key reads empty.
TEST_F(OptsFixture, DefaultsOnlyLeavesOutOptionsAtTheirDefaults) {
  owner.OwnAll(opts, opts.GetGenOpts() + "," + opts.GetScoringOpts());
  owner.Own(opts, "Team", "Y");
  // Changing the stored value moves De away from its default without logging a write.
  owner.values["De"] = "50";
  const std::string asked = "*Opts:,Team:Y,CutDeck:Y,De:100,N:Hugo-4(S1M2P2A1),MSD:490,AT:25,Unknown:1";
  EXPECT_EQ(opts.GetOptsString(asked, true), "*Opts:,Team:Y,De:50,N:Hugo-4(S1M2P2A1),MSD:490,Unknown:,");
  EXPECT_EQ(opts.GetOptsString(asked, false),
            "*Opts:,Team:Y,CutDeck:Y,De:50,N:Hugo-4(S1M2P2A1),MSD:490,AT:25,Unknown:,");
}

// An empty string being asked for yields every default key, in the order the defaults list them.
TEST_F(OptsFixture, EmptyStringReadsEveryDefaultKey) {
  const std::string all = MakeOptionDefaults().All();
  const std::string read = opts.GetOptsString("", false);
  const auto readEntries = ParseOptionEntries(read);
  const auto allEntries = ParseOptionEntries(all);
  ASSERT_EQ(readEntries.size(), allEntries.size());
  for (size_t i = 0; i < allEntries.size(); ++i) EXPECT_EQ(readEntries[i].key, allEntries[i].key);
}

// Any read, even of an unrelated key like "De:1", copies the current s0, Snd and Startup values
// into the store. It does so only once those keys have owners.
TEST_F(OptsFixture, ReadingKeepsTheStartSettingsInStep) {
  opts.GetOptsString("", false);
  EXPECT_FALSE(settings.HasSetting("Sounds", "Sound0"));  // nobody owns them yet
  EXPECT_FALSE(settings.HasSetting("Sounds", "Snd"));
  EXPECT_FALSE(settings.HasSetting("Game Options", "Startup"));

  owner.Own(opts, "s0", "Corvanta");
  owner.Own(opts, "Snd", "DTS");
  owner.Own(opts, "Startup", "Sea.jpg");
  opts.GetOptsString("De:1", true);
  EXPECT_EQ(settings.GetSetting("Sounds", "Sound0"), "Corvanta");
  EXPECT_EQ(settings.GetSetting("Sounds", "Snd"), "DTS");
  EXPECT_EQ(settings.GetSetting("Game Options", "Startup"), "Sea.jpg");
  opts.SetOpt("s0", "-");
  opts.GetOptsString("", false);
  // A sound set to "-" is stored as "<off>".
  EXPECT_EQ(settings.GetSetting("Sounds", "Sound0"), "<off>");
}

TEST_F(OptsFixture, RemovingDefaultsKeepsChangedAndRuleEntries) {
  EXPECT_EQ(opts.RemoveDefaultOptsFromString("De:100,Team:Y,De:50,VA:Y,VA:N,Music:Music,s3:Boo,Skin:<none>,"
                                             "MSD:490,Players:4,junk"),
            "Team:Y,De:50,VA:N,s3:Boo,MSD:490,Players:4,junk");
}

TEST_F(OptsFixture, CustomOptsStringReadsTheRules) {
  const std::string read = opts.GetCustomOptsString();
  // The first 15 characters are the "Custom Online: " label. Behind the label is one entry for
  // each game and scoring default.
  EXPECT_EQ(read.rfind("Custom Online: *Opts:,Players:", 0), 0u) << read;
  EXPECT_EQ(ParseOptionEntries(read.substr(15)).size(),
            ParseOptionEntries(opts.GetGameOpts() + "," + opts.GetScoringOpts()).size());
}

// Every key of every group, each owned and moved away from its default.
class ResetFixture : public OptsFixture {
 protected:
  // Every key is set to "changed" so the test can see which ones a reset touches. Skin "Current"
  // is "Sea" so the test can see whether a reset clears it.
  ResetFixture() {
    owner.OwnAll(opts, MakeOptionDefaults().All());
    for (auto& [key, value] : owner.values) value = "changed";
    settings.SaveSetting("Skin", "Current", "Sea");
  }
  // The keys of a group back at their defaults (the seats go back by
  // personality number alone, see SeatsGoBackByPersonalityNumberAlone).
  bool AtDefaults(const std::string& group) {
    for (const OptionEntry& entry : ParseOptionEntries(group)) {
      if (IsSeat(entry.key)) continue;
      // Keys whose default is empty count as being at their default, whatever value they hold.
      if (owner.values[entry.key] != entry.value && !entry.value.empty()) return false;
    }
    return true;
  }
  static bool IsSeat(const std::string& key) { return key == "N" || key == "W" || key == "E"; }
  bool Untouched(const std::string& group) {
    for (const OptionEntry& entry : ParseOptionEntries(group))
      if (owner.values[entry.key] != "changed") return false;
    return true;
  }
};

TEST_F(ResetFixture, EmptyStringRestoresEveryDefault) {
  const ResetOutcome outcome = opts.ResetOptions("");
  EXPECT_TRUE(outcome.allDefaults);
  EXPECT_TRUE(outcome.namesMusic);
  EXPECT_TRUE(AtDefaults(MakeOptionDefaults().All()));
  EXPECT_EQ(settings.GetSetting("Skin", "Current"), "<none>");
}

TEST_F(ResetFixture, DuringStartupTheSkinStays) {
  // During startup the saved current skin is left alone, though every key is still reset.
  phase.m_GameState = GameState::Startup;
  opts.ResetOptions("");
  EXPECT_TRUE(AtDefaults(MakeOptionDefaults().All()));
  EXPECT_EQ(settings.GetSetting("Skin", "Current"), "Sea");
}

TEST_F(ResetFixture, TheTutorialKeepsTheSoundsAndTheScale) {
  phase.m_iTutorialStep = 3;
  // During the tutorial, "De:5" is not applied. De ends up at its default along with everything
  // except the sound group and Scale, and both outcome flags are false.
  const ResetOutcome outcome = opts.ResetOptions("De:5");
  EXPECT_FALSE(outcome.allDefaults);
  EXPECT_FALSE(outcome.namesMusic);
  const OptionDefaults d = MakeOptionDefaults();
  EXPECT_TRUE(Untouched(d.sound));
  EXPECT_EQ(owner.values["Scale"], "changed");
  EXPECT_TRUE(AtDefaults(RemoveOptsFromString(d.All(), d.sound + ",Scale")));
  EXPECT_EQ(settings.GetSetting("Skin", "Current"), "<none>");
}

// The defaults say who sits where; the names and levels the player gave the
// personalities stay with them, so a reset names the personalities only.
TEST_F(ResetFixture, SeatsGoBackByPersonalityNumberAlone) {
  struct Case {
    const char* name;
    int tutorialStep;
  };
  for (const Case& c : {Case{"reset", 0}, Case{"tutorial", 3}}) {
    SCOPED_TRACE(c.name);
    phase.m_iTutorialStep = c.tutorialStep;
    opts.ResetOptions("");
    // N's default of "Hugo-4(S1M2P2A1)" leaves only "4(". W and E likewise keep just the number
    // and the bracket.
    EXPECT_EQ(owner.values["N"], "4(");
    EXPECT_EQ(owner.values["W"], "3(");
    EXPECT_EQ(owner.values["E"], "2(");
  }
  // A string given to apply keeps its seats as they are.
  phase.m_iTutorialStep = 0;
  // An applied string's seat entry is written whole.
  opts.ResetOptions("N:Hugo-4(S2M2P2A2)");
  EXPECT_EQ(owner.values["N"], "Hugo-4(S2M2P2A2)");
}

TEST_F(ResetFixture, GfxRestoresTheSkinGroup) {
  // "Gfx" resets only the skin group and keeps the saved current skin.
  opts.ResetOptions("Gfx");
  const OptionDefaults d = MakeOptionDefaults();
  EXPECT_TRUE(AtDefaults(d.skin));
  EXPECT_TRUE(Untouched(d.general + "," + d.sound + "," + d.view));
  EXPECT_EQ(settings.GetSetting("Skin", "Current"), "Sea");
}

TEST_F(ResetFixture, OtherStringsApplyWithoutLineBreaks) {
  // Line breaks are removed before the string is applied, so "De:5\r\n0" gives De 50 and "VA:\nN"
  // gives VA N. Keys missing from the string, such as Menu, keep their values.
  const ResetOutcome outcome = opts.ResetOptions("De:5\r\n0,VA:\nN");
  EXPECT_FALSE(outcome.allDefaults);
  EXPECT_EQ(owner.values["De"], "50");
  EXPECT_EQ(owner.values["VA"], "N");
  EXPECT_EQ(owner.values["Menu"], "changed");
}

}  // namespace
}  // namespace fh::test
