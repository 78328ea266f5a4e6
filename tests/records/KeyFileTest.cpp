/*
 * Checks reading one key's value, first from text in each form a line can take and then from files
 * on disk as they are rewritten, replaced, removed, grown past the size cap, or turn out to be a
 * folder or a device. The text cases pin the matching rules (case, separator, prefix, blocks); the
 * file cases pin that every read reflects the file as it is at that moment.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Files.h"
#include "records/KeyFile.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

// Holds every line form: key=value with blanks around '=', a quoted key followed by a quoted
// value, a block between START BLOCK and END BLOCK lines, and two keys sharing a prefix in reverse
// number order.
const char* const kSample =
    "Title=Green Baize\r\n"
    "Author = Someone Else\r\n"
    "Colour =Blue\r\n"
    "Titlebar=not this one\r\n"
    "\"Greeting\" says \"Hello <GAME>|again\" to all\r\n"
    "Story=START BLOCK\r\n"
    "First line\r\n"
    "Second <LGAME>\r\n"
    "Story=END BLOCK\r\n"
    "Taunt3=Ha!\r\n"
    "Taunt1=Oh\r\n";

TEST(KeyFile, ValuesByForm) {
  const struct {
    const char* key;
    const char* value;
  } cases[] = {
      {"Title", "Green Baize"},
      {"title", "Green Baize"},  // keys compare without case
      {"Author", "Someone Else"},
      {"Colour", "Blue"},
      {"Greeting", "Hello Five Hundred\nagain"},
      {"Story", "First line\nSecond 500"},
      {"Taunt*", "Taunt3"},  // a prefix gives the first full key name
      {"Missing", ""},
      {"Titleb*", "Titlebar"},
  };
  // Greeting shows <GAME> becoming "Five Hundred" and '|' becoming a line break. Story joins its
  // block lines with '\n' and turns <LGAME> into "500". "Taunt*" answers Taunt3 because it comes
  // first in the text, not because of its number.
  for (const auto& c : cases) EXPECT_EQ(ReadKeyValueFromText(kSample, c.key), c.value) << c.key;
}

TEST(KeyFile, KeyMustBeFollowedByASeparator) {
  // "Titlebar" starts with "Title" but is another key.
  EXPECT_EQ(ReadKeyValueFromText("Titlebar=x\nTitle=y\n", "Title"), "y");
}

TEST(KeyFile, UnterminatedBlockRunsToTheEnd) {
  EXPECT_EQ(ReadKeyValueFromText("A=START BLOCK\none\ntwo", "A"), "one\ntwo");
}

TEST(KeyFile, MissingFileGivesEmptyText) {
  auto folder = test::FreshFolder("keyfile");
  EXPECT_EQ(ReadKeyValue(folder / "none.txt", "Title"), "");
  WriteTextFile(folder / "pers.txt", kSample);
  EXPECT_EQ(ReadKeyValue(folder / "pers.txt", "Taunt1"), "Oh");
}

TEST(KeyFile, AChangedFileGivesItsNewValues) {
  const fs::path folder = test::FreshFolder("keyfile-changed");
  const fs::path file = folder / "Pers.txt";
  struct Change {
    const char* what;
    std::function<void()> apply;
    const char* name0;
  };
  // The changes run in order on one path and each is read right after it is applied. So a value
  // from an earlier read must not come back after a rewrite of the same size, a swap for another
  // file by rename, or a removal.
  const Change changes[] = {
      {"rewritten, same size", [&] { WriteTextFile(file, "Name0=Bert\r\n"); }, "Bert"},
      {"rewritten, longer", [&] { WriteTextFile(file, "Name0=Bertram\r\n"); }, "Bertram"},
      {"rewritten, shorter", [&] { WriteTextFile(file, "Name0=Al\r\n"); }, "Al"},
      {"replaced by another file",
       [&] {
         WriteTextFile(folder / "new.txt", "Name0=Cleo\r\n");
         fs::rename(folder / "new.txt", file);
       },
       "Cleo"},
      {"removed", [&] { fs::remove(file); }, ""},
      {"back again", [&] { WriteTextFile(file, "Name0=Dora\r\n"); }, "Dora"},
  };
  WriteTextFile(file, "Name0=Anna\r\n");
  ASSERT_EQ(ReadKeyValue(file, "Name0"), "Anna");
  for (const Change& change : changes) {
    change.apply();
    EXPECT_EQ(ReadKeyValue(file, "Name0"), change.name0) << change.what;
  }
}

TEST(KeyFile, AFileOverTheCapReadsAsEmpty) {
  const fs::path folder = test::FreshFolder("keyfile-cap");
  std::string text = "Name0=Anna\r\nTail=";
  // Pads with 'x' to exactly kMaxKeyFileBytes, so this file sits on the cap and the next one, one
  // byte longer, is over it.
  text.resize(kMaxKeyFileBytes, 'x');
  WriteTextFile(folder / "at-cap.txt", text);
  EXPECT_EQ(ReadKeyValue(folder / "at-cap.txt", "Name0"), "Anna");
  text += "x";
  WriteTextFile(folder / "over-cap.txt", text);
  EXPECT_EQ(ReadKeyValue(folder / "over-cap.txt", "Name0"), "");
  // A file that grows past the cap is not answered from what was read before.
  WriteTextFile(folder / "at-cap.txt", text);
  EXPECT_EQ(ReadKeyValue(folder / "at-cap.txt", "Name0"), "");
}

TEST(KeyFile, AFolderOrSpecialFileReadsAsEmpty) {
  const fs::path folder = test::FreshFolder("keyfile-special");
  fs::create_directories(folder / "Pers.txt");
  EXPECT_EQ(ReadKeyValue(folder / "Pers.txt", "Name0"), "");
  // /dev/zero is a device that yields zero bytes without end; like the folder, it must give empty
  // text.
  EXPECT_EQ(ReadKeyValue("/dev/zero", "Name0"), "");
}

}  // namespace
}  // namespace fh
