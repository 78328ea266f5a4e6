/*
 * Tests of the program's start and end, each run against an install folder of its own. A test
 * builds an App from a configuration for that folder and a command line, and may seed settings
 * through the app's own store before calling Startup, which then reads them. It then checks the
 * startup log, the core objects, the settings and files left behind, and any message boxes caught
 * by an answerer. Startup returns true when the run goes on to its window. FinalShutdown or
 * Shutdown ends the run, and the log file is expected to be gone after either.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include "QtEnvironment.h"
#include "app/App.h"
#include "app/Version.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "platform/core/Files.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "platform/core/SettingsFileGuard.h"
#include "platform/qt/InstanceGuard.h"
#include "platform/qt/QtSettingsStore.h"
#include "players/Player.h"
#include "support/ScratchHome.h"
#include "view/TableWindow.h"

namespace fh {
namespace {

// One write per startup step at most; a write per key made hundreds.
constexpr int kStartupWritesAtMost = 30;

// A run of the program against its own install folder, settings file and
// single-copy lock folder.
class AppStartup : public ::testing::Test {
 protected:
  // Each test starts in a new folder; tests that loop over cases call NewInstallFolder again so
  // that no case sees an earlier case's run.
  AppStartup() { NewInstallFolder(); }

  // Replaces folder with a newly made one and links the program's pictures into it, so a start
  // that loads pictures finds them; configurations made before this call still point at the old
  // folder.
  void NewInstallFolder() {
    folder = test::FreshFolder("install");
    test::LinkProgramPictures(folder);
  }
  // Built from the current folder on each call, so call it after NewInstallFolder.
  StartupConfig Config(const std::string& commandLine) const {
    return test::ConfigIn(folder, commandLine);
  }
  // A missing or unreadable log gives an empty list, which lets tests check for the log's absence
  // after shutdown. A final newline leaves an empty last piece, which is dropped, and each "\r" of
  // a "\r\n" ending is cut: "a\r\nb\r\n" splits to {"a\r","b\r",""} and returns {"a","b"}.
  std::vector<std::string> LogLines() const {
    std::string text;
    if (!ReadTextFile(folder / "StartupLog.txt", text)) return {};
    auto lines = Split(text, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (auto& line : lines)
      if (!line.empty() && line.back() == '\r') line.pop_back();
    return lines;
  }
  // Matches whole lines exactly, so the trailing spaces in many step texts must be given.
  bool Logged(const std::string& line) const {
    const auto lines = LogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // The install folder of the current run.
  std::filesystem::path folder;
};

TEST_F(AppStartup, WritesEveryStepInOrderAndReleasesAtTheEnd) {
  // Counts how often the main menu is shown; saving MenuOnStartup as "Y" before Startup makes the
  // main-menu step run.
  test::MainMenuAnswerer menu;
  App app(Config("-nosound"));
  app.host().Settings().SaveSetting("Player Options", "MenuOnStartup", "Y");
  ASSERT_TRUE(app.Startup());
  EXPECT_EQ(menu.Shown(), 1);
  // The picture loader and the table's drawing log their own lines; the
  // picture loader's come between "Loading pics" and "Creating masks".
  std::vector<std::string> lines = LogLines();
  // The loader's lines vary with the pictures, so the test checks that one of them is there, then
  // removes everything strictly between the two markers, keeping both markers.
  const auto from = std::find(lines.begin(), lines.end(), "STEP 13c: Loading pics... ");
  const auto to = std::find(lines.begin(), lines.end(), "STEP 13d: Creating masks... ");
  ASSERT_TRUE(from != lines.end() && to != lines.end() && from < to);
  EXPECT_TRUE(std::any_of(from + 1, to, [](const std::string& line) {
    return line.starts_with("STEP 13c: LoadPics: ");
  }));
  lines.erase(from + 1, to);
  // The table's drawing logs lines without the "STEP " prefix; dropping them leaves only the step
  // lines to compare.
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("STEP "); });
  // The menu-disabling line is expected twice, and the step numbers have gaps. Step 3.4 appears
  // because the folder is new.
  const std::vector<std::string> expected = {
      "STEP 0: Startup log for FIVE HUNDRED VX/" + VersionText(),
      "STEP 1: Disabling menus and creating objects...",
      "STEP 1: Calling SetMenuItems to disable menus...",
      "STEP 1: Calling SetMenuItems to disable menus...",
      "STEP 1a: Creating clsDownloadWrapper...",
      "STEP 1b: Creating clsNetwork...",
      "STEP 1c: Creating clsTrickcard...",
      "STEP 1d: Creating clsWin32...",
      "STEP 1e: Creating clsHand...",
      "STEP 1f: Creating clsPlayer...",
      "STEP 1g: Creating clsOpts...",
      "STEP 1h: Creating clsTable...",
      "STEP 2a: Processing cmdline args: fivehundred.exe -nosound",
      "STEP 3: Initialize Utils and check install... ",
      "STEP 3.4: New install, nuking savegame and finding trackingID... ",
      "STEP 3.5: Checking for corrupt image file to delete...",
      "STEP 4a: Showing startup splash screen... ",
      "STEP 4b: Checking -nosound cmdline arg + sounds exist... ",
      "STEP 4f: Showing startup screen animation... ",
      "STEP 6: Loading pallette... ",
      "STEP 9: Creating AI object... ",
      "STEP 9.1: Creating Bot object...",
      "STEP 10: Initializing random numbers and creating deck... ",
      "STEP 11: Creating table objects and checking cmdline args... ",
      "STEP 13a: Resetting options... ",
      "STEP 13b: Resetting variation... ",
      "STEP 13c: Loading pics... ",
      "STEP 13d: Creating masks... ",
      "STEP 14: Creating the human player... ",
      "STEP 15: Creating the playfield... ",
      "STEP 16: Enabling menu items and closing launcher... ",
      "STEP 19: Prompt for username... ",
      "STEP 20: Completed startup in Main()... ",
      "STEP 21: Loading sound buffers... ",
      "STEP 22: Showing main menu...",
      "STEP 23: Check to offer 101 tutorial... ",
  };
  EXPECT_EQ(lines, expected);

  // After a full start, every core object listed here exists.
  Core& core = app.core();
  ASSERT_TRUE(core.engine && core.network && core.trickcard && core.hand && core.player &&
              core.opts && core.table && core.scorecard && core.aiShared && core.bot && core.ai &&
              core.deck && core.playfield);
  EXPECT_EQ(core.engine->m_GameState, GameState::StartupDone);
  EXPECT_TRUE(core.engine->m_flgFirstGame);
  EXPECT_TRUE(app.window()->isVisible());
  // The start records the install folder as InstallPath.
  EXPECT_EQ(app.host().Settings().GetSetting("", "InstallPath"), folder.string());

  // FinalShutdown deletes the log, clears the core objects and hides the window.
  app.FinalShutdown();
  EXPECT_TRUE(app.HasEnded());
  EXPECT_FALSE(std::filesystem::exists(folder / "StartupLog.txt"));
  EXPECT_FALSE(core.engine || core.table || core.hand || core.bot || core.playfield);
  EXPECT_FALSE(app.window()->isVisible());
}

TEST_F(AppStartup, SwitchesThatSkipSteps) {
  // Each case gives a command line, the saved MenuOnStartup value, whether the menu must show, and
  // log lines that must be missing or present.
  struct Case {
    const char* commandLine;
    const char* menuOnStartup;
    bool menuShown;
    std::vector<std::string> absent;
    std::vector<std::string> present;
  };
  // "-noreset -nopics" skips steps 13a to 13d but still shows the menu; "-tutorial" keeps the menu
  // away even with MenuOnStartup "Y"; "N" keeps it away while step 23 still runs.
  const Case cases[] = {
      {"-noreset -nopics", "Y", true,
       {"STEP 13a: Resetting options... ", "STEP 13b: Resetting variation... ",
        "STEP 13c: Loading pics... ", "STEP 13d: Creating masks... "},
       {"STEP 22: Showing main menu..."}},
      {"-tutorial", "Y", false, {"STEP 22: Showing main menu..."}, {"STEP 13a: Resetting options... "}},
      {"", "N", false, {"STEP 22: Showing main menu..."}, {"STEP 23: Check to offer 101 tutorial... "}},
  };
  for (const Case& c : cases) {
    NewInstallFolder();
    test::MainMenuAnswerer menu;
    App app(Config(c.commandLine));
    app.host().Settings().SaveSetting("Player Options", "MenuOnStartup", c.menuOnStartup);
    ASSERT_TRUE(app.Startup()) << c.commandLine;
    EXPECT_EQ(menu.Shown(), c.menuShown ? 1 : 0) << c.commandLine;
    for (const auto& line : c.absent) EXPECT_FALSE(Logged(line)) << c.commandLine << ": " << line;
    for (const auto& line : c.present) EXPECT_TRUE(Logged(line)) << c.commandLine << ": " << line;
    // The engine's flag matches whether the menu was shown.
    EXPECT_EQ(app.core().engine->m_flgMenuOnStartup, c.menuShown) << c.commandLine;
    // The window shows at the end of startup either way.
    EXPECT_TRUE(app.window()->isVisible());
    app.FinalShutdown();
  }
}

// The second start uses the same folder and settings, so it must not take the new-install step.
TEST_F(AppStartup, ALaterStartIsNoNewInstallation) {
  {
    App app(Config(""));
    app.host().Settings().SaveSetting("Size", "Width", "700");
    ASSERT_TRUE(app.Startup());
    // A new installation forgets the window's place.
    EXPECT_FALSE(app.host().Settings().HasSetting("Size", "Width"));
    // Saved after Startup so that the new-install step, which removed the earlier value, cannot
    // remove it; the second start must keep it.
    app.host().Settings().SaveSetting("Size", "Width", "700");
    app.FinalShutdown();
  }
  App again(Config(""));
  ASSERT_TRUE(again.Startup());
  EXPECT_FALSE(Logged("STEP 3.4: New install, nuking savegame and finding trackingID... "));
  EXPECT_EQ(again.host().Settings().GetSetting("Size", "Width"), "700");
  again.FinalShutdown();
}

TEST_F(AppStartup, TheTableShowsItsClothFromTheStart) {
  // The colour that counts as table without its cloth drawn.
  const QColor bareTable(0, 90, 40);
  // Maximized, as a first start has it, and in the window the last run left.
  for (const bool maximized : {true, false}) {
    SCOPED_TRACE(maximized ? "maximized" : "window");
    NewInstallFolder();
    {
      // A first run, so that the run under test is no new installation; that step would drop the
      // window's place written below.
      App first(Config("-nosound"));
      ASSERT_TRUE(first.Startup());
      first.FinalShutdown();
    }
    // Writes straight to the settings file between runs; Flush puts it on disk before the next App
    // reads it.
    QtSettingsStore settings(Config("").settingsFile);
    for (auto [key, value] : {std::pair{"Left", "10"}, std::pair{"Top", "10"}, std::pair{"Width", "700"},
                              std::pair{"Height", "600"}})
      settings.SaveSetting("Size", key, value);
    settings.SaveSetting("Size", "Maximized", maximized ? "True" : "False");
    settings.Flush();
    App app(Config("-nosound"));
    ASSERT_TRUE(app.Startup());
    frmView& window = *app.window();
    // Waits until the window shows and has a view; processEvents then lets pending drawing finish
    // before the buffer is read.
    ASSERT_TRUE(test::PumpUntil([&] { return window.isVisible() && !window.View().isNull(); }));
    QCoreApplication::processEvents();
    const QImage& table = window.TableBuffer();
    ASSERT_EQ(table.size(), window.View().size());
    // Samples a grid with a step of one eighth of each side: a 640 by 480 buffer steps 80 and 60,
    // giving 8 columns and 8 rows, so 64 samples. The test passes when at least one sample is not
    // the bare colour.
    int bare = 0, samples = 0;
    for (int x = 0; x < table.width(); x += table.width() / 8)
      for (int y = 0; y < table.height(); y += table.height() / 8, ++samples)
        bare += QColor(table.pixel(x, y)) == bareTable;
    EXPECT_LT(bare, samples);
    app.FinalShutdown();
  }
}

TEST_F(AppStartup, AReadmeWithoutItsMarkerMeansANewInstallation) {
  // The readme has no system marker, which makes this start a new installation even though
  // InstallPath below names this same folder.
  WriteTextFile(folder / "readme.txt", "read me");
  std::filesystem::create_directories(folder / "SaveGame" / "Five Hundred");
  const auto saved = folder / "SaveGame" / "Five Hundred" / "Ann.txt";
  {
    App app(Config(""));
    app.host().Settings().SaveSetting("", "InstallPath", folder.string());
    app.host().Settings().SaveSetting("Player options", "South", "Ann");
    app.host().Settings().SaveSetting("Skin", "Current", "Marble");
    WriteTextFile(saved, "game");
    // The new installation deletes the saved game and the skin setting, and puts the marker on the
    // readme.
    ASSERT_TRUE(app.Startup());
    EXPECT_TRUE(Logged("STEP 3.4: New install, nuking savegame and finding trackingID... "));
    EXPECT_FALSE(std::filesystem::exists(saved));
    EXPECT_FALSE(app.host().Settings().HasSetting("Skin", "Current"));
    EXPECT_TRUE(HasSystemMarker(folder / "readme.txt"));
    app.FinalShutdown();
  }
  // With the marker now set, the second start leaves a saved game alone.
  WriteTextFile(saved, "game");
  App again(Config(""));
  ASSERT_TRUE(again.Startup());
  EXPECT_FALSE(Logged("STEP 3.4: New install, nuking savegame and finding trackingID... "));
  EXPECT_TRUE(std::filesystem::exists(saved));
  again.FinalShutdown();
}

TEST_F(AppStartup, LeftoversOfACrashedRunAreCleared) {
  // A log left by a run that died at step 4b; the new log must begin with step 0 and hold that
  // line once, so the old text is not kept.
  WriteTextFile(folder / "StartupLog.txt", "STEP 4b: Checking -nosound cmdline arg + sounds exist... \r\n");
  WriteTextFile(folder / "zr12.tmp", "x");
  WriteTextFile(folder / "keep.tmp", "x");
  App app(Config(""));
  app.host().Settings().SaveSetting("Sounds", "StartupSoundFailed", "Yes");
  ASSERT_TRUE(app.Startup());
  const auto lines = LogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines.front().starts_with("STEP 0: "));
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "STEP 4b: Checking -nosound cmdline arg + sounds exist... "),
            1);
  // Of the two temporary files, only zr12.tmp is expected to be removed.
  EXPECT_FALSE(std::filesystem::exists(folder / "zr12.tmp"));
  EXPECT_TRUE(std::filesystem::exists(folder / "keep.tmp"));
  // The sound-failure flag from the last run is cleared.
  EXPECT_FALSE(app.host().Settings().HasSetting("Sounds", "StartupSoundFailed"));
  app.FinalShutdown();
}

TEST_F(AppStartup, TestArgumentEndsAtOnceWithoutAWindow) {
  // With "/test", Startup returns false and ends the run. It removes this file and the log, shows
  // no window, makes no engine and leaves no override cursor set.
  WriteTextFile(folder / "fivehundred.test", "");
  App app(Config("/test"));
  EXPECT_FALSE(app.Startup());
  EXPECT_TRUE(app.HasEnded());
  EXPECT_FALSE(std::filesystem::exists(folder / "fivehundred.test"));
  EXPECT_FALSE(std::filesystem::exists(folder / "StartupLog.txt"));
  EXPECT_FALSE(app.window()->isVisible());
  EXPECT_FALSE(app.core().engine);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(AppStartup, HelpShowsTheArgumentsOnlyAtTheStart) {
  {
    // "/help" as the only argument shows the supported arguments in one box, and the start stops.
    test::MessageBoxAnswerer answers;
    App app(Config("/help"));
    EXPECT_FALSE(app.Startup());
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{SupportedArgumentsText()});
    EXPECT_FALSE(app.window()->isVisible());
  }
  test::MessageBoxAnswerer answers;
  // After another argument, "/help" shows nothing and the start goes on.
  App app(Config("-nosound /help"));
  EXPECT_TRUE(app.Startup());
  EXPECT_TRUE(answers.Texts().empty());
  app.FinalShutdown();
}

TEST_F(AppStartup, APendingInstallerIsRemovedAndTheUpgradeAnnounced) {
  const auto installer = folder / "patch500.exe";
  WriteTextFile(installer, "old installer");
  test::MessageBoxAnswerer answers;
  App app(Config(""));
  // An installer inside the install folder named by AutoPatchInstaller is deleted, the setting
  // cleared and the upgrade announced in one box.
  app.host().Settings().SaveSetting("", "AutoPatchInstaller", installer.string());
  ASSERT_TRUE(app.Startup());
  EXPECT_FALSE(std::filesystem::exists(installer));
  EXPECT_FALSE(app.host().Settings().HasSetting("", "AutoPatchInstaller"));
  EXPECT_EQ(answers.Texts(),
            std::vector<std::string>{"Your game was successfully upgraded to " + VersionNumber()});
  app.FinalShutdown();
}

// Names a hostile settings file may give the player, and the file outside
// the program's folders that each would have reached.
TEST_F(AppStartup, APlayerNameNeverReachesAFileOutsideTheProgramsFolders) {
  const auto victims = test::FreshFolder("victims");
  // A relative name that climbs three folders and then enters the victims folder.
  const std::string up = "../../../" + victims.filename().string() + "/";
  const std::string absolute = (victims / "x").string();
  // Names to try: an absolute path with a NUL byte after it, the same path without it, a climbing
  // path, a backslash path, a name with a slash, "..", and an empty name.
  const std::vector<std::string> names = {
      absolute + std::string(1, '\0'), absolute, up + "x", "..\\..\\x", "a/b", "..", "",
  };
  for (const std::string& name : names) {
    NewInstallFolder();
    for (const char* file : {"x", "x.txt"}) WriteTextFile(victims / file, "keep");
    test::MessageBoxAnswerer answers;
    {
      // A first start (the saved game of a new install goes) with a reset.
      App app(Config("/reset"));
      // With "/reset" on a new installation, none of these names may give an auto-save file name,
      // and each victim file must still be there afterwards.
      app.host().Settings().SaveSetting("Player options", "South", name);
      ASSERT_TRUE(app.Startup());
      EXPECT_TRUE(app.core().player->m_strAutoSaveFn.empty());
      app.FinalShutdown();
    }
    for (const char* file : {"x", "x.txt"}) EXPECT_TRUE(std::filesystem::exists(victims / file)) << file;
  }
}

TEST_F(AppStartup, OnlyAnInstallerInTheProgramsFolderIsRemoved) {
  const auto elsewhere = test::FreshFolder("elsewhere");
  WriteTextFile(elsewhere / "patch.exe", "not ours");
  std::filesystem::create_directories(elsewhere / "empty");
  std::filesystem::create_directories(folder / "patchdir");
  std::filesystem::create_symlink(elsewhere / "patch.exe", folder / "linkpatch.exe");
  // None of these is a regular file inside the install folder: two entries elsewhere, a folder
  // inside, a link inside that points elsewhere, and a path that climbs out through "..". None is
  // removed, yet the setting is cleared each time.
  for (const std::filesystem::path& named :
       {elsewhere / "patch.exe", elsewhere / "empty", folder / "patchdir", folder / "linkpatch.exe",
        folder / ".." / elsewhere.filename() / "patch.exe"}) {
    test::MessageBoxAnswerer answers;
    App app(Config(""));
    app.host().Settings().SaveSetting("", "AutoPatchInstaller", named.string());
    ASSERT_TRUE(app.Startup()) << named;
    // symlink_status checks the named entry itself, so a link counts as there without following
    // it.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(named))) << named;
    EXPECT_FALSE(app.host().Settings().HasSetting("", "AutoPatchInstaller"));
    app.FinalShutdown();
  }
  EXPECT_TRUE(std::filesystem::exists(elsewhere / "patch.exe"));
}

// A picture whose reading killed the last run is named by the marker file
// (or, from older runs, by a setting); only one of our own is put aside.
TEST_F(AppStartup, APictureThatKilledTheLastRunIsPutAsideOnlyWhenItIsOurs) {
  // Made once for all cases, unlike the install folder, so a Broken.bad left there is removed
  // before each case.
  const auto elsewhere = test::FreshFolder("elsewhere");
  struct Case {
    bool inside;
    bool fromSetting;
  };
  // Inside or outside the install folder, named by the marker file or by the setting. Only an
  // inside picture is renamed to .bad and reported once; in every case both the marker and the
  // setting are cleared.
  for (const Case& c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
    NewInstallFolder();
    const auto broken = (c.inside ? folder : elsewhere) / "Broken.gif";
    WriteTextFile(broken, "not a picture");
    std::filesystem::remove(broken.parent_path() / "Broken.bad");
    test::MessageBoxAnswerer answers;
    App app(Config(""));
    if (c.fromSetting)
      app.host().Settings().SaveSetting("Profile", "DeleteCorruptPic", broken.string());
    else
      WriteTextFile(folder / "LoadingPicture.txt", broken.string());
    ASSERT_TRUE(app.Startup());
    const std::string message = "Five Hundred previously crashed trying to load a corrupted image (" +
                                broken.string() + "), renaming it to .bad and attempting to recover...";
    const auto texts = answers.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), message), c.inside ? 1 : 0);
    EXPECT_EQ(std::filesystem::exists(broken), !c.inside);
    EXPECT_EQ(std::filesystem::exists(broken.parent_path() / "Broken.bad"), c.inside);
    EXPECT_FALSE(std::filesystem::exists(folder / "LoadingPicture.txt"));
    EXPECT_FALSE(app.host().Settings().HasSetting("Profile", "DeleteCorruptPic"));
    app.FinalShutdown();
  }
}

// Settings files the store's reader must never see; each is made here, not
// kept in the repository.
TEST_F(AppStartup, AnUnfitSettingsFileIsSetAsideAndTheUserToldOnce) {
  std::string deep = "[Player options]\nSouth=";
  // 40000 nested openings of a variant value, none of them closed.
  for (int i = 0; i < 40000; ++i) deep += "@Variant(";
  std::string sections;
  // One section over the limit, since i runs from 0 to kMaxSettingsSections inclusive.
  for (size_t i = 0; i <= kMaxSettingsSections; ++i) sections += "[S" + std::to_string(i) + "]\n";
  const std::pair<const char*, std::string> cases[] = {
      {"deeply nested value", deep + "\n"},
      {"huge list", "[Player options]\nSouth=@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xf0)\n"},
      {"too many sections", sections},
      {"too large", std::string(kMaxSettingsFileBytes + 1, '\n')},
      {"unreadable line", "[Player options]\nSouth=Ann\nthis line is no setting\n"},
  };
  // Each file must be set aside as ".set-aside-1" with its bytes unchanged, and one box must name
  // that path. South then reads as its default, and the next start shows no box.
  for (const auto& [name, text] : cases) {
    NewInstallFolder();
    const auto file = Config("").settingsFile;
    // The settings file's folder may not exist in a new install folder.
    std::filesystem::create_directories(file.parent_path());
    WriteTextFile(file, text);
    // The settings start anew, with the main menu on.
    test::MainMenuAnswerer menu;
    {
      test::MessageBoxAnswerer answers;
      App app(Config(""));
      ASSERT_TRUE(app.Startup()) << name;
      EXPECT_EQ(app.host().Settings().GetSetting("Player options", "South", "none"), "none") << name;
      ASSERT_EQ(answers.Texts().size(), 1u) << name;
      EXPECT_TRUE(answers.Texts()[0].starts_with("Your settings file could not be used: ")) << name;
      EXPECT_NE(answers.Texts()[0].find(file.string() + ".set-aside-1"), std::string::npos) << name;
      app.FinalShutdown();
    }
    std::string kept;
    ASSERT_TRUE(ReadTextFile(file.string() + ".set-aside-1", kept)) << name;
    EXPECT_TRUE(kept == text) << name;
    test::MessageBoxAnswerer answers;
    App again(Config(""));
    ASSERT_TRUE(again.Startup()) << name;
    EXPECT_TRUE(answers.Texts().empty()) << name;
    again.FinalShutdown();
  }
}

// "/test" starts without a window that anybody watches: what the start must
// tell goes to standard error and nothing waits for a click.
TEST_F(AppStartup, AStartUnderTestTellsOnStandardErrorWithoutABox) {
  const auto file = Config("").settingsFile;
  std::filesystem::create_directories(file.parent_path());
  WriteTextFile(file, "[Player options]\nSouth=@Variant(\\0\\0\\0\\v)\n");
  test::MessageBoxAnswerer answers;
  App app(Config("/test"));
  // Capture starts just before Startup, so only the start's own output is caught.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(app.Startup());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(app.HasEnded());
  EXPECT_TRUE(answers.Texts().empty());
  EXPECT_NE(said.find("Your settings file could not be used: "), std::string::npos) << said;
  // Under "/test" the unfit file is still set aside, though Startup returns false.
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".set-aside-1"));
}

TEST_F(AppStartup, SettingsAreWrittenOncePerStepAndKeptAtTheEnd) {
  {
    App app(Config("-nosound"));
    ASSERT_TRUE(app.Startup());
    // The write count is only on the Qt store, so the test stops if the app uses another kind.
    auto* store = dynamic_cast<QtSettingsStore*>(&app.host().Settings());
    ASSERT_NE(store, nullptr);
    // A first start stores a few dozen keys and loads every picture.
    EXPECT_LE(store->WriteCount(), kStartupWritesAtMost);
    // One check of whether the folders can be written to during the whole start.
    EXPECT_EQ(app.host().Folders().WritabilityProbes(), 1);
    app.host().Settings().SaveSetting("Player options", "South", "Ann");
    app.FinalShutdown();
  }
  // A new store on the same file sees the value saved after startup, so FinalShutdown keeps it on
  // disk.
  QtSettingsStore again(Config("").settingsFile);
  EXPECT_EQ(again.GetSetting("Player options", "South"), "Ann");
}

TEST_F(AppStartup, ASingleCopyLockThatCannotBeTakenIsToldAndTheGameStarts) {
  // A folder where the lock should be, so the lock cannot be taken; one box says so and the start
  // goes on.
  std::filesystem::create_directories(folder / "run" / "fivehundred.lock");
  test::MessageBoxAnswerer answers;
  App app(Config("-nosound"));
  ASSERT_TRUE(app.Startup());
  ASSERT_EQ(answers.Texts().size(), 1u);
  EXPECT_TRUE(answers.Texts()[0].starts_with("Five Hundred cannot make sure that only one copy of it runs: "));
  app.FinalShutdown();
}

TEST_F(AppStartup, ARunningCopyThatDoesNotAnswerIsTold) {
  // A first copy holding the lock. Its socket is removed below, so the second copy cannot reach
  // it, returns false and shows this one message.
  InstanceGuard first(folder / "run", "fivehundred");
  ASSERT_EQ(first.TakeLock().outcome, LockOutcome::kTaken);
  std::filesystem::remove(folder / "run" / "fivehundred.socket");
  test::MessageBoxAnswerer answers;
  App second(Config("-nosound"));
  EXPECT_FALSE(second.Startup());
  EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Five Hundred is already running but does not answer."});
}

TEST_F(AppStartup, ASecondCopyHandsOverUnlessMultiple) {
  InstanceGuard first(folder / "run", "fivehundred");
  ASSERT_EQ(first.TakeLock().outcome, LockOutcome::kTaken);
  int calls = 0;
  // Counts the first copy's calls to come forward when another copy hands over to it.
  first.onComeForward = [&] { ++calls; };
  WriteTextFile(folder / "StartupLog.txt", "the first copy's log\r\n");
  {
    App second(Config("-nosound"));
    EXPECT_FALSE(second.Startup());
    EXPECT_TRUE(second.HasEnded());
    // The handing-over copy ends and the first copy is called once, but only after events are
    // pumped.
    EXPECT_TRUE(test::PumpUntil([&] { return calls == 1; }));
    // It ended before touching anything of the first copy.
    EXPECT_EQ(LogLines(), std::vector<std::string>{"the first copy's log"});
  }
  // "multiple" lets a second copy run next to the first.
  App both(Config("-nosound multiple"));
  EXPECT_TRUE(both.Startup());
  both.FinalShutdown();
}

TEST_F(AppStartup, CommandLineSwitchesActOnTheGame) {
  const auto saved = folder / "SaveGame" / "Five Hundred" / "Guest.txt";
  std::filesystem::create_directories(saved.parent_path());
  test::MessageBoxAnswerer answers;
  // "-nomci" makes the Music setting the midi folder between "-" and "/" and sets asynchronous
  // MCI, "-nodx" turns DirectSound off, and "/reset" deletes the saved game and tells the user
  // once.
  App app(Config("-nomci -nodx /reset"));
  app.host().Settings().SaveSetting("", "InstallPath", folder.string());
  WriteTextFile(saved, "game");
  ASSERT_TRUE(app.Startup());
  EXPECT_EQ(app.host().Settings().GetSetting("Sounds", "Music"), "-" + (folder / "midi").string() + "/");
  EXPECT_EQ(app.Playback().directSound, false);
  EXPECT_EQ(app.Playback().asyncMci, true);
  EXPECT_FALSE(std::filesystem::exists(saved));
  EXPECT_EQ(answers.Texts(),
            std::vector<std::string>{"All game options have now been reset to defaults."});
  app.FinalShutdown();
}

TEST_F(AppStartup, ANameOnTheCommandLinePlaysThisRun) {
  // "-name" takes the words up to the next switch; "/name" with no words keeps the saved name;
  // "-nick Jean-Paul" is expected to play as "Jean/Paul".
  const std::pair<const char*, const char*> cases[] = {
      {"-name Jean Paul -nodx", "Jean Paul"}, {"/name", "Ann"}, {"-nick Jean-Paul", "Jean/Paul"}};
  for (const auto& [line, name] : cases) {
    NewInstallFolder();
    App app(Config(line));
    app.host().Settings().SaveSetting("Player options", "South", "Ann");
    ASSERT_TRUE(app.Startup()) << line;
    EXPECT_EQ(app.core().player->GetMyOfflineName(), name) << line;
    EXPECT_EQ(app.core().player->GetName(0), name) << line;
    // The command-line name is for this run only; the saved South name stays.
    EXPECT_EQ(app.host().Settings().GetSetting("Player options", "South"), "Ann") << line;
    app.FinalShutdown();
  }
}

TEST_F(AppStartup, ShutdownSavesThePlaceOnlyOnceAGameWasOn) {
  for (GameState state : {GameState::StartupDone, GameState::NewHand}) {
    NewInstallFolder();
    App app(Config(""));
    ASSERT_TRUE(app.Startup());
    // A normal window state makes the geometry below the one read back.
    app.window()->setWindowState(Qt::WindowNoState);
    app.window()->setGeometry(20, 30, 640, 480);
    app.core().engine->m_GameState = state;
    app.Shutdown();
    EXPECT_TRUE(app.HasEnded()) << state;
    EXPECT_FALSE(std::filesystem::exists(folder / "StartupLog.txt")) << state;
    // The window's width is saved only when the state is NewHand, not at StartupDone.
    EXPECT_EQ(app.host().Settings().GetSetting("Size", "Width", "none"),
              state == GameState::NewHand ? "640" : "none");
    // Nothing happens a second time.
    app.Shutdown();
    app.FinalShutdown();
  }
}

TEST_F(AppStartup, CloseOpenDialogsAnswersEachDialog) {
  App app(Config(""));
  // A message box is expected to end with Ok; a plain dialog is rejected.
  QMessageBox box(QMessageBox::Information, "Five Hundred", "Hello", QMessageBox::Ok | QMessageBox::Cancel);
  QDialog dialog;
  box.show();
  dialog.show();
  app.CloseOpenDialogs();
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QMessageBox::Ok);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(AppStartup, ClosingTheWindowDuringTheGameEndsTheProgram) {
  App app(Config("-nosound"));
  ASSERT_TRUE(app.Startup());
  // The close box is used once the game is waiting for the human.
  QTimer::singleShot(0, app.window(), [&] { app.window()->close(); });
  app.MainLoop();
  EXPECT_TRUE(app.HasEnded());
  EXPECT_FALSE(app.core().engine);
  EXPECT_FALSE(std::filesystem::exists(folder / "StartupLog.txt"));
}

}  // namespace
}  // namespace fh
