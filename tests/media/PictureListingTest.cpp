// The listing of the pictures a menu or a picker offers, across the
// program's folder, the applied skin and the shared folder.
#include <gtest/gtest.h>

#include <fstream>

#include "media/FileSearch.h"
#include "media/PictureListing.h"
#include "platform/core/HeadlessHost.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

class PictureListingTest : public ::testing::Test {
 protected:
  PictureListingTest() : search(host) {
    const fs::path root = test::FreshFolder("listing");
    prog = root / "prog";
    fs::create_directories(prog);
    host.MutableFolders().installFolder = prog;
    host.MutableFolders().userDataFolder = root / "user";
    common = prog / "Common Files";
  }

  HeadlessHost host;
  FileSearch search;
  fs::path prog;
  fs::path common;
};

TEST_F(PictureListingTest, MatchingFilesComeOnceInSearchOrderWhateverTheirCase) {
  host.Settings().SaveSetting("Skin", "Current", "Ocean");
  const fs::path skin = common / "Skins" / "Ocean";
  for (const fs::path& file :
       {prog / "Images" / "butGameMenuNewGame.gif", prog / "Images" / "butGameMenuExit.gif",
        prog / "Images" / "butBrassTall.gif", skin / "images" / "BUTGAMEMENUEXIT.GIF",
        skin / "images" / "butGameMenuBonus.gif", common / "Images" / "butGameMenuAbout.gif"})
    Touch(file);

  // The skin comes before the program, the shared folder last; a name the
  // skin already gave is not listed again.
  EXPECT_EQ(ListMatchingFiles(search, "Images\\butGameMenu*.gif"),
            (std::vector<std::string>{"butGameMenuBonus.gif", "BUTGAMEMENUEXIT.GIF", "butGameMenuNewGame.gif",
                                      "butGameMenuAbout.gif"}));
  EXPECT_TRUE(ListMatchingFiles(search, "Nowhere\\*.gif").empty());
}

TEST_F(PictureListingTest, PickersOfferPicturesWithoutTheirLargeVariants) {
  for (const char* name : {"Blue.gif", "Blue150.gif", "Walnut.jpg", "Stone.BMP", "Slate.png", "readme.txt"})
    Touch(prog / "Tables" / name);
  Touch(common / "Tables" / "Mine.gif");
  EXPECT_EQ(ListPickerPictures(search, "Tables"),
            (std::vector<std::string>{"Blue.gif", "Slate.png", "Stone.BMP", "Walnut.jpg", "Mine.gif"}));
}

}  // namespace
}  // namespace fh
