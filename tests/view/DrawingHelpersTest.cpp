/*
 * Checks the table's drawing helpers on small solid images: brass-button label and tag syntax,
 * masked and clipped copies, card corner measuring, rounded and shadowed cards, blending, and
 * picture scaling. Each raster test fills QImages with Filled, runs one helper and reads single
 * pixels back, so every expected colour comes straight from a fill. The scaling tests run on a
 * TableFixture, whose view supplies the settings, the skins and the layout that the scaling reads.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "ViewTestSupport.h"
#include "cards/Deck.h"
#include "media/SkinManager.h"
#include "view/BrassButton.h"
#include "view/Raster.h"
#include "view/TablePictures.h"

namespace fh {
namespace {

// Format_RGB32 makes pixel() return the colour with alpha 255, which is what qRgb builds, so
// pixels compare directly with qRgb literals.
QImage Filled(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(BrassLabel, SyntaxOfTheLabel) {
  struct Case {
    const char* label;
    bool disabled;
    const char* left;
    const char* right;
    bool split;
    const char* second;
  };
  // The rows trace the syntax. A leading ^ sets disabled and is dropped. A single & is dropped,
  // while && leaves one &. The first colon splits the label: the colon stays left and the rest
  // goes right, leading space included. \r\n starts the second line, which is not split even
  // though it holds a colon, as 2:00 shows. An empty label gives all fields empty.
  const Case cases[] = {
      {"Menu", false, "Menu", "", false, ""},
      {"^Undo", true, "Undo", "", false, ""},
      {"&Help", false, "Help", "", false, ""},
      {"Salt && Pepper", false, "Salt & Pepper", "", false, ""},
      {"Sound:On", false, "Sound:", "On", true, ""},
      {"^&Level: 3", true, "Level:", " 3", true, ""},
      {"Start\r\nthe game", false, "Start", "", false, "the game"},
      {"Bid:&7\r\nfor 2:00", false, "Bid:", "7", true, "for 2:00"},
      {"", false, "", "", false, ""},
  };
  for (const Case& c : cases) {
    const BrassLabel parsed = ParseBrassLabel(QString::fromUtf8(c.label));
    EXPECT_EQ(parsed.disabled, c.disabled) << c.label;
    EXPECT_EQ(parsed.left, QString::fromUtf8(c.left)) << c.label;
    EXPECT_EQ(parsed.right, QString::fromUtf8(c.right)) << c.label;
    EXPECT_EQ(parsed.split, c.split) << c.label;
    EXPECT_EQ(parsed.second, QString::fromUtf8(c.second)) << c.label;
  }
}

TEST(BrassLabel, TagsRoundTripAndRejectNonsense) {
  const BrassTag tags[] = {{5, -1, 0, "&OK"}, {4, 52, 9.5, "Bid: 7, Hearts"}, {12, 0, 14, ""}};
  for (const BrassTag& tag : tags) {
    BrassTag back;
    ASSERT_TRUE(ParseBrassTag(MakeBrassTag(tag), back)) << tag.label.toStdString();
    EXPECT_EQ(back.sizeCode, tag.sizeCode);
    EXPECT_EQ(back.glyph, tag.glyph);
    EXPECT_DOUBLE_EQ(back.fontSize, tag.fontSize);
    EXPECT_EQ(back.label, tag.label);
  }
  BrassTag plain;
  // Without the bracketed part, the number before the first comma is the size code and everything
  // after it, spaces included, is the label.
  ASSERT_TRUE(ParseBrassTag("7,West - Pass", plain));
  EXPECT_EQ(plain.sizeCode, 7);
  EXPECT_EQ(plain.label, "West - Pass");
  // These are rejected: no text, no comma, a size that is not a number, a bracket with one number,
  // a bracket of non-numbers, and a bracket never closed.
  for (const char* bad : {"", "Menu", "x,Menu", "5,[1]OK", "5,[a,b]OK", "5,[1,2OK"}) {
    BrassTag tag;
    EXPECT_FALSE(ParseBrassTag(bad, tag)) << bad;
  }
}

TEST(Raster, MaskedCopyShowsThePictureOnlyWhereTheMaskIsBlack) {
  for (bool useMask : {true, false}) {
    // The mask is black at x 0 and 2 and white at x 1 and 3. Both forms must show the picture at 0
    // and 2 and keep the destination colour at 1 and 3.
    QImage dest = Filled(4, 1, qRgb(10, 20, 30));
    QImage picture = Filled(4, 1, qRgb(200, 100, 50));
    QImage mask = Filled(4, 1, qRgb(0, 0, 0));
    mask.setPixel(1, 0, qRgb(255, 255, 255));
    mask.setPixel(3, 0, qRgb(255, 255, 255));
    // The masked form: the picture is black where it does not show.
    if (useMask) picture.setPixel(1, 0, qRgb(0, 0, 0)), picture.setPixel(3, 0, qRgb(0, 0, 0));
    BlitMasked(dest, picture, mask, 0, 0, useMask);
    EXPECT_EQ(dest.pixel(0, 0), qRgb(200, 100, 50)) << useMask;
    EXPECT_EQ(dest.pixel(1, 0), qRgb(10, 20, 30)) << useMask;
    EXPECT_EQ(dest.pixel(2, 0), qRgb(200, 100, 50)) << useMask;
    EXPECT_EQ(dest.pixel(3, 0), qRgb(10, 20, 30)) << useMask;
  }
}

TEST(Raster, CopiesAreCutAtTheDestinationsEdges) {
  QImage dest = Filled(10, 10, qRgb(0, 0, 0));
  // The 6 by 6 picture at x 7, y -2 would cover x 7 to 12 and y -2 to 3. Cut to the 10 by 10
  // destination, it fills x 7 to 9 and y 0 to 3, so (9, 3) is red while (9, 4) and (6, 0) stay
  // black.
  BlitPicture(dest, Filled(6, 6, qRgb(255, 0, 0)), 7, -2);
  EXPECT_EQ(dest.pixel(9, 0), qRgb(255, 0, 0));
  EXPECT_EQ(dest.pixel(9, 3), qRgb(255, 0, 0));
  EXPECT_EQ(dest.pixel(9, 4), qRgb(0, 0, 0));
  EXPECT_EQ(dest.pixel(6, 0), qRgb(0, 0, 0));
}

TEST(Raster, CardRoundnessIsTheRunOfTheCornerColour) {
  struct Case {
    int run;  // pixels of the corner colour along the top edge
    int expected;
  };
  // Runs of 1 to 8 pixels give their own length, while 9 and 40 both give 3. A run longer than 8
  // is therefore not taken as the roundness.
  for (const Case& c : {Case{1, 1}, Case{5, 5}, Case{8, 8}, Case{9, 3}, Case{40, 3}}) {
    QImage sheet = Filled(60, 20, qRgb(255, 255, 255));
    for (int x = 0; x < c.run; ++x) sheet.setPixel(x, 0, qRgb(0, 128, 0));
    EXPECT_EQ(MeasureCardRoundness(sheet), c.expected) << c.run;
  }
}

TEST(Raster, RoundedCardLeavesItsCornersToTheTable) {
  clsWin32 win32;
  win32.m_flgDrawShadows = false;
  QImage dest = Filled(40, 40, qRgb(0, 90, 40));
  // The 20 by 30 card at (10, 5) spans x 10 to 29 and y 5 to 34. Its top row leaves the table at
  // (10, 5) and (12, 5) and shows the card from (13, 5).
  win32.BlitRoundedWithShadow(dest, Filled(20, 30, qRgb(255, 255, 255)), 10, 5, 8, 3);
  EXPECT_EQ(dest.pixel(10, 5), qRgb(0, 90, 40));   // top left corner
  EXPECT_EQ(dest.pixel(12, 5), qRgb(0, 90, 40));
  EXPECT_EQ(dest.pixel(13, 5), qRgb(255, 255, 255));
  EXPECT_EQ(dest.pixel(29, 34), qRgb(0, 90, 40));  // bottom right corner
  EXPECT_EQ(dest.pixel(20, 20), qRgb(255, 255, 255));
  // Shadows off: nothing beside the card changed.
  EXPECT_EQ(dest.pixel(8, 20), qRgb(0, 90, 40));
}

TEST(Raster, DropShadowFallsToTheLowerLeftOnlyWhenShadowsAreOn) {
  clsWin32 win32;
  const QRgb cloth = qRgb(100, 100, 100);
  for (bool on : {false, true}) {
    win32.m_flgDrawShadows = on;
    QImage dest = Filled(60, 60, cloth);
    // Dark means a red channel below the cloth's 100. The same object draws once with the flag off
    // and once with it on, and the points right of and above stay cloth both times.
    win32.DrawShadow(dest, 20, 10, 20, 30, 8, 0);
    const bool leftDark = qRed(dest.pixel(16, 25)) < 100;
    const bool belowDark = qRed(dest.pixel(25, 42)) < 100;
    EXPECT_EQ(leftDark, on);
    EXPECT_EQ(belowDark, on);
    EXPECT_EQ(dest.pixel(45, 25), cloth);  // never to the right
    EXPECT_EQ(dest.pixel(25, 5), cloth);   // never above
  }
}

TEST(Raster, BlendingKeepsItsOpacity) {
  QImage dest = Filled(2, 1, qRgb(0, 0, 0));
  // White at opacity 128 over black gives about half intensity; the tolerance of 2 allows for
  // rounding in the blend.
  TransDrawShadowedRect(dest, 0, 0, 1, 1, QColor(255, 255, 255), 128);
  EXPECT_NEAR(qRed(dest.pixel(0, 0)), 128, 2);
  EXPECT_EQ(dest.pixel(1, 0), qRgb(0, 0, 0));
  // Pixel (1, 0) lies under the 2 by 1 bitmap, so its staying black shows that opacity -40 leaves
  // the destination untouched.
  DrawTransBitmap(dest, Filled(2, 1, qRgb(200, 200, 200)), 0, 0, -40);
  EXPECT_EQ(dest.pixel(1, 0), qRgb(0, 0, 0));  // a negative opacity draws nothing
}

class PictureScaling : public test::TableFixture {};

TEST_F(PictureScaling, FactorsFollowTheTagAndTheSwitches) {
  PictureSlot slot("picTest", MaskRule::None);
  auto load = [&](const std::string& tag) {
    slot.image = Filled(300, 120, qRgb(1, 2, 3));
    slot.tag = tag;
  };
  struct Case {
    const char* tag;
    double factor;
    int w, h;
  };
  const Case cases[] = {
      {"Images/Frame.gif", 1.5, 450, 180},
      // A picture made for 150 % is scaled by the rest: 2 becomes 1.333.
      {"Cards/Classic150.gif", 2.0, 400, 160},
      {"Images/Frame.gif", 1.0, 300, 120},
      // Above 2 a factor is a size in pixels.
      {"Images/Frame.gif", 64.0, 64, 64},
  };
  for (const Case& c : cases) {
    load(c.tag);
    // Worked numbers: 300 by 120 at 1.5 gives 450 by 180. For the 150 tag, 2 / 1.5 turns 300 by
    // 120 into 400 by 160. A tolerance of 1 covers rounding.
    view->ScaleBitmapBuffer(slot, c.factor, c.factor, false);
    EXPECT_NEAR(slot.image.width(), c.w, 1) << c.tag << " " << c.factor;
    EXPECT_NEAR(slot.image.height(), c.h, 1) << c.tag << " " << c.factor;
  }
  // Scaled once per load.
  load("Images/Frame.gif");
  view->ScaleBitmapBuffer(slot, 2, 2, false);
  view->ScaleBitmapBuffer(slot, 2, 2, false);
  EXPECT_EQ(slot.image.width(), 600);
  // Without "Scale graphics" only a forced scaling happens.
  view->Settings().scaleGraphics = false;
  load("Images/Frame.gif");
  view->ScaleBitmapBuffer(slot, 2, 2, false);
  EXPECT_EQ(slot.image.width(), 300);
  view->ScaleBitmapBuffer(slot, 2, 2, true);
  EXPECT_EQ(slot.image.width(), 600);
}

TEST_F(PictureScaling, TheCardSheetKeepsWholeCells) {
  PictureSlot& cards = view->Skins()->pictures.cards;
  cards.image = Filled(994, 384, qRgb(255, 255, 255));
  cards.tag = "Cards/Modern.gif";
  // The 994 by 384 sheet holds 14 by 4 cells of 71 by 96. Multiplied by 1.33 it becomes about 1322
  // by 511, neither a whole number of cells, so the result must land on whole cells instead.
  view->ScaleBitmapBuffer(cards, 1.33, 1.33, false);
  EXPECT_EQ(cards.image.width() % 14, 0);
  EXPECT_EQ(cards.image.height() % 4, 0);
}

TEST_F(PictureScaling, TableSizesFollowTheDrawingScale) {
  for (const auto& [w, h, cardX] : {std::tuple{800, 600, 71}, {1200, 800, 107}, {1920, 1080, 142}}) {
    // PaintForm runs after each Resize and before the card width and layout are read. The expected
    // frame width rounds 116 times the drawing scale half up, by adding 0.5 and truncating.
    Resize(w, h);
    view->PaintForm();
    EXPECT_EQ(core.deck->m_iCardX, cardX) << w;
    EXPECT_EQ(view->Layout().frameW, static_cast<int>(116 * view->DrawScale() + 0.5)) << w;
  }
}

}  // namespace
}  // namespace fh
