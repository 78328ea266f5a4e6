// The option dialog's menus follow the game (the tutorial, the phase of the
// hand, the running playout), and a confirmed dialog's options reach the
// automatic saved game while its rules stay those of the saved game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FlowHarness.h"
#include "flow/Engine.h"
#include "flow/OptionMenus.h"
#include "flow/SavedGames.h"
#include "options/Opts.h"
#include "options/OptsDlg.h"
#include "platform/core/Files.h"
#include "players/Player.h"
#include "support/CoreFixture.h"
#include "support/ScratchHome.h"

namespace fh::test {
namespace {

// The dialog member is built from *core.opts; the base-class core is constructed before it, so the
// reference is valid when the dialog is made.
class OptionMenusTest : public CoreFixture {
 protected:
  // The menu's items as the dialog shows them.
  std::vector<std::string> Items(const std::string& menu) {
    // Fills the dialog from the menu string and then reads back one display string per option
    // index, from 0 up to GetMaxOpts().
    dialog.SetDialogBasedOnGameSettings(menu);
    std::vector<std::string> items;
    for (int i = 0; i < dialog.GetMaxOpts(); ++i) items.push_back(dialog.GetOptionString(i));
    return items;
  }
  clsOptsDlg dialog{*core.opts};
};

TEST_F(OptionMenusTest, TheSettingsMenuLeavesOutTheDifficultyDuringTheTutorial) {
  // Difficulty 4 is shown as "Master" in the first item.
  core.opts->SetOpt("D", "4");
  const std::vector<std::string> expected = {"Difficulty: Master", "Player Preferences...", "Change Players...",
                                             "Game Rules...",      "Art Settings...",       "Sound Settings...",
                                             "Reset to Defaults"};
  EXPECT_EQ(Items(SettingsMenu(core)), expected);
  // With a tutorial step other than 0, the menu is the same list without its first item, the
  // difficulty.
  core.engine->m_iTutorialStep = 3;
  EXPECT_EQ(Items(SettingsMenu(core)), std::vector<std::string>(expected.begin() + 1, expected.end()));
}

TEST_F(OptionMenusTest, ThePracticeMenuFollowsTheHand) {
  struct Case {
    const char* name;
    GameState state;
    bool playout;
    int tutorialPage;
    const char* replayItem;
    int playoutGlyph;
    int tutorialGlyph;
  };
  // The replay item reads "Rebid Hand" while bidding or passing the kitty and "Replay Hand" during
  // card play; glyph 97 appears on the Playout item only while a playout runs, and on the tutorial
  // item only while a tutorial page is set.
  const Case cases[] = {
      {"bidding", GameState::NewHand, false, 0, "Rebid Hand", kNoGlyph, kNoGlyph},
      {"kitty", GameState::NewPass, false, 0, "Rebid Hand", kNoGlyph, kNoGlyph},
      {"card play", GameState::NewTrick, false, 0, "Replay Hand", kNoGlyph, kNoGlyph},
      {"playout", GameState::NewTrick, true, 0, "Replay Hand", 97, kNoGlyph},
      {"tutorial", GameState::NewHand, false, 2, "Rebid Hand", kNoGlyph, 97},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core.engine->m_GameState = c.state;
    core.engine->m_flgPlayout = c.playout;
    core.engine->m_iTutorialStep = c.tutorialPage;
    const std::vector<std::string> items = Items(PracticeMenu(core));
    // Asserting ten items first keeps the indexing below in range.
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[3], c.replayItem);
    EXPECT_EQ(dialog.Item(1).Prompt(), "Playout");
    EXPECT_EQ(dialog.GetWebDing(1), c.playoutGlyph);
    EXPECT_EQ(dialog.Item(4).Prompt(), "Five Hundred Tutorial");
    EXPECT_EQ(dialog.GetWebDing(4), c.tutorialGlyph);
    EXPECT_EQ(items[5], "Five Hundred Rules");
  }
}

TEST_F(OptionMenusTest, MenuSettingsShowTheCurrentOptions) {
  // Each value set here is expected to appear as the current setting in the menus' item text.
  core.opts->SetOptsString("CP:T,AH:Y,VP:Y,VC:Y,De:60");
  const std::vector<std::string> practice = Items(PracticeMenu(core));
  EXPECT_EQ(practice[0], "Allow practice options?: Confirm");
  EXPECT_EQ(practice[7], "Auto hint?: Yes");
  EXPECT_EQ(practice[8], "Show Cards: All");
  const std::vector<std::string> art = Items(ArtSettingsMenu());
  EXPECT_EQ(art[3], "PlugIn and Skin Manager...");
  EXPECT_EQ(art[5], "Animation Speed?: Faster");
  EXPECT_EQ(art[9], "Prompt: Visible");
  EXPECT_EQ(Items(HistoryMenu()),
            (std::vector<std::string>{"Last Trick", "Upcard", "Last Hand Scoring", "Statistics", "Play History",
                                      "Score History", "Analyse This Hand", "Print Hands", "Save Game...", "Load Game..."}));
  EXPECT_EQ(Items(HelpMenu(core)),
            (std::vector<std::string>{"Five Hundred Tutorial", "General Game Help", "Five Hundred Rules",
                                      "Report a Bug or Bad Play...", "Check for a Newer Release",
                                      "About Five Hundred..."}));
}

class AutoSaveOptionsTest : public FlowTest {
 protected:
  AutoSaveOptionsTest() {
    // A fresh install folder per test, so an autosave file left by an earlier test cannot be read.
    host.MutableFolders().installFolder = FreshFolder("autosave-options");
    core.player->SetMyOfflineName("Tester");
    Deal(kSouth);
  }
  std::string SavedText() {
    std::string text;
    ReadTextFile(AutoSavePath(core), text);
    return text;
  }
};

TEST_F(AutoSaveOptionsTest, WithoutASavedGameTheWholeGameIsSaved) {
  core.engine->m_iTutorialStep = 2;
  // During the tutorial nothing is written: StoreOptionsInAutoSave returns false and no file is
  // created.
  EXPECT_FALSE(StoreOptionsInAutoSave(core)) << "not during the tutorial";
  EXPECT_FALSE(std::filesystem::exists(AutoSavePath(core)));
  core.engine->m_iTutorialStep = 0;
  // With no autosave file yet, the whole game is written, options section included.
  EXPECT_TRUE(StoreOptionsInAutoSave(core));
  EXPECT_NE(SavedText().find("*Opts:"), std::string::npos);
}

TEST_F(AutoSaveOptionsTest, TheSavedGameKeepsItsRulesAndTakesTheOtherOptions) {
  ASSERT_TRUE(StoreOptionsInAutoSave(core));
  const std::string before = SavedText();
  // The first save holds BM:3S and not AT:75, so the checks after the second save show the change.
  ASSERT_NE(before.find("BM:3S,"), std::string::npos);
  ASSERT_EQ(before.find("AT:75,"), std::string::npos);
  // BM is a rule and AT is not; only AT:75 may reach the saved file.
  core.opts->SetOptsString("BM:1,AT:75");
  ASSERT_TRUE(StoreOptionsInAutoSave(core));
  const std::string after = SavedText();
  EXPECT_NE(after.find("AT:75,"), std::string::npos);
  EXPECT_NE(after.find("BM:3S,"), std::string::npos);
  EXPECT_EQ(after.find("BM:1,"), std::string::npos);
  // The rest of the file stays: the saved game still loads.
  EXPECT_EQ(after.substr(0, after.find("*Opts:")), before.substr(0, before.find("*Opts:")));
  // An empty result from LoadGameFile is what the test takes as success, and the loaded game then
  // carries AT:75.
  EXPECT_EQ(LoadGameFile(core, AutoSavePath(core)), "");
  EXPECT_EQ(core.opts->GetOpt("AT"), "75");
}

}  // namespace
}  // namespace fh::test
