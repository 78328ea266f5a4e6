// The main menu at the end of startup: its buttons and keys, through real
// mouse and key events, and the setting that turns it off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <functional>

#include "QtEnvironment.h"
#include "app/App.h"
#include "flow/Engine.h"
#include "flow/Tutorial.h"
#include "platform/core/Files.h"
#include "platform/core/SettingsStore.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

// Runs `act` on the main menu once it is open (a hang guard ends the wait
// at the test's timeout).
class WhenMenuOpens {
 public:
  // The 5 ms timer starts at construction, so the object must exist before Startup opens the menu.
  // Polls run only while events are processed, which includes the menu's own wait.
  explicit WhenMenuOpens(std::function<void(frmMainMenu&)> act) : m_act(std::move(act)) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start(5);
  }
  bool Acted() const { return m_acted; }

 private:
  // m_acted lets the action run once, on the first visible menu, even if the timer fires again
  // while that menu is still open.
  void Poll() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* menu = qobject_cast<frmMainMenu*>(widget);
      if (!menu || !menu->isVisible() || m_acted) continue;
      m_acted = true;
      m_act(*menu);
    }
  }
  std::function<void(frmMainMenu&)> m_act;
  QTimer m_timer;
  bool m_acted = false;
};

class MainMenu : public ::testing::Test {
 protected:
  // The folder member is made by its initialiser before this body links pictures into it.
  MainMenu() { test::LinkProgramPictures(folder); }

  // A later start of the program (no new installation), with the menu on.
  std::unique_ptr<App> Start(const std::string& commandLine = "-nosound") {
    // Saving InstallPath to the folder makes this look like a later start rather than a first
    // installation. MenuOnStartup "Y" replaces the "N" that ConfigIn writes into a new settings
    // file.
    auto app = std::make_unique<App>(test::ConfigIn(folder, commandLine));
    SettingsStore& settings = app->host().Settings();
    settings.SaveSetting("", "InstallPath", folder.string());
    settings.SaveSetting("Player Options", "MenuOnStartup", "Y");
    return app;
  }
  void WriteSavedGame() {
    fs::create_directories(folder / "SaveGame" / "Five Hundred");
    WriteTextFile(folder / "SaveGame" / "Five Hundred" / "Guest.txt", "game");
  }
  std::string Log() const {
    std::string text;
    ReadTextFile(folder / "StartupLog.txt", text);
    return text;
  }

  fs::path folder = test::FreshFolder("install");
};

// Per the table: Continue without a saved game starts the tutorial, Continue with one starts
// neither, New game sets m_flgMenuNewGame, and Exit makes Startup return false and end the
// program.
TEST_F(MainMenu, EachButtonActsOnItsChoice) {
  struct Case {
    MainMenuChoice press;
    bool savedGame;
    bool tutorialRequested, newGameRequested, goesOn;
  };
  const Case cases[] = {
      {MainMenuChoice::kContinue, false, true, false, true},
      {MainMenuChoice::kContinue, true, false, false, true},
      {MainMenuChoice::kNewGame, true, false, true, true},
      {MainMenuChoice::kExit, true, false, false, false},
  };
  for (const Case& c : cases) {
    // The case's index is taken from its distance into the array and used to label failures.
    const int index = static_cast<int>(&c - cases);
    // Each case gets a fresh folder, so a saved game or settings left by an earlier case cannot
    // carry over; Start reads this reassigned folder.
    folder = test::FreshFolder("install");
    test::LinkProgramPictures(folder);
    if (c.savedGame) WriteSavedGame();
    test::MainMenuAnswerer menu(c.press);
    auto app = Start();
    EXPECT_EQ(app->Startup(), c.goesOn) << index;
    EXPECT_EQ(menu.Shown(), 1) << index;
    EXPECT_EQ(app->HasEnded(), !c.goesOn) << index;
    if (!c.goesOn) {
      // Exit leaves the saved game as it was and ends the program.
      EXPECT_TRUE(fs::exists(folder / "SaveGame" / "Five Hundred" / "Guest.txt"));
      EXPECT_FALSE(app->core().engine);
      continue;
    }
    const clsEngine& engine = *app->core().engine;
    // The tutorial asked for starts once the menu has closed.
    EXPECT_EQ(TutorialRuns(app->core()), c.tutorialRequested) << index;
    EXPECT_EQ(engine.m_flgMenuNewGame, c.newGameRequested) << index;
    // The menu comes before the tutorial's turn and is gone by then.
    EXPECT_LT(Log().find("STEP 22: Showing main menu..."), Log().find("STEP 23: Check to offer 101 tutorial... "));
    EXPECT_FALSE(app->window()->IsScreenDimmed()) << index;
    // Each case ends with FinalShutdown before the next App is made.
    app->FinalShutdown();
  }
}

