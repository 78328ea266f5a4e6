// Reading and writing the skin file format.
#include <gtest/gtest.h>

#include <sstream>

#include "media/SkinFile.h"

namespace fh {
namespace {

// Gives each sound slot its own label, "Label0", "Label1" and so on, so the writer has one
// distinct comment to put after every sound entry.
std::array<std::string, kSkinSounds> Labels() {
  std::array<std::string, kSkinSounds> labels;
  for (int i = 0; i < kSkinSounds; ++i) labels[i] = "Label" + std::to_string(i);
  return labels;
}

// Builds entries that cover each case the writer and reader treat differently: "<default>" values,
// a value wider than the column, names with spaces, and sounds with and without a leading "-".
SkinEntries Sample() {
  SkinEntries e;
  e.versionLine = MakeSkinVersionLine("Skin - Ocean", "Five Hundred", "1.0.0", "2024-05-01");
  for (int i = 0; i < 8; ++i) e.players[i] = "Sailor " + std::to_string(i);
  e.players[3] = "<default>";
  e.frame = "OceanFrame.gif";
  e.arrows = {"Down.gif", "Left.gif", "Up.gif", "Right.gif"};
  e.cardFaces = "A name that is exactly 24";  // 25 characters: longer than the column
  e.pieFly = "Fish.gif";
  e.pieSplat = "Splash.gif";
  e.startup = "OceanStart.jpg";
  e.bidCards = "<default>";
  e.trickCard = "Chart.gif";
  e.chatCard = "<default>";
  e.table = "Sand Dunes.jpg";
  e.deck = "Waves.gif";
  e.taunts = "SeaTaunts.txt";
  e.music = "<default>";
  // A slot whose index is a multiple of 3 gets a leading "-": slot 0 is "-Sea0", slot 1 "Sea1",
  // slot 3 "-Sea3". The round trip then shows the "-" survives reading.
  for (int i = 0; i < kSkinSounds; ++i) e.sounds[i] = (i % 3 ? "" : "-") + std::string("Sea") + std::to_string(i);
  return e;
}

// Writes the entries with the labels above into a string, which the reading tests turn back into a
// stream.
std::string Write(const SkinEntries& e) {
  std::ostringstream out;
  WriteSkinFile(out, e, Labels(), "https://example.org/skins");
  return out.str();
}

// Compares the fields one by one, soundsSkipped included, so the round trip fails if the reader
// drops or shifts any of these values.
bool operator==(const SkinEntries& a, const SkinEntries& b) {
  return a.versionLine == b.versionLine && a.players == b.players && a.frame == b.frame &&
         a.arrows == b.arrows && a.cardFaces == b.cardFaces && a.pieFly == b.pieFly &&
         a.pieSplat == b.pieSplat && a.startup == b.startup && a.bidCards == b.bidCards &&
         a.trickCard == b.trickCard && a.chatCard == b.chatCard && a.table == b.table &&
         a.deck == b.deck && a.taunts == b.taunts && a.music == b.music && a.sounds == b.sounds &&
         a.soundsSkipped == b.soundsSkipped;
}

// Equal entries after writing and reading back show that the reader takes the values in the order
// the writer emits them, and strips the padding and the trailing comments.
TEST(SkinFile, WrittenEntriesReadBackInOrder) {
  const SkinEntries e = Sample();
  std::istringstream in(Write(e));
  EXPECT_TRUE(ReadSkinFile(in) == e);
}

// WriteSkinEntry pads the value with spaces to 24 characters, then writes " ;", the comment and
// CRLF. "Blue.gif" has 8 characters, so 16 spaces follow it. A value of 24 or more characters gets
// only the single space.
TEST(SkinFile, EntryLinesArePaddedToTwentyFourCharacters) {
  struct Case {
    std::string value, line;
  };
  const Case cases[] = {
      {"Blue.gif", "Blue.gif                 ;c\r\n"},
      {"exactly-24-characters-ab", "exactly-24-characters-ab ;c\r\n"},
      {"longer-than-24-characters", "longer-than-24-characters ;c\r\n"},
      // A value the reader could not give back keeps the entries in step.
      {"", "<default>                ;c\r\n"},
      {"a;b", "<default>                ;c\r\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    WriteSkinEntry(out, c.value, "c");
    EXPECT_EQ(out.str(), c.line) << c.value;
  }
}

// ReadSkinValue skips a line starting with ';' even after spaces, an empty line and a
// one-character line such as "x". From a kept line it drops the text from ';' on and trims spaces.
// Once the stream is used up it keeps returning "".
TEST(SkinFile, CommentsShortLinesAndTrailingCommentsAreSkipped) {
  std::istringstream in(
      "; a comment\r\n"
      "\r\n"
      "x\n"
      "   ;indented comment\n"
      "  First.gif   ; with a comment\r\n"
      "Second.gif\n");
  EXPECT_EQ(ReadSkinValue(in), "First.gif");
  EXPECT_EQ(ReadSkinValue(in), "Second.gif");
  EXPECT_EQ(ReadSkinValue(in), "");
  EXPECT_EQ(ReadSkinValue(in), "");
}

// The writer puts "<done>" out as an ordinary value. On reading it after the music entry, the
// reader stops, sets soundsSkipped and leaves every sound empty.
TEST(SkinFile, DoneAfterTheMusicEntryLeavesTheSoundsUnread) {
  SkinEntries e = Sample();
  e.music = "<done>";
  std::istringstream in(Write(e));
  const SkinEntries read = ReadSkinFile(in);
  EXPECT_TRUE(read.soundsSkipped);
  for (const std::string& sound : read.sounds) EXPECT_EQ(sound, "");
}

// The reader gives players[0] "Anna" and players[1] "Bob", then reaches the end. Every later field
// stays empty, and soundsSkipped stays false because no "<done>" was read.
TEST(SkinFile, AShortFileGivesEmptyValuesForTheRest) {
  std::istringstream in("OLD skin version 7\r\nAnna\r\nBob\r\n");
  const SkinEntries e = ReadSkinFile(in);
  EXPECT_EQ(e.players[1], "Bob");
  EXPECT_EQ(e.players[2], "");
  EXPECT_EQ(e.table, "");
  EXPECT_FALSE(e.soundsSkipped);
}

// The number is taken after "version" in either case, or after "v". A missing number, or neither
// word, gives -1.
TEST(SkinFile, VersionIsReadAfterVersionOrV) {
  struct Case {
    const char* line;
    int version;
  };
  const Case cases[] = {
      {"SAMPLE skin version 6 built using Five Hundred 1.0 on 2001-01-01", 6},
      {"OCEAN skin version 7 built using Five Hundred 1.0.0 on 2024-05-01", 7},
      {"OCEAN skin Version 12", 12},
      {"OCEAN v7", 7},
      {"OCEAN skin version x", -1},
      {"OCEAN SKIN", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSkinVersion(c.line), c.version) << c.line;
  // MakeSkinVersionLine upper-cases the skin name and writes kSkinVersion after "skin version", so
  // its line parses back to kSkinVersion. The literal below shows that value as 7.
  EXPECT_EQ(ParseSkinVersion(MakeSkinVersionLine("Skin - Ocean", "Five Hundred", "1.0.0", "today")),
            kSkinVersion);
  EXPECT_EQ(MakeSkinVersionLine("Skin - Ocean", "Five Hundred", "1.0.0", "2024-05-01"),
            "SKIN - OCEAN skin version 7 built using Five Hundred 1.0.0 on 2024-05-01");
}

}  // namespace
}  // namespace fh
