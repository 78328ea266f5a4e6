// Replacing files and folders so that an interrupted writer leaves the old
// one whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "media/AtomicFiles.h"
#include "platform/core/Files.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

// Wraps ReadTextFile so a file's text can be compared in one expression. Its return value is not
// checked here.
std::string ReadText(const fs::path& file) {
  std::string text;
  ReadTextFile(file, text);
  return text;
}

// Creates any missing parent folders first, so nested files such as Skin.thm/inside.txt can be
// made in one call.
void Touch(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  WriteTextFile(file, text);
}

// The names are sorted so the comparisons below do not depend on the order the directory is listed
// in.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Each test gets a fresh folder holding Pers.txt with "Name0=Anna\r\n". That is the old text that
// every failed write must leave whole.
class AtomicFiles : public ::testing::Test {
 protected:
  AtomicFiles() : folder(test::FreshFolder("atomic")), file(folder / "Pers.txt") {
    WriteTextFile(file, "Name0=Anna\r\n");
  }
  fs::path folder;
  fs::path file;
};

TEST_F(AtomicFiles, ANewTextReplacesTheOld) {
  EXPECT_TRUE(WriteFileAtomically(file, std::string("Name0=Bert\r\n")));
  EXPECT_EQ(ReadText(file), "Name0=Bert\r\n");
  EXPECT_TRUE(WriteFileAtomically(folder / "New.txt", std::string("new")));
  // Listing the folder shows that no temporary file remains beside the written files.
  EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"New.txt", "Pers.txt"}));
}

TEST_F(AtomicFiles, AWriterThatStopsHalfWayLeavesTheOldFileWhole) {
  // This overload hands the callable a stream. The exception escapes WriteFileAtomically, and the
  // half-written text must not reach Pers.txt.
  const auto halfThenFail = [](std::ostream& out) {
    out << "Name0=Ha";
    throw std::runtime_error("killed");
  };
  EXPECT_THROW(WriteFileAtomically(file, halfThenFail), std::runtime_error);
  EXPECT_EQ(ReadText(file), "Name0=Anna\r\n");
  EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"Pers.txt"}) << "no temporary file is left";
}

TEST_F(AtomicFiles, AFailedFinalRenameLeavesTheTargetAsItWas) {
  // A folder with something in it cannot be renamed over.
  const fs::path inTheWay = folder / "Skin.thm";
  // The file inside keeps the folder non-empty, which is what makes renaming over it fail.
  Touch(inTheWay / "inside.txt", "kept");
  EXPECT_FALSE(WriteFileAtomically(inTheWay, std::string("skin")));
  EXPECT_EQ(ReadText(inTheWay / "inside.txt"), "kept");
  EXPECT_FALSE(CopyFileAtomically(file, inTheWay));
  EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"Pers.txt", "Skin.thm"}));
  // A folder that is not there is not made.
  EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "x.txt", std::string("x")));
  EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(AtomicFiles, ACopyIsWholeOrNotThere) {
  const fs::path copy = folder / "Copy.txt";
  WriteTextFile(copy, "old copy");
  // The copy fails because its source is missing, and the existing copy keeps its old text.
  EXPECT_FALSE(CopyFileAtomically(folder / "Missing.txt", copy));
  EXPECT_EQ(ReadText(copy), "old copy");
  EXPECT_TRUE(CopyFileAtomically(file, copy));
  EXPECT_EQ(ReadText(copy), "Name0=Anna\r\n");
  EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"Copy.txt", "Pers.txt"}));
}

TEST_F(AtomicFiles, SwappingFolders) {
  const fs::path place = folder / "Skin - Ocean";
  const fs::path fresh = folder / ".Skin - Ocean.new";
  Touch(place / "old.gif", "old");

  // The new folder cannot be moved in: the old one goes back.
  EXPECT_FALSE(SwapFolder(fresh, place));
  EXPECT_EQ(ReadText(place / "old.gif"), "old");
  EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"Pers.txt", "Skin - Ocean"}));

  Touch(fresh / "new.gif", "new");
  EXPECT_TRUE(SwapFolder(fresh, place));
  EXPECT_EQ(NamesIn(place), std::vector<std::string>{"new.gif"});
  // After a successful swap, only the two names remain in the folder: the new folder's old name
  // and the replaced contents are both gone.
  EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"Pers.txt", "Skin - Ocean"}));

  // With no old folder the new one simply moves in.
  const fs::path other = folder / "Skin - Sand";
  // The name fresh is free again after the last swap, so it is reused for the second folder.
  Touch(fresh / "sand.gif", "sand");
  EXPECT_TRUE(SwapFolder(fresh, other));
  EXPECT_EQ(NamesIn(other), std::vector<std::string>{"sand.gif"});
}

}  // namespace
}  // namespace fh