// Escape, X, Return and E must leave the choice at kNone and the menu open. Then C or T gives
// Continue and N gives New game.
TEST_F(MainMenu, KeysChooseAndOtherKeysWait) {
  struct Case {
    Qt::Key key;
    MainMenuChoice choice;
  };
  for (const Case& c : {Case{Qt::Key_C, MainMenuChoice::kContinue}, Case{Qt::Key_T, MainMenuChoice::kContinue},
                        Case{Qt::Key_N, MainMenuChoice::kNewGame}}) {
    MainMenuChoice afterOtherKeys = MainMenuChoice::kContinue;
    bool dimmed = false;
    WhenMenuOpens keys([&](frmMainMenu& menu) {
      // The menu's parent is read as the table view to see whether it was dimmed while the menu
      // showed.
      dimmed = menu.parentWidget() && static_cast<frmView*>(menu.parentWidget())->IsScreenDimmed();
      for (Qt::Key other : {Qt::Key_Escape, Qt::Key_X, Qt::Key_Return, Qt::Key_E})
        QTest::keyClick(&menu, other);
      afterOtherKeys = menu.Choice();
      EXPECT_TRUE(menu.isVisible());
      QTest::keyClick(&menu, c.key);
    });
    auto app = Start();
    ASSERT_TRUE(app->Startup());
    EXPECT_TRUE(keys.Acted());
    EXPECT_TRUE(dimmed) << "the table is dimmed under the menu";
    EXPECT_EQ(afterOtherKeys, MainMenuChoice::kNone);
    EXPECT_EQ(app->core().engine->m_flgMenuNewGame, c.choice == MainMenuChoice::kNewGame) << c.key;
    EXPECT_EQ(TutorialRuns(app->core()), c.choice == MainMenuChoice::kContinue) << c.key;
    app->FinalShutdown();
  }
}

// MenuOnStartup "N" or the tutorial switch keeps the menu away; "-nopics" does not.
TEST_F(MainMenu, TheSettingOrTheTutorialSwitchLeavesItOut) {
  struct Case {
    const char* menuOnStartup;
    const char* commandLine;
    int shown;
  };
  for (const Case& c : {Case{"N", "-nosound", 0}, Case{"Y", "-nosound -tutorial", 0}, Case{"Y", "-nosound", 1},
                        Case{"Y", "-nosound -nopics", 1}}) {
    test::MainMenuAnswerer menu;
    auto app = Start(c.commandLine);
    // Saved after Start, this replaces the "Y" that Start wrote.
    app->host().Settings().SaveSetting("Player Options", "MenuOnStartup", c.menuOnStartup);
    ASSERT_TRUE(app->Startup()) << c.commandLine;
    EXPECT_EQ(menu.Shown(), c.shown) << c.menuOnStartup << " " << c.commandLine;
    // The menu's step line is in the log exactly when the menu was shown.
    EXPECT_EQ(Log().find("STEP 22: Showing main menu...") != std::string::npos, c.shown == 1);
    app->FinalShutdown();
  }
}

TEST_F(MainMenu, AShutdownFromOutsideClosesItWithoutAChoice) {
  std::unique_ptr<App> app = Start();
  // Shutdown is called from inside the menu's wait, so the menu closes without a choice and
  // Startup returns false.
  WhenMenuOpens close([&](frmMainMenu&) { app->Shutdown(); });
  EXPECT_FALSE(app->Startup());
  EXPECT_TRUE(close.Acted());
  EXPECT_TRUE(app->HasEnded());
}

}  // namespace
}  // namespace fh
