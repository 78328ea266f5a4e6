// The options at start-up: reset to the defaults, the window's and the
// pictures' keys on their owners, and the player's rules kept from the last run.
#include <gtest/gtest.h>

#include <string>

#include "QtEnvironment.h"
#include "ai/Bot.h"
#include "app/App.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Table.h"
#include "media/SkinManager.h"
#include "options/OptionString.h"
#include "options/Opts.h"
#include "platform/core/SettingsStore.h"
#include "support/ScratchHome.h"
#include "view/Balloons.h"
#include "view/TableScene.h"
#include "view/TableWindow.h"

namespace fh {
namespace {

class AppOptions : public ::testing::Test {
 protected:
  AppOptions() {
    test::LinkProgramPictures(folder);
  }
  StartupConfig Config(const std::string& commandLine) const {
    return test::ConfigIn(folder, commandLine);
  }
  // The entries of the string whose keys have an owner.
  static std::string Registered(clsOpts& opts, const std::string& options) {
    std::string kept;
    for (const OptionEntry& entry : ParseOptionEntries(options))
      if (opts.IsRegistered(entry.key)) kept += entry.key + ":" + entry.value + ",";
    return kept;
  }

  std::filesystem::path folder = test::FreshFolder("install");
};

TEST_F(AppOptions, StartUpAppliesTheDefaultsToEveryOwner) {
  // The menu at startup ("Menu") follows its setting, on by default.
  test::MainMenuAnswerer menu;
  App app(Config("-nosound"));
  app.host().Settings().SaveSetting("Player Options", "MenuOnStartup", "Y");
  ASSERT_TRUE(app.Startup());
  clsOpts& opts = *app.core().opts;
  for (const std::string& group : {opts.GetGenOpts(), opts.GetMiscOpts(), opts.GetSkinRestoreOpts()}) {
    const std::string registered = Registered(opts, group);
    // Asking before a concession (Confirm) also concedes points and asks about tricks.
    EXPECT_EQ(opts.GetOptsString(registered, false),
              ReplaceOptsInString(registered, "CdPts:Y,CT:P"));
  }
  // Defaults that differ from what the objects start with.
  EXPECT_TRUE(app.core().deck->m_flgCutDeck);
  EXPECT_FALSE(app.window()->Settings().m_flgViewStatusbar);
  EXPECT_EQ(app.core().hand->GetSortHandAlgo(), 2);
  app.FinalShutdown();
}

TEST_F(AppOptions, TheWindowsAndThePicturesKeysReadBackAsApplied) {
  App app(Config("-nosound"));
  ASSERT_TRUE(app.Startup());
  clsOpts& opts = *app.core().opts;
  const std::string cases[] = {
      "VA:N,VF:N,VS:Y,Scale:N,VH:Y,Shadows:N,Dim:N,DimFaces:N,Anim:N,VSP:N",
      "ViewScorePad:Y,Shadows/Anim:NY,Dim/DimFaces:YN,VA/VF:NY",
      "Table:Felt.jpg,Deck:Blue.gif,Cards:Big.gif,PF:Wood.gif,A0:a.gif,A1:b.gif,A2:c.gif,A3:d.gif,"
      "PieFly:p.gif,PieSplat:s.gif,TCF:t.gif",
      "PCF:Faces2.gif,Startup:Logo.jpg,Skin:<none>,FN:DejaVu Sans Mono,VI:Y,VP:Y,VC:N",
      "Splash:Other.jpg,Prompt/VI:NN,VP/VC:YY",
      "Splash:default.gif",
  };
  for (const std::string& options : cases) {
    opts.SetOptsString(options);
    EXPECT_EQ(opts.GetOptsString(options, false), options + ",");
  }
  EXPECT_FALSE(app.window()->Settings().m_flgViewAvatar);
  EXPECT_EQ(app.window()->Skins()->names.m_strPicTableFname, "Felt.jpg");
  // The start picture's two names; the program's own start picture.
  EXPECT_EQ(opts.GetOpt("Startup"), "VXStartup.jpg");
  opts.SetOpt("Startup", "Logo.jpg");
  EXPECT_EQ(opts.GetOpt("Splash"), "Logo.jpg");
  app.FinalShutdown();
}

TEST_F(AppOptions, TheTableFontFallsBackToTheShippedFontAndKeepsItsName) {
  App app(Config("-nosound"));
  ASSERT_TRUE(app.Startup());
  clsOpts& opts = *app.core().opts;
  const ViewSettings& view = app.window()->Settings();
  struct Case {
    const char* value;
    const char* reads;
    const char* drawn;
  };
  const Case cases[] = {
      {"DejaVu Serif", "DejaVu Serif", "DejaVu Serif"},
      {"0", "DejaVu Serif", "DejaVu Serif"},  // "0" names no font
      {"Microsoft Sans Serif", "Microsoft Sans Serif", kShippedFontFamily},
      {"No Such Font Anywhere", "No Such Font Anywhere", kShippedFontFamily},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(opts.SetOpt("FN", c.value), c.reads);
    EXPECT_EQ(view.fontFamily.toStdString(), c.drawn);
  }
  app.FinalShutdown();
}

TEST_F(AppOptions, TheTurnArrowShowsByDefaultAndTheShownCardsMoveTheFaces) {
  App app(Config("-nosound"));
  ASSERT_TRUE(app.Startup());
  clsOpts& opts = *app.core().opts;
  frmView& window = *app.window();
  EXPECT_TRUE(window.Indicator()->IsShown());
  EXPECT_EQ(opts.GetOpt("Prompt/VI"), "YN");
  opts.SetOpt("VI", "Y");
  EXPECT_FALSE(window.Indicator()->IsShown());
  // Both choices of the Art Settings' "Prompt" show the arrow.
  opts.SetOpt("Prompt/VI", "NN");
  EXPECT_TRUE(window.Indicator()->IsShown());
  EXPECT_FALSE(app.core().table->m_flgViewPrompt);

  struct Case {
    const char* value;
    bool partners;
    bool all;
  };
  for (const Case& c : {Case{"YN", true, false}, Case{"YY", true, true}, Case{"NN", false, false}}) {
    SCOPED_TRACE(c.value);
    opts.SetOpt("VP/VC", c.value);
    EXPECT_EQ(window.Layout().viewPartnersCards, c.partners);
    EXPECT_EQ(window.Layout().viewAllCards, c.all);
  }
  app.FinalShutdown();
}

TEST_F(AppOptions, ACustomizedPersonaSurvivesARestart) {
  // Hugo (personality 4) sits North by default with skill 1 and aggression 1.
  constexpr int kHugo = 4;
  {
    App app(Config("-nosound"));
    ASSERT_TRUE(app.Startup());
    clsBot& bot = *app.core().bot;
    bot.SetSkill(kHugo, 3);
    bot.SetAggress(kHugo, 0);
    app.core().table->m_flgCustomized = true;
    bot.SavePersonalities();
    app.Shutdown();
    ASSERT_TRUE(app.HasEnded());
  }
  App again(Config("-nosound"));
  ASSERT_TRUE(again.Startup());
  clsBot& bot = *again.core().bot;
  EXPECT_EQ(bot.GetSkill(kHugo), 3);
  EXPECT_EQ(bot.GetAggress(kHugo), 0);
  // The seat's entry reads the customized traits, as the next start applies them.
  EXPECT_EQ(again.core().opts->GetOpt("N"), "Hugo-4(S3M2P2A0)");
  again.FinalShutdown();
}

TEST_F(AppOptions, ThePlayersRulesComeBackAtTheNextStart) {
  const std::string rules = "BM:1,Redeal:F,MSD:0,Hands:7,";
  {
    App app(Config("-nosound"));
    ASSERT_TRUE(app.Startup());
    app.core().opts->SetOptsString(rules + "De:40");
    app.Shutdown();
    ASSERT_TRUE(app.HasEnded());
  }
  {
    App again(Config("-nosound"));
    ASSERT_TRUE(again.Startup());
    EXPECT_EQ(again.core().opts->GetOptsString(rules, false), rules);
    // The other settings start from their defaults.
    EXPECT_EQ(again.core().opts->GetOpt("De"), "100");
    again.FinalShutdown();
  }
  // "/reset" forgets them.
  test::MessageBoxAnswerer answers;
  App reset(Config("-nosound /reset"));
  ASSERT_TRUE(reset.Startup());
  EXPECT_EQ(reset.core().opts->GetOpt("BM"), "3S");
  reset.FinalShutdown();
}

}  // namespace
}  // namespace fh
