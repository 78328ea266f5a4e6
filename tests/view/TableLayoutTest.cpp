/*
 * Tests how the table view picks its scale and lays out its elements. ChooseScale maps a window
 * size to a draw scale and a card scale. InputFor turns that choice into a LayoutInput of scaled
 * picture sizes, and ComputeTableGeometry is run on it for a range of window sizes. The checks
 * cover staying inside the view, elements that must not overlap, the clamping of South's card
 * spread, the trick-card offsets and the kitty box size. A zero card height must give a geometry
 * marked invalid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "view/TableLayout.h"
#include "view/ViewScale.h"

namespace fh {
namespace {

// Each threshold is paired with a size just below it: 1499x1000 and 1600x699 stay at 1.5 while
// 1500x700 reaches 2, so both width and height must clear a step. A narrow 599-wide view lowers
// only the draw scale, to 0.75; the card scale stays 1.
TEST(DrawScale, FollowsTheViewSize) {
  struct Case {
    int w, h;
    float drawScale, cardScale;
  };
  const Case cases[] = {
      {599, 900, 0.75f, 1}, {600, 900, 1, 1},     {750, 900, 1, 1},     {751, 399, 1, 1},
      {999, 900, 1, 1},     {1200, 549, 1, 1},    {1000, 700, 1.5f, 1.5f}, {1499, 1000, 1.5f, 1.5f},
      {1600, 699, 1.5f, 1.5f}, {1500, 700, 2, 2}, {2560, 1440, 2, 2},
  };
  for (const Case& c : cases) {
    const ScaleChoice choice = ChooseScale(c.w, c.h, true);
    EXPECT_EQ(choice.drawScale, c.drawScale) << c.w << "x" << c.h;
    EXPECT_EQ(choice.cardScale, c.cardScale) << c.w << "x" << c.h;
  }
  // With scaling switched off, both scales are 1 even at 2560x1440.
  const ScaleChoice off = ChooseScale(2560, 1440, false);
  EXPECT_EQ(off.drawScale, 1.0f);
  EXPECT_EQ(off.cardScale, 1.0f);
}

// The layout input for the program's own pictures at a view size, scaled as
// the window scales them.
LayoutInput InputFor(int w, int h) {
  const ScaleChoice scale = ChooseScale(w, h, true);
  const float s = scale.drawScale;
  // Rounds half up. At s = 1.5, S(15) = int(22.5 + 0.5) = 23.
  auto S = [s](int v) { return static_cast<int>(v * s + 0.5f); };
  LayoutInput in;
  in.viewW = w;
  in.viewH = h;
  in.s = s;
  // The card sheets come in 71 x 96 and 107 x 144 (for 150 %), scaled on.
  const int cx = scale.cardScale >= 2 ? 142 : scale.cardScale >= 1.5f ? 107 : 71;
  const int cy = scale.cardScale >= 2 ? 192 : scale.cardScale >= 1.5f ? 144 : 96;
  // The card back is given the same size as a face.
  in.cardX = in.backW = cx;
  in.cardY = in.backH = cy;
  in.frameW = S(116), in.frameH = S(134);
  in.padW = S(172), in.padH = S(112);
  in.buttonW = S(64), in.buttonH = S(26);
  in.panelW = S(352), in.panelH = S(150);
  in.textH = S(15);
  return in;
}

// A box may end exactly on the view's right or bottom edge and still count as inside.
bool Inside(const Box& b, const LayoutInput& in) {
  return b.left >= 0 && b.top >= 0 && b.right <= in.viewW && b.bottom <= in.viewH;
}

std::string Where(const LayoutInput& in) {
  return std::to_string(in.viewW) + "x" + std::to_string(in.viewH);
}

// At these sizes the draw scale comes out as 1 (up to 800x600), 1.5 (1024x768 to 1366x768) or 2
// (1920x1080 and up). The 0.75 scale is not covered.
const std::vector<std::pair<int, int>> kSizes = {
    {624, 360}, {662, 510}, {800, 600}, {1024, 768}, {1280, 720}, {1366, 768}, {1920, 1080}, {2560, 1440}};

TEST(TableGeometry, EveryElementStaysInsideTheView) {
  for (const auto& [w, h] : kSizes) {
    const LayoutInput in = InputFor(w, h);
    const TableGeometry g = ComputeTableGeometry(in);
    // The test stops at the first invalid geometry, because the boxes checked after it would mean
    // nothing.
    ASSERT_TRUE(g.valid);
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(Inside(g.FaceBox(seat, in), in)) << Where(in) << " face " << seat;
    for (const Box& b : {g.hintBox, g.undoBox, g.menuBox}) EXPECT_TRUE(Inside(b, in)) << Where(in);
    // The pad's height comes from the computed padHeight, while the trick card uses the input's
    // padW x padH.
    const Box pad{g.padLeft, g.padTop, g.padLeft + in.padW, g.padTop + g.padHeight};
    const Box trickcard{g.trickcardLeft, g.trickcardTop, g.trickcardLeft + in.padW, g.trickcardTop + in.padH};
    EXPECT_TRUE(Inside(pad, in)) << Where(in);
    EXPECT_TRUE(Inside(trickcard, in)) << Where(in);
    // South's hand of ten cards, the last one whole.
    const int step = static_cast<int>(in.cardX * g.cardXPercent);
    const Box hand{g.cardsLeft[0], g.cardsTop[0], g.cardsLeft[0] + 9 * step + in.cardX, g.cardsTop[0] + in.cardY};
    EXPECT_TRUE(Inside(hand, in)) << Where(in);
    for (int seat = 0; seat < 4; ++seat) {
      const Box card{g.trickX[seat], g.trickY[seat], g.trickX[seat] + in.cardX, g.trickY[seat] + in.cardY};
      EXPECT_TRUE(Inside(card, in)) << Where(in) << " trick " << seat;
    }
    EXPECT_TRUE(Inside(g.kitty, in)) << Where(in);
    const Box panel{g.panelLeft, g.panelTop, g.panelLeft + in.panelW, g.panelTop + in.panelH};
    EXPECT_TRUE(Inside(panel, in)) << Where(in);
    // The bid grid is checked against the panel's left, right and bottom only.
    EXPECT_GE(g.grid.left, panel.left);
    EXPECT_LE(g.grid.right, panel.right) << Where(in);
    EXPECT_LE(g.grid.bottom, panel.bottom) << Where(in);
  }
}

TEST(TableGeometry, ElementsKeptApartDoNotOverlap) {
  for (const auto& [w, h] : kSizes) {
    const LayoutInput in = InputFor(w, h);
    const TableGeometry g = ComputeTableGeometry(in);
    // All six pairs of seat faces are checked.
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b)
        EXPECT_FALSE(g.FaceBox(a, in).intersects(g.FaceBox(b, in))) << Where(in) << " faces " << a << b;
    const int step = static_cast<int>(in.cardX * g.cardXPercent);
    const Box hand{g.cardsLeft[0], g.cardsTop[0], g.cardsLeft[0] + 9 * step + in.cardX, g.cardsTop[0] + in.cardY};
    for (const Box& button : {g.hintBox, g.undoBox, g.menuBox}) {
      EXPECT_FALSE(button.intersects(hand)) << Where(in);
      EXPECT_FALSE(button.intersects(g.FaceBox(0, in))) << Where(in);
    }
    EXPECT_FALSE(g.FaceBox(0, in).intersects(hand)) << Where(in);
    // The bid panel stands clear of South's cards, and below North's frame
    // where the height allows.
    EXPECT_LE(g.panelTop + in.panelH, g.cardsTop[0]) << Where(in);
    // Below 500 pixels of height, only the rule that keeps the panel above South's cards is
    // enforced.
    if (h >= 500) {
      EXPECT_GE(g.panelTop, g.FaceBox(2, in).bottom) << Where(in);
    }
    // The score pad and the trick card keep to their corners.
    const Box pad{g.padLeft, g.padTop, g.padLeft + in.padW, g.padTop + g.padHeight};
    const Box trickcard{g.trickcardLeft, g.trickcardTop, g.trickcardLeft + in.padW, g.trickcardTop + in.padH};
    EXPECT_FALSE(pad.intersects(trickcard)) << Where(in);
    EXPECT_FALSE(trickcard.intersects(g.FaceBox(2, in))) << Where(in);
    if (h >= 500) {
      EXPECT_FALSE(trickcard.intersects(g.FaceBox(3, in))) << Where(in);
    }
  }
}

// The spread for four cards must equal the spread for ten, and fifteen cards must squeeze it
// tighter.
TEST(TableGeometry, SouthsHandSpreadsAsForAtLeastTenCards) {
  LayoutInput in = InputFor(1024, 768);
  in.southCards = 4;
  const float four = ComputeTableGeometry(in).cardXPercent;
  in.southCards = 10;
  EXPECT_FLOAT_EQ(four, ComputeTableGeometry(in).cardXPercent);
  in.southCards = 15;
  EXPECT_LT(ComputeTableGeometry(in).cardXPercent, four);
  // Never below 20 % nor above 80 % of a card.
  in.viewW = 5000;
  EXPECT_FLOAT_EQ(ComputeTableGeometry(in).cardXPercent, 0.8f);
  // Seventeen 200-pixel cards cannot fit into 624 pixels, so the factor sits at its 0.2 floor.
  in.viewW = 624;
  in.southCards = 17;
  in.cardX = 200;
  EXPECT_FLOAT_EQ(ComputeTableGeometry(in).cardXPercent, 0.2f);
}

// At 1024x768 the card is 107x144, so trickLeft = (1024-107)/2 = 458. Seat 1 moves left by 107/3 =
// 35 and seat 3 right by the same amount; seat 0 moves down by 144/3 = 48 and seat 2 up by the
// same.
TEST(TableGeometry, TrickCardsSurroundTheCentre) {
  const LayoutInput in = InputFor(1024, 768);
  const TableGeometry g = ComputeTableGeometry(in);
  EXPECT_EQ(g.trickLeft, (in.viewW - in.cardX) / 2);
  EXPECT_EQ(g.trickX[0], g.trickLeft);
  EXPECT_EQ(g.trickY[0], g.trickTop + in.cardY / 3);
  EXPECT_EQ(g.trickX[1], g.trickLeft - in.cardX / 3);
  EXPECT_EQ(g.trickY[2], g.trickTop - in.cardY / 3);
  EXPECT_EQ(g.trickX[3], g.trickLeft + in.cardX / 3);
}

TEST(TableGeometry, KittyBoxFitsItsCards) {
  LayoutInput in = InputFor(1024, 768);
  for (int k : {3, 6}) {
    in.kittyCards = k;
    const TableGeometry g = ComputeTableGeometry(in);
    // The box holds k half cards plus one more half card. With 107-wide cards and k = 3 that is
    // 3*53 + 53 = 212.
    EXPECT_EQ(g.kitty.width(), k * (in.cardX / 2) + in.cardX / 2);
    EXPECT_EQ(g.kitty.height(), in.cardY);
    EXPECT_EQ(g.kitty.top, g.cardsTop[1]);
  }
  // By default the kitty sits on the cardsTop[1] row; kittyPos 1 moves it to South's row, still
  // inside the view.
  in.kittyPos = 1;
  const TableGeometry review = ComputeTableGeometry(in);
  EXPECT_EQ(review.kitty.top, review.cardsTop[0]);
  EXPECT_LE(review.kitty.right, in.viewW);
}

// A card height of zero leaves valid false.
TEST(TableGeometry, NothingIsLaidOutWithoutACardSize) {
  LayoutInput in = InputFor(1024, 768);
  in.cardY = 0;
  EXPECT_FALSE(ComputeTableGeometry(in).valid);
}

}  // namespace
}  // namespace fh
