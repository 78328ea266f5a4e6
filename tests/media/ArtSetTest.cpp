// The program's own pictures, painted at build time: every picture the table
// and its windows ask for exists under its name and reads as a picture.
#include <gtest/gtest.h>

#include <vector>

#include "media/Pictures.h"
#include "platform/core/Files.h"
#include "media/MediaTestSupport.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

// Builds each picture's name relative to the art folder, with forward slashes. The fixed list
// comes first; the loops below add the generated families, so a new family only needs another loop
// here.
std::vector<std::string> NeededPictures() {
  std::vector<std::string> names = {
      "Images/BrassFrame.gif", "Images/Notepad.gif", "Images/H_ChatCard.gif", "Images/PieFly.gif",
      "Images/PieSplat.gif", "Images/500Bid.gif", "Images/500BidOK.gif", "Images/500LongBidOK.gif",
      "Images/frmBidCircle.gif", "Images/frmBidIcon.gif", "Images/frmDealIcon.gif", "Images/frmIconLock.gif",
      "Images/frmIconPause.gif", "Images/picCoachProfessor.gif", "Images/picCoachWisp.gif",
      "Images/butBrassInviteSmall.gif", "Images/VXStartup.jpg", "Images/IconVX.ico",
      "Images/frmDialogBack.jpg", "Images/frmDialogTop.gif", "Images/frmDialogLeft.gif",
      "Images/frmDialogRight.gif", "Images/frmDialogBottom.gif", "Images/frmDialogBottomRight.gif",
      "Images/frmDialogClose.gif", "Images/frmCrown.gif", "Images/frmWinnerMedal.gif",
      "Images/frmWinnerTrophy.gif", "Images/frmTabbedDialogBack.jpg", "Images/frmEmptyPlugin.gif",
      "Images/frmProgressBar.gif", "Images/frmProgressHole.gif",
      "Tables/Vegas Green.jpg", "Tables/Blue.gif", "Decks/Classic.gif", "Faces/Unknown.gif"};
  // Each entry of kBrassButtonFiles is a bare file name and gets the "Images/" prefix here.
  for (const char* button : kBrassButtonFiles) names.push_back(std::string("Images/") + button);
  // Four arrows, numbered 0 to 3: H_Arrow0.gif up to H_Arrow3.gif.
  for (int i = 0; i < 4; ++i) names.push_back("Images/H_Arrow" + std::to_string(i) + ".gif");
  // The plug-in tabs are numbered from 1, not 0: frmPluginsTab1.gif to frmPluginsTab3.gif.
  for (int i = 1; i <= 3; ++i) names.push_back("Images/frmPluginsTab" + std::to_string(i) + ".gif");
  // Each suit needs two sizes, for example Images/frmSuitSpades.gif and
  // Images/frmSuitSpadesLarge.gif, so this adds eight names.
  for (const char* suit : {"Diamonds", "Clubs", "Hearts", "Spades"}) {
    names.push_back(std::string("Images/frmSuit") + suit + ".gif");
    names.push_back(std::string("Images/frmSuit") + suit + "Large.gif");
  }
  // Each character needs a plain face and a happy face in Faces/Happy, which adds sixteen names
  // for the eight characters.
  for (const char* character : {"Mavis", "Odile", "Bettina", "Yvette", "Hugo", "Fenna", "Rusty", "Jingles"}) {
    names.push_back(std::string("Faces/") + character + ".gif");
    names.push_back(std::string("Faces/Happy/") + character + ".gif");
  }
  for (const char* item : {"NewGame", "Practice", "Exit", "Settings", "History", "Help"})
    names.push_back(std::string("Images/butGameMenu") + item + ".gif");
  for (const char* item : {"Wisp", "Coach"}) names.push_back(std::string("Images/butCoach") + item + ".gif");
  for (const char* item : {"Australian", "American", "British", "Canadian", "Cutthroat", "Custom", "Art"})
    names.push_back(std::string("Images/VX_Opt") + item + ".gif");
  return names;
}

// ASSERT_TRUE ends the test at the first missing file, so later missing files only show up once it
// is painted. An unreadable picture is only an EXPECT failure, so the loop goes on.
TEST(ArtSet, EveryPictureTheTableNeedsIsPainted) {
  const fs::path art = test::ArtFolder();
  for (const std::string& name : NeededPictures()) {
    const fs::path file = art / name;
    ASSERT_TRUE(fs::is_regular_file(file)) << name << " is missing in " << art;
    EXPECT_FALSE(ReadPictureFile(file.string()).isNull()) << name << " does not read as a picture";
  }
}

// A sheet is 14 card columns by 4 rows. At 71 by 96 it must be 994 by 384, and the 150 sheets at
// 107 by 144 must be 1498 by 576.
TEST(ArtSet, CardSheetsHoldFourteenByFourCardsAtBothSizes) {
  struct Case {
    const char* file;
    int cardWidth, cardHeight;
  };
  for (const Case& c : {Case{"Cards/Modern.gif", 71, 96}, Case{"Cards/Classic.gif", 71, 96},
                        Case{"Cards/Modern150.gif", 107, 144}, Case{"Cards/Classic150.gif", 107, 144}}) {
    const QImage sheet = ReadPictureFile((test::ArtFolder() / c.file).string());
    EXPECT_EQ(sheet.width(), 14 * c.cardWidth) << c.file;
    EXPECT_EQ(sheet.height(), 4 * c.cardHeight) << c.file;
  }
  // At least two card backs and two table cloths to choose from, each back
  // as large as a card.
  int backs = 0, cloths = 0;
  // Every file in Decks is taken as a card back. A stem ending in "150" must be 107 by 144, and
  // any other 71 by 96. Only the small ones are counted, so a back and its 150 twin count once.
  for (const auto& entry : fs::directory_iterator(test::ArtFolder() / "Decks")) {
    const QImage back = ReadPictureFile(entry.path().string());
    const bool large = entry.path().stem().string().ends_with("150");
    EXPECT_EQ(back.size(), large ? QSize(107, 144) : QSize(71, 96)) << entry.path();
    backs += large ? 0 : 1;
  }
  // Every entry in Tables counts as a cloth, whatever kind of entry it is.
  for (const auto& entry : fs::directory_iterator(test::ArtFolder() / "Tables")) {
    (void)entry;
    ++cloths;
  }
  EXPECT_GE(backs, 2);
  EXPECT_GE(cloths, 2);
}

// PictureSlot builds the mask from the shown picture using MaskRule::Black. In that mask, white at
// (0, 0) marks the clear corner and black at the centre marks solid picture.
TEST(ArtSet, MaskedPicturesAreClearAtTheirCornersAndSolidInside) {
  // Pictures the table draws through a mask: the corner colour is the
  // transparent one, and the middle of the picture is not.
  for (const char* name : {"Images/H_Arrow0.gif", "Images/frmDealIcon.gif", "Images/frmSuitSpades.gif",
                           "Images/frmSuitSpadesLarge.gif", "Images/PieSplat.gif", "Images/butBrassSmall0.gif"}) {
    PictureSlot slot("picTest", MaskRule::Black);
    slot.Show(ReadPictureFile((test::ArtFolder() / name).string()), name);
    ASSERT_FALSE(slot.mask.isNull()) << name;
    EXPECT_EQ(slot.mask.pixel(0, 0), qRgb(255, 255, 255)) << name;
    // The centre is found by integer halving: a 32 by 32 picture is checked at (16, 16).
    EXPECT_EQ(slot.mask.pixel(slot.mask.width() / 2, slot.mask.height() / 2), qRgb(0, 0, 0)) << name;
  }
}

}  // namespace
}  // namespace fh
