// The event sounds on the mixer: what plays, what stays silent, and how every
// failure leaves the game running without sound.
#include "media/SoundModule.h"
#include "media/SoundTestSupport.h"
#include "media/TauntText.h"
#include "platform/core/Files.h"
#include "platform/core/SettingsStore.h"
#include "players/Player.h"

namespace fh {
namespace {

using test::HasSound;
using test::ReadOutput;
using test::ScopedEnv;

// Event slot numbers; kPrompt and kHandWon lie above slot 4, so in the buffered mode their buffers
// load up front, unlike slots 0 to 4.
constexpr int kPrompt = 6;
constexpr int kHandWon = 7;
constexpr int kCardPlay = 10;

class SoundManagerTest : public test::SoundFixture {
 protected:
  // The mixed output of `play`, with the disk driver writing it.
  std::string MixedOutput(const std::function<void()>& play) {
    // A fresh folder per call keeps earlier mixes out of this output.
    const fs::path file = test::FreshFolder("mix") / "out.raw";
    // The driver variables must be set before the device reopens, which is why the device is
    // closed and the window and buffers reloaded after them; ScopedEnv puts the old values back on
    // return.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file.c_str());
    // The device opens again, now on the disk driver.
    sounds->Output().Close();
    sounds->LoadWindow();
    sounds->LoadSoundBuffers(false);
    play();
    // The mixer plays in real time, so closing the device before everything has played would cut
    // the sound off the file.
    WaitForSilence();
    sounds->Output().Close();
    // HasSound counts the output as sound when any byte is nonzero.
    return ReadOutput(file);
  }
};

// Every mode in kModeListTexts must actually put both slots into the mixed output, each slot in a
// mix of its own.
TEST_F(SoundManagerTest, APlayedSlotIsHeardInEveryPlaybackMode) {
  for (const char* listText : kModeListTexts) {
    SCOPED_TRACE(listText);
    sounds->mode = ModeFromListText(listText);
    for (int slot : {kPrompt, kHandWon}) {
      const std::string output = MixedOutput([&] { sounds->PlaySoundEvent(slot); });
      EXPECT_FALSE(output.empty()) << slot;
      EXPECT_TRUE(HasSound(output)) << slot;
    }
  }
}

TEST_F(SoundManagerTest, ASwitchedOffSlotStaysSilent) {
  // The third argument false switches the slot off; Playing() is checked inside the play step,
  // right after the call and before the wait for silence.
  sounds->SetSound(kCardPlay, "CardFlick", false);
  const std::string output = MixedOutput([&] {
    sounds->PlaySoundEvent(kCardPlay);
    EXPECT_FALSE(Playing());
  });
  EXPECT_FALSE(HasSound(output));
}

// Two separate reasons for silence: the engine's playout flag, then the player's sound switch,
// with the flag cleared first so the second silence comes from the switch alone.
TEST_F(SoundManagerTest, NothingPlaysInAPlayoutGameOrForAPlayerWithSoundsOff) {
  core.engine->m_flgPlayoutGame = true;
  EXPECT_FALSE(HasSound(MixedOutput([&] { sounds->PlaySoundEvent(kPrompt); })));
  core.engine->m_flgPlayoutGame = false;
  sounds->SetSoundsOn(false);
  EXPECT_FALSE(HasSound(MixedOutput([&] { sounds->PlaySoundEvent(kPrompt); })));
  // Switching sounds off is stored under "Game Options" with the player's offline name plus
  // "-SoundOn".
  EXPECT_EQ(host.Settings().GetSetting("Game Options", core.player->GetMyOfflineName() + "-SoundOn"), "False");
}

// With no sound, LoadSoundBuffers still reports success and sets the hint, yet every slot reads
// off and the window stays unloaded even though MixedOutput asked to load it.
TEST_F(SoundManagerTest, NoSoundKeepsEverySlotOffForTheRun) {
  sounds->SetNoSound(true);
  const std::string output = MixedOutput([&] {
    for (int slot = 0; slot < kSoundSlots; ++slot) sounds->PlaySoundEvent(slot);
  });
  EXPECT_FALSE(HasSound(output));
  EXPECT_TRUE(sounds->LoadSoundBuffers(false));
  EXPECT_EQ(sounds->m_strHint, kSoundsDisabledHint);
  for (int slot = 0; slot < kSoundSlots; ++slot) EXPECT_FALSE(sounds->IsSoundOn(slot)) << slot;
  EXPECT_FALSE(sounds->WindowLoaded());
}

// Each case builds a new manager and clears the problem list, then calls every sound entry point
// and loads twice; exactly one problem line, starting "No sound: ", must come out.
TEST_F(SoundManagerTest, WithoutADeviceTheGameGoesOnSilentlyAndSaysSoOnce) {
  const char* built = std::getenv(kSoundModuleVariable);
  ASSERT_NE(built, nullptr);
  const std::string builtModule = built;
  const fs::path notAModule = program / "Sounds" / "Ding.wav";
  struct Case {
    const char* driver;
    const char* diskFile;
    std::string module;
  };
  // No such driver; a driver whose device cannot open; no sound module; a
  // file in the module's place that is no module.
  for (const Case& c : {Case{"no-such-driver", nullptr, builtModule},
                        Case{"disk", "/nonexistent-folder/out.raw", builtModule},
                        Case{"dummy", nullptr, (program / "no-such-module.so").string()},
                        Case{"dummy", nullptr, notAModule.string()}}) {
    SCOPED_TRACE(std::string(c.driver) + " " + c.module);
    problems.clear();
    sounds = std::make_unique<SoundManager>(core);
    // The new manager needs its problem reporter attached again, since the fixture attached it
    // only to the old one.
    sounds->links.reportProblem = [this](const std::string& line) { problems.push_back(line); };
    ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
    // A null value unsets the variable for this case.
    ScopedEnv output("SDL_DISKAUDIOFILE", c.diskFile);
    ScopedEnv module(kSoundModuleVariable, c.module.c_str());
    sounds->LoadWindow();
    EXPECT_TRUE(sounds->LoadSoundBuffers(false));
    EXPECT_EQ(sounds->m_strHint, kSoundsDisabledHint);
    EXPECT_FALSE(sounds->IsSoundOn(kPrompt));
    for (int slot = 0; slot < kSoundSlots; ++slot) sounds->PlaySoundEvent(slot);
    sounds->PlayFileSync(sounds->ResolveSlotFile("Ding"));
    sounds->ShowTaunt(0, 1);
    sounds->NextJukeboxSelection();
    EXPECT_TRUE(sounds->LoadSoundBuffers(false));
    // ASSERT stops the whole test at the first case that reports no problem or more than one.
    ASSERT_EQ(problems.size(), 1u);
    // rfind from position 0 returns 0 only when the line begins with the prefix.
    EXPECT_EQ(problems[0].rfind("No sound: ", 0), 0u);
  }
}

// A missing or broken file makes LoadSoundBuffers return false and switches off only its own slot;
// playing that slot afterwards must be harmless, and kPrompt stays on.
TEST_F(SoundManagerTest, AMissingOrBrokenFileSwitchesItsSlotOff) {
  // The text begins like a wave file but holds no valid wave data.
  WriteTextFile(program / "Sounds" / "Broken.wav", "RIFF but not a wave at all");
  struct Case {
    const char* listText;
    const char* file;
  };
  for (const Case& c : {Case{"DirectX", "NoSuchSound"}, Case{"Async", "NoSuchSound"}, Case{"DirectX", "Broken"},
                        Case{"MCI", "Broken"}}) {
    SCOPED_TRACE(std::string(c.listText) + " " + c.file);
    sounds->mode = ModeFromListText(c.listText);
    sounds->SetSound(kHandWon, c.file, true);
    sounds->LoadWindow();
    EXPECT_FALSE(sounds->LoadSoundBuffers(false));
    EXPECT_FALSE(sounds->eventSlots[kHandWon].on);
    sounds->PlaySoundEvent(kHandWon);
    EXPECT_TRUE(sounds->eventSlots[kPrompt].on);
  }
  // Held in memory, a broken file only fails when it plays: silently.
  sounds->mode = ModeFromListText("Async");
  sounds->SetSound(kPrompt, "Broken", true);
  EXPECT_TRUE(sounds->LoadSoundBuffers(false));
  EXPECT_FALSE(HasSound(MixedOutput([&] { sounds->PlaySoundEvent(kPrompt); })));
}

// Without the Sounds folder loading still reports success, but sets the missing-folder hint and
// leaves the slots off.
TEST_F(SoundManagerTest, AMissingSoundsFolderDisablesTheSounds) {
  fs::remove_all(program / "Sounds");
  sounds->LoadWindow();
  EXPECT_TRUE(sounds->LoadSoundBuffers(false));
  EXPECT_EQ(sounds->m_strHint, kSoundsFolderMissingHint);
  EXPECT_FALSE(sounds->IsSoundOn(kPrompt));
}

// Worked case: slot 1 is below 5, so its method is kFile and it has no buffer after loading;
// playing it creates buffer 1 on demand, while slots 5 and up are buffered at load.
TEST_F(SoundManagerTest, BufferedModeLoadsTheFirstFiveSlotsWhenTheyPlay) {
  sounds->mode = ModeFromListText("DirectX");
  sounds->LoadWindow();
  ASSERT_TRUE(sounds->LoadSoundBuffers(false));
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    EXPECT_EQ(sounds->eventSlots[slot].method, slot < 5 ? SlotMethod::kFile : SlotMethod::kBuffer) << slot;
    EXPECT_EQ(sounds->Output().HasBuffer(slot), slot >= 5) << slot;
  }
  sounds->PlaySoundEvent(1);
  EXPECT_TRUE(sounds->Output().HasBuffer(1));
}

// The soundfont and TiMidity configuration point to files that do not exist; the title may be the
// piece or the busy text, and the later calls need only leave the game running.
TEST_F(SoundManagerTest, AMidiPieceWithoutASoundfontLeavesTheGameRunning) {
  fs::create_directories(program / "Music");
  fs::copy_file(test::ArtFolder() / "Music" / "Parlour Waltz.mid", program / "Music" / "Parlour Waltz.mid");
  ScopedEnv fonts("SDL_SOUNDFONTS", (program / "none.sf2").c_str());
  ScopedEnv timidity("TIMIDITY_CFG", (program / "none.cfg").c_str());
  sounds->LoadWindow();
  sounds->LoadSoundBuffers(false);
  sounds->NextJukeboxSelection();
  const std::string title = sounds->Music().m_strMusicTitlePlaying;
  EXPECT_TRUE(title == "Parlour Waltz.mid" || title == kMusicDeviceBusy) << title;
  sounds->PlaySoundEvent(kPrompt);
  sounds->MusicTimerTick();
}

TEST_F(SoundManagerTest, TheMusicTimerStartsTheNextPieceOnlyAtAPause) {
  fs::create_directories(program / "Music");
  // A piece no decoder can read.
  WriteTextFile(program / "Music" / "broken.ogg", "not really music");
  sounds->SetMusic(true, "Music");
  sounds->LoadWindow();
  sounds->LoadSoundBuffers(false);
  Jukebox& music = sounds->Music();
  // The timer flags are set directly, so a single tick is enough to ask for the next piece.
  music.m_flgTimerRunning = true;
  music.m_flgAutoStartNextMidi = true;
  sounds->MusicTimerTick();
  EXPECT_TRUE(music.MusicNextPending);
  EXPECT_EQ(music.m_strMusicTitlePlaying, kJukeboxWarmingUp);
  // The piece is only started in AfterEvents, which clears the pending request; until then the
  // title reads as warming up.
  sounds->AfterEvents();
  EXPECT_FALSE(music.MusicNextPending);
  // The file cannot play: the jukebox says so and waits.
  EXPECT_EQ(music.m_strMusicTitlePlaying, kMusicDeviceBusy);
}

// The music stored as on starts with the sound window: its timer's first
// tick asks for a piece; music stored as off, or switched off for the
// player, leaves the timer asking for nothing.
TEST_F(SoundManagerTest, StoredMusicStartsWhenTheSoundWindowLoads) {
  struct Case {
    const char* music;
    const char* playerMusicOn;
    bool starts;
  };
  const Case cases[] = {{"Music", "True", true}, {"!Music", "True", false}, {"Music", "False", false}};
  fs::create_directories(program / "Music");
  WriteTextFile(program / "Music" / "broken.ogg", "not really music");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.music) + " " + c.playerMusicOn);
    // Settings are saved before the new manager is built, so its loading of the window reads them.
    host.Settings().SaveSetting("Sounds", "Music", c.music);
    host.Settings().SaveSetting("Game Options", core.player->GetMyOfflineName() + "-MusicOn", c.playerMusicOn);
    sounds = std::make_unique<SoundManager>(core);
    sounds->LoadWindow();
    Jukebox& music = sounds->Music();
    EXPECT_EQ(music.m_flgMusicOn, c.starts);
    sounds->MusicTimerTick();
    EXPECT_EQ(music.MusicNextPending, c.starts);
    sounds->AfterEvents();
    // Worked case: "!Music" never asks, so the title stays warming up; "Music" with the player's
    // music on asks, and the unreadable file leaves the busy text.
    EXPECT_EQ(music.m_strMusicTitlePlaying, c.starts ? kMusicDeviceBusy : kJukeboxWarmingUp);
  }
}

