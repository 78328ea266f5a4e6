// A file replaced while the program may be killed at any moment.
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/SafeReplace.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

// Returns the text ReadTextFile places in an initially empty string; the success flag of the read
// is not checked.
std::string Read(const fs::path& file) {
  std::string text;
  ReadTextFile(file, text);
  return text;
}

// Every entry counts, files and folders alike, so a temporary left beside the target raises the
// count above one.
size_t EntriesIn(const fs::path& folder) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

TEST(SafeReplace, ReplacesTheFileAndLeavesNothingBeside) {
  const fs::path folder = test::FreshFolder("safereplace");
  const fs::path file = folder / "Alex.txt";
  // An empty string means success; any other string is the reason for the failure.
  EXPECT_EQ(ReplaceFileSafely(file, "first"), "");
  EXPECT_EQ(ReplaceFileSafely(file, "second, longer"), "");
  EXPECT_EQ(Read(file), "second, longer");
  // Only the target remains: no temporary file or other leftover sits beside it.
  EXPECT_EQ(EntriesIn(folder), 1u);
}

TEST(SafeReplace, AKillBetweenWritingAndRenamingLeavesTheOldFileWhole) {
  const fs::path folder = test::FreshFolder("safereplace");
  const fs::path file = folder / "Alex.txt";
  ASSERT_EQ(ReplaceFileSafely(file, "the old game"), "");
  // StageFile does only the writing half of a replacement: the new text goes into a temporary
  // file, and the target is not touched.
  StagedFile staged;
  std::string error;
  ASSERT_TRUE(StageFile(file, "the new game", staged, error)) << error;
  // The program dies here: the rename never happens.
  EXPECT_EQ(Read(file), "the old game");
  EXPECT_EQ(Read(staged.temporary), "the new game");
  // The temporary file sits in the target's own folder.
  EXPECT_EQ(staged.temporary.parent_path(), file.parent_path());
  // The next run saves over the old file; the leftover does not get in the way.
  EXPECT_EQ(ReplaceFileSafely(file, "the next game"), "");
  EXPECT_EQ(Read(file), "the next game");
}

TEST(SafeReplace, AFolderThatIsMissingGivesAReasonAndChangesNothing) {
  const fs::path folder = test::FreshFolder("safereplace");
  const std::string error = ReplaceFileSafely(folder / "missing" / "Alex.txt", "text");
  // The reason names both the failed operation and the file.
  EXPECT_NE(error.find("Unable to write"), std::string::npos) << error;
  EXPECT_NE(error.find("Alex.txt"), std::string::npos) << error;
  // The failure creates nothing, not even the missing subfolder.
  EXPECT_EQ(EntriesIn(folder), 0u);
}

TEST(SafeReplace, ATargetThatIsAFolderIsNotReplaced) {
  const fs::path folder = test::FreshFolder("safereplace");
  fs::create_directory(folder / "Alex.txt");
  fs::create_directory(folder / "Alex.txt" / "inside");
  const std::string error = ReplaceFileSafely(folder / "Alex.txt", "text");
  // A folder in the target's place makes the replacement fail, and the folder and its contents
  // stay as they were.
  EXPECT_NE(error.find("Unable to replace"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(folder / "Alex.txt" / "inside"));
  EXPECT_EQ(EntriesIn(folder), 1u);
}

}  // namespace
}  // namespace fh
