#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "records/KeyFile.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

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

}  // namespace
}  // namespace fh
