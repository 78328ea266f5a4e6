/*
 * Pins the low-level option string helpers. An options string is comma-separated key:value
 * entries, and values are read either as flags or as leading integers. Folder paths have their
 * colons written as grave accents and restored on reading, so a path survives inside an entry. The
 * parsing, lookup and editing tests fix how each helper treats malformed pieces, duplicate keys,
 * empty values and letter case.
 */
#include <gtest/gtest.h>

#include "options/OptionString.h"
#include "options/OptionValues.h"

namespace fh {
namespace {

// Only Y, T and True, in any case, and "-1" read as on. Padded text, "1", "Yes" and the empty
// string read as off, and writing gives only Y or N.
TEST(OptionValues, FlagsReadTrueOnlyForTheirTrueForms) {
  const struct {
    const char* text;
    bool on;
  } cases[] = {
      {"Y", true},  {"y", true},     {"-1", true},  {"T", true},   {"t", true},  {"True", true},
      {"true", true}, {"tRUe", true}, {"N", false}, {"1", false},  {"Yes", false}, {"", false},
      {"F", false}, {"-10", false},  {" Y", false}, {"TRUE ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseOptionFlag(c.text), c.on) << '"' << c.text << '"';
  EXPECT_EQ(OptionFlagText(true), "Y");
  EXPECT_EQ(OptionFlagText(false), "N");
}

// Leading spaces and a sign are accepted, and reading stops at the first non-digit, so "44+2"
// gives 44. Values out of range clamp to the int limits instead of wrapping.
TEST(OptionValues, NumbersTakeTheLeadingNumber) {
  const struct {
    const char* text;
    int number;
  } cases[] = {
      {"42", 42},     {"-500", -500}, {"44+2", 44},           {"3S", 3},     {"8.25", 8},
      {"", 0},        {"Never", 0},   {"+7", 7},              {"  12", 12},  {"99999999999999", 2147483647},
      {"-99999999999999", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseOptionNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(OptionValues, FolderPathsKeepTheirColonsAsGraveAccents) {
  EXPECT_EQ(PathToOptionValue("C:\\Music\\a:b"), "C`\\Music\\a`b");
  EXPECT_EQ(OptionValueToPath("C`\\Music\\a`b"), "C:\\Music\\a:b");
  EXPECT_EQ(OptionValueToPath(PathToOptionValue("/home/x/Music")), "/home/x/Music");
  // The written value parses as one entry with the whole path.
  const auto entries = ParseOptionEntries("Music:" + PathToOptionValue("D:\\Tunes") + ",ASN:Y");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(OptionValueToPath(entries[0].value), "D:\\Tunes");
}

TEST(OptionString, EntriesAreKeyColonValuePieces) {
  // Pieces with no colon ("junk") or an empty key (":N") are dropped. A value keeps any later
  // colons, as "a:b" does, and an empty value is kept.
  const auto entries = ParseOptionEntries(",*Opts:,Team:Y,junk,:N,Music:a:b,,Empty:");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"*Opts", ""}, {"Team", "Y"}, {"Music", "a:b"}, {"Empty", ""}};
  ASSERT_EQ(entries.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(entries[i].key, expected[i].first);
    EXPECT_EQ(entries[i].value, expected[i].second);
  }
}

TEST(OptionString, FindGivesTheLastEntryOfTheExactKey) {
  // A repeated key resolves to its last entry. A lookup with the wrong case finds nothing.
  EXPECT_EQ(FindOptionValue("De:100,De:50", "De"), "50");
  EXPECT_EQ(FindOptionValue("De:100", "de"), std::nullopt);
  // nullopt, meaning no entry, is distinct from an entry whose value is empty.
  EXPECT_EQ(FindOptionValue("Empty:", "Empty"), "");
  EXPECT_EQ(FindOptionValue("Empty", "Empty"), std::nullopt);
}

// ReplaceOptsInString rewrites only keys that are already present, so Other is not added.
// RemoveOptsFromString matches on keys alone and removes every entry of each key named, keeping
// the other pieces and their commas, such as the trailing one in "A:1,".
TEST(OptionString, Editing) {
  const struct {
    const char* what;
    std::string result;
    const char* expected;
  } cases[] = {
      {"replace: values of named keys, the last replacement wins",
       ReplaceOptsInString("*Opts:,BM:3S,Jk:1,MSD:490", "Jk:2,MSD:0,Other:9,Jk:0"), "*Opts:,BM:3S,Jk:0,MSD:0"},
      {"replace: keys compare exactly", ReplaceOptsInString("BM:3S", "bm:1"), "BM:3S"},
      {"replace: pieces without a key stay", ReplaceOptsInString(",A:1,junk,B:2,", "B:3"), ",A:1,junk,B:3,"},
      {"remove: values in the keys are ignored", RemoveOptsFromString("A:1,B:2,C:3,", "B:9,C"), "A:1,"},
      {"remove: every entry of the key", RemoveOptsFromString("De:100,Team:Y,De:50", "De"), "Team:Y"},
      {"remove: nothing named", RemoveOptsFromString("A:1,B:2", ""), "A:1,B:2"},
      {"remove: all", RemoveOptsFromString("A:1,B:2", "A,B"), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

}  // namespace
}  // namespace fh
