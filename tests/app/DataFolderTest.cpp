#include <gtest/gtest.h>

#include "app/DataFolder.h"
#include "platform/core/Files.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

const fs::path kInstallData = "../share/fivehundred";

void PutCorePicture(const fs::path& dataFolder) {
  fs::create_directories(dataFolder / "Images");
  WriteTextFile(dataFolder / "Images" / "BrassFrame.gif", "picture");
}

TEST(DataFolder, TheBuildTreeTheInstallOrTheProgramsFolder) {
  const fs::path prefix = test::FreshFolder("prefix");
  const fs::path bin = prefix / "bin";
  fs::create_directories(bin);

  // Nothing anywhere: the program's own folder, as before any data is made.
  ProgramData none = FindProgramData(bin, kInstallData);
  EXPECT_EQ(none.folder, bin);
  EXPECT_FALSE(none.installed);

  PutCorePicture(prefix / "share" / "fivehundred");
  const ProgramData installed = FindProgramData(bin, kInstallData);
  EXPECT_EQ(installed.folder, prefix / "share" / "fivehundred");
  EXPECT_TRUE(installed.installed);

  // A build tree keeps its painted pictures beside the program.
  PutCorePicture(bin);
  const ProgramData built = FindProgramData(bin, kInstallData);
  EXPECT_EQ(built.folder, bin);
  EXPECT_FALSE(built.installed);
}

}  // namespace
}  // namespace fh