// Only Taunts.txt is copied and no taunt sound, so ShowTaunt shows the wrapped text by the seat,
// then an empty text, and clears the taunting seat.
TEST_F(SoundManagerTest, TauntsShowTheirTextByTheFaceWhenThereIsNoTauntSound) {
  fs::create_directories(program / "Taunts");
  fs::copy_file(test::ArtFolder() / "Taunts" / "Taunts.txt", program / "Taunts" / "Taunts.txt");
  std::vector<std::pair<std::string, int>> shown;
  sounds->links.showTauntLabel = [&](const std::string& text, int seat) { shown.push_back({text, seat}); };
  for (int seat = 1; seat <= 3; ++seat) core.player->SetPosition(seat, "");
  // A nonzero taunt frequency lets GetTauntText return text for a seat.
  core.player->m_fltTauntFrequency = 0.5;
  const int seat = 1;
  const std::string name = core.player->GetName(seat);
  const std::string expected = sounds->GetTauntText(seat, 3, name);
  ASSERT_FALSE(expected.empty()) << name;
  sounds->ShowTaunt(3, seat);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], std::make_pair(WrapTauntText(expected), seat));
  EXPECT_EQ(shown[1].first, "");
  EXPECT_EQ(core.player->m_iPosTaunting, kNone);
  // Taunts off: no text, except for the editor's lookup.
  core.player->m_fltTauntFrequency = 0;
  EXPECT_EQ(sounds->GetTauntText(seat, 3, name), "");
  EXPECT_EQ(sounds->GetTauntText(kNone, 3, name), expected);
  // The editor writes a taunt back, in the quoted form.
  ASSERT_TRUE(sounds->SaveTauntText("\"" + name + "3\"", "\"New words\""));
  EXPECT_EQ(sounds->GetTauntText(kNone, 3, name), "New words");
}

}  // namespace
}  // namespace fh
