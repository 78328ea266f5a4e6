/*
 * Checks the guard that decides whether a settings file may be loaded. InspectSettingsText refuses
 * typed values however they are spelt, text over the byte or section caps, and lines the store
 * would drop when it next writes. InspectSettingsFile applies that check to a file on disk, and
 * SetAsideUnfitSettingsFile renames an unfit file to the first free numbered name. A verdict holds
 * a fine flag, a reason that the tests expect to be empty exactly when the file is fine, and the
 * name the file was set aside as.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Files.h"
#include "platform/core/SettingsFileGuard.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

// A value nested `depth` times in the reader's typed-value form.
std::string NestedVariant(int depth) {
  std::string value;
  // Only openings are added and none is closed; depth 3 gives three openings in a row, and the
  // 40000 case builds a very deep value.
  for (int i = 0; i < depth; ++i) value += "@Variant(";
  return "[Player options]\r\nSouth=" + value + "\r\n";
}

std::string ManySections(size_t count) {
  std::string text;
  // Sections are numbered from 0, each with a single key, so a count of N gives exactly N
  // sections.
  for (size_t i = 0; i < count; ++i) text += "[S" + std::to_string(i) + "]\nk=v\n";
  return text;
}

struct TextCase {
  const char* name;
  std::string text;
  bool fine;
};

class InspectSettingsTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(InspectSettingsTextTest, Verdict) {
  const SettingsFileVerdict verdict = InspectSettingsText(GetParam().text);
  EXPECT_EQ(verdict.fine, GetParam().fine) << verdict.reason;
  // The reason must be empty exactly when the text is accepted, and present whenever it is
  // refused.
  EXPECT_EQ(verdict.reason.empty(), GetParam().fine);
}

// The generator uses each case's name as its test name, so every name must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, InspectSettingsTextTest,
    testing::Values(
        // What the program writes, and what a careful hand may add.
        TextCase{"Empty", "", true},
        TextCase{"Written", "InstallPath=/opt/fh\r\n\r\n[Player%20options]\r\nSouth=Ann\r\n", true},
        TextCase{"EscapedAt", "[P]\nSouth=@@Ann\nMail=ann@example.org\nTag=@home\n", true},
        TextCase{"QuotedList", "[P]\nz=\"a,@b\"\nq=\"x\\\"y\"\n", true},
        TextCase{"Comment", "; my notes\n[P]\n  ; indented\nk=v\n", true},
        TextCase{"Continued", "[P]\nk=a\\\n  b\n", true},
        TextCase{"EscapedBackslashAtEnd", "[P]\nk=a\\\\\n[Q]\n", true},
        TextCase{"AtTheSectionCap", ManySections(kMaxSettingsSections), true},
        // Typed values, however they are spelt.
        TextCase{"Variant", "[P]\nk=@Variant(\\0\\0\\0\\x7f)\n", false},
        TextCase{"ByteArray", "[P]\nk=@ByteArray(abc)\n", false},
        TextCase{"DeepVariant", NestedVariant(40000), false},
        TextCase{"QuotedVariant", "[P]\nk=\"@Variant(x)\"\n", false},
        TextCase{"ListElement", "[P]\nk=a, @Variant(x)\n", false},
        TextCase{"HexEscapedAt", "[P]\nk=\\x40Variant(x)\n", false},
        TextCase{"WrappedHexAt", "[P]\nk=\\x10040Variant(x)\n", false},
        TextCase{"OctalEscapedAt", "[P]\nk=\\100ByteArray(x)\n", false},
        TextCase{"EscapedLetters", "[P]\nk=@\\x56\\x61riant(x)\n", false},
        TextCase{"AfterContinuation", "[P]\nk=a,\\\n@Variant(x)\n", false},
        // Sizes the reader takes minutes over.
        TextCase{"OverTheSizeCap", std::string(kMaxSettingsFileBytes + 1, ';'), false},
        TextCase{"OverTheSectionCap", ManySections(kMaxSettingsSections + 1), false},
        // Lines the store would drop at its next write.
        TextCase{"HashComment", "[P]\n# note\nk=v\n", false},
        TextCase{"NoEquals", "[P]\njunk\n", false},
        TextCase{"NoKey", "[P]\n = v\n", false},
        TextCase{"OpenSection", "[P\nk=v\n", false},
        TextCase{"OpenQuote", "[P]\nk=\"abc\n[Q]\nj=v\n", false},
        TextCase{"Nul", std::string("[P]\nk=a\0b\n", 10), false}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(InspectSettingsText, SaysWhichLine) {
  EXPECT_NE(InspectSettingsText("[P]\nk=v\n\njunk\n").reason.find("line 4"), std::string::npos);
}

TEST(SettingsFileGuard, ReadsNoMoreThanTheCap) {
  const auto folder = test::FreshFolder("guard-size");
  const auto file = folder / "Tarvo500.ini";
  // A file of exactly the cap passes; the line appended next puts it over the cap, and it is
  // refused.
  ASSERT_TRUE(WriteTextFile(file, std::string(kMaxSettingsFileBytes, ';')));
  EXPECT_TRUE(InspectSettingsFile(file).fine);
  ASSERT_TRUE(AppendLine(file, ""));
  EXPECT_FALSE(InspectSettingsFile(file).fine);
  // A missing file is reported as fine.
  EXPECT_TRUE(InspectSettingsFile(folder / "missing.ini").fine);
}

TEST(SettingsFileGuard, SetsAsideOnlyAnUnfitFileUnderAFreeName) {
  const auto folder = test::FreshFolder("guard-aside");
  const auto file = folder / "Tarvo500.ini";
  const std::string good = "[P]\nk=v\n";
  const std::string bad = NestedVariant(3);
  ASSERT_TRUE(WriteTextFile(file, good));
  // A fit file is left where it is and keeps its name.
  SettingsFileVerdict verdict = SetAsideUnfitSettingsFile(file);
  EXPECT_TRUE(verdict.fine);
  EXPECT_TRUE(fs::exists(file));

  // An earlier file set aside keeps its name.
  ASSERT_TRUE(WriteTextFile(folder / "Tarvo500.ini.set-aside-1", "older"));
  ASSERT_TRUE(WriteTextFile(file, bad));
  verdict = SetAsideUnfitSettingsFile(file);
  EXPECT_FALSE(verdict.fine);
  EXPECT_EQ(verdict.setAsideAs, folder / "Tarvo500.ini.set-aside-2");
  EXPECT_FALSE(fs::exists(file));
  std::string text;
  ASSERT_TRUE(ReadTextFile(verdict.setAsideAs, text));
  // The file is moved with its text unchanged, and the original name no longer exists.
  EXPECT_EQ(text, bad);
  ASSERT_TRUE(ReadTextFile(folder / "Tarvo500.ini.set-aside-1", text));
  EXPECT_EQ(text, "older");
}

}  // namespace
}  // namespace fh
