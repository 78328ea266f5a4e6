// The name and text rules of the sounds: slot files, playback modes, the
// startup sound's name, taunt lines.
#include <gtest/gtest.h>

#include "media/SoundNames.h"
#include "media/TauntText.h"

namespace fh {
namespace {

TEST(SoundNames, SlotNamesLoseTheirExtensionAndFindTheirFolder) {
  struct Case {
    const char* box;
    const char* base;
    const char* search;
  };
  for (const Case& c : {Case{"Boing", "Boing", "\\Sounds\\Boing.wav"},
                        Case{" Boing.WAV ", "Boing", "\\Sounds\\Boing.wav"},
                        Case{"Boing.wav.bak", "Boing", "\\Sounds\\Boing.wav"},
                        Case{"Mine\\Quack", "Mine\\Quack", "Mine\\Quack.wav"},
                        Case{"/home/me/Quack.wav", "/home/me/Quack", "/home/me/Quack.wav"}}) {
    EXPECT_EQ(SlotBaseName(c.box), c.base) << c.box;
    EXPECT_EQ(SlotSearchPath(SlotBaseName(c.box)), c.search) << c.box;
  }
  EXPECT_EQ(WithoutOffMark("-Boing"), "Boing");
  EXPECT_EQ(WithoutOffMark("Boing"), "Boing");
}

TEST(SoundNames, PlaybackModesKeepTheirListAndStoredTexts) {
  struct Case {
    const char* list;
    const char* stored;
  };
  for (const Case& c : {Case{"DirectX", "DX"}, Case{"MCI", "MCI"}, Case{"File", "File"}, Case{"Sync", "Sync"},
                        Case{"Async", "Async"}}) {
    const PlaybackMode mode = ModeFromListText(c.list);
    EXPECT_EQ(ModeListText(mode), c.list);
    EXPECT_EQ(ModeStoredText(mode), c.stored);
    EXPECT_EQ(ModeFromStoredText(c.stored, false), mode) << c.stored;
  }
  // Without buffers "DX" plays asynchronously; an unknown value too.
  EXPECT_EQ(ModeListText(ModeFromStoredText("DX", true)), "Async");
  EXPECT_EQ(ModeListText(ModeFromStoredText("Loud", false)), "Async");
  // Stored by the first flag set in the order DX, MCI, Sync, File.
  PlaybackMode both;
  both.m_flgUseFileSoundsOnly = true;
  both.m_flgForceSoundPlaySync = true;
  EXPECT_EQ(ModeStoredText(both), "Sync");
  EXPECT_EQ(ModeListText(both), "File");
}

TEST(SoundNames, StartupSoundNames) {
  EXPECT_EQ(StartupSoundFile(""), "Corvanta.wav");
  EXPECT_EQ(StartupSoundFile("Hello"), "Hello.wav");
  EXPECT_EQ(StartupSoundFile("Hello.wav"), "Hello.wav");
  EXPECT_EQ(StartupSoundFile("<off>"), "");
}

TEST(TauntText, LongTextsBreakAtTheFirstBlankFromTheTwentyFifthCharacter) {
  // 40 characters; the first blank at or after the 25th is the 28th.
  const std::string text = "abcdefghijklmnopqrstuvwxyza  cdefghijklm";
  ASSERT_EQ(text.size(), 40u);
  ASSERT_EQ(text.find(' ', 24), 27u);
  EXPECT_EQ(WrapTauntText(text), "abcdefghijklmnopqrstuvwxyza\n cdefghijklm");
  // A blank exactly at the 25th character is where the break goes.
  EXPECT_EQ(WrapTauntText("aaaaaaaaaaaaaaaaaaaaaaaa bbbb"), "aaaaaaaaaaaaaaaaaaaaaaaa\nbbbb");
  EXPECT_EQ(WrapTauntText("Short and sweet."), "Short and sweet.");
  EXPECT_EQ(WrapTauntText("averyveryverylongwordwithoutanyblanks"), "averyveryverylongwordwithoutanyblanks");
}

TEST(TauntText, ShownLongerForLongerTextsAndSlowerGames) {
  struct Case {
    double delay;
    std::size_t length;
    int seconds;
  };
  for (const Case& c : {Case{1.0, 30, 2}, Case{0.0, 30, 1}, Case{2.0, 40, 4}, Case{0.5, 5, 1}})
    EXPECT_EQ(TauntSeconds(c.delay, c.length), c.seconds) << c.delay << " " << c.length;
}

TEST(TauntText, SavingReplacesTheKeyOrAddsItAfterTheTemplate) {
  const std::string file =
      "; Taunts\r\n; Name3 = I won a big trick\r\n; more\r\n;\r\n\"Hugo0\"       \"Old words\"\r\nHugo1 = Ha\r\n";
  EXPECT_EQ(SetTauntLine(file, "\"hugo0\"", "\"New words\""),
            "; Taunts\r\n; Name3 = I won a big trick\r\n; more\r\n;\r\n\"hugo0\"       \"New words\"\r\n"
            "Hugo1 = Ha\r\n");
  EXPECT_EQ(SetTauntLine(file, "\"Mavis2\"", "\"Oh dear\""),
            "; Taunts\r\n; Name3 = I won a big trick\r\n; more\r\n;\r\n\"Mavis2\"      \"Oh dear\"\r\n"
            "\"Hugo0\"       \"Old words\"\r\nHugo1 = Ha\r\n");
  // A plain key replaces a plain line; a key that only begins like another
  // is a key of its own.
  EXPECT_EQ(SetTauntLine("Hugo1 = x\n", "Hugo1", "= y"), "Hugo1         = y\n");
  EXPECT_EQ(SetTauntLine("Hugo10 = x\n", "Hugo1", "= y"), "Hugo10 = x\nHugo1         = y\n");
}

}  // namespace
}  // namespace fh
