// The sound at start: its guard against a start that died while it played,
// its name rules and the playback method it sets.
#include "media/SoundTestSupport.h"
#include "media/StartupSound.h"
#include "platform/core/SettingsStore.h"

namespace fh {
namespace {

class StartupSoundTest : public test::SoundFixture {
 protected:
  std::vector<std::string> Start(const std::string& commandLine = "") {
    std::vector<std::string> log;
    PlayStartupSound(*sounds, commandLine, [&log](const std::string& line) { log.push_back(line); });
    return log;
  }
  std::string Guard() { return host.Settings().GetSetting("Sounds", "StartupSoundFailed"); }
};

TEST_F(StartupSoundTest, PlaysTheDefaultByBufferAndSetsTheGuard) {
  EXPECT_EQ(Start(), (std::vector<std::string>{"STEP 4c: Checking for startup sound to play... ",
                                                "STEP 4d: Startup sound Corvanta defined, adding extension... ",
                                                "Play Startup Sound... ",
                                                "STEP 4e: Playing Corvanta.wav using DX...  "}));
  EXPECT_EQ(Guard(), "Yes");
  EXPECT_TRUE(sounds->WindowLoaded());
  EXPECT_TRUE(sounds->mode.m_flgUseDirectSound);
  EXPECT_TRUE(sounds->Output().HasBuffer(0));
}

TEST_F(StartupSoundTest, AStartAfterACrashOnlyLoadsTheBuffers) {
  host.Settings().SaveSetting("Sounds", "StartupSoundFailed", "Yes");
  EXPECT_TRUE(Start().empty());
  EXPECT_FALSE(sounds->WindowLoaded());
  EXPECT_FALSE(sounds->Output().HasBuffer(0));
  EXPECT_TRUE(sounds->Output().IsOpen());
}

TEST_F(StartupSoundTest, NamesGetTheirExtensionAndFallBackToTheDefault) {
  struct Case {
    const char* stored;
    const char* played;
  };
  for (const Case& c : {Case{"Ding", "Ding.wav"}, Case{"Ding.wav", "Ding.wav"}, Case{"Gone", "Corvanta.wav"},
                        Case{"", "Corvanta.wav"}}) {
    SCOPED_TRACE(c.stored);
    host.Settings().SaveSetting("Sounds", "StartupSoundFailed", "No");
    host.Settings().SaveSetting("Sounds", "Sound0", c.stored);
    const std::vector<std::string> log = Start();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[3], std::string("STEP 4e: Playing ") + c.played + " using DX...  ");
  }
}

TEST_F(StartupSoundTest, OffPlaysNothing) {
  host.Settings().SaveSetting("Sounds", "Sound0", "<off>");
  EXPECT_EQ(Start(), std::vector<std::string>{"STEP 4c: Checking for startup sound to play... "});
  EXPECT_EQ(Guard(), "Yes");
  EXPECT_FALSE(sounds->Output().IsOpen());
}

TEST_F(StartupSoundTest, NoSoundOrNoSoundsFolderSkipEverything) {
  EXPECT_TRUE(Start("/nosound").empty());
  EXPECT_EQ(Guard(), "");
  std::filesystem::remove_all(program / "Sounds");
  EXPECT_TRUE(Start().empty());
  EXPECT_EQ(Guard(), "");
  EXPECT_FALSE(sounds->WindowLoaded());
}

TEST_F(StartupSoundTest, TheStoredMethodChoosesThePlayback) {
  struct Case {
    const char* stored;
    const char* commandLine;
    const char* logged;
    const char* listText;
  };
  for (const Case& c : {Case{"MCI", "", "MCI", "MCI"}, Case{"File", "", "File", "File"},
                        Case{"Sync", "", "Sync", "Sync"}, Case{"Async", "", "Async", "Async"},
                        Case{"Loud", "", "Async", "Async"}, Case{"DX", "/nodx", "Async", "Async"}}) {
    SCOPED_TRACE(std::string(c.stored) + c.commandLine);
    host.Settings().SaveSetting("Sounds", "StartupSoundFailed", "No");
    host.Settings().SaveSetting("Game Options", "SndPlayback", c.stored);
    const std::vector<std::string> log = Start(c.commandLine);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[3], std::string("STEP 4e: Playing Corvanta.wav using ") + c.logged + "...  ");
    EXPECT_EQ(ModeListText(sounds->mode), c.listText);
  }
}

TEST_F(StartupSoundTest, WithoutADeviceBufferedPlayFallsBackAndStaysSilent) {
  test::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  const std::vector<std::string> log = Start();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[3], "STEP 4e: Playing Corvanta.wav using MCI (DX failed)...  ");
  EXPECT_TRUE(sounds->mode.m_flgUseMCIAsyncSounds);
}

}  // namespace
}  // namespace fh
