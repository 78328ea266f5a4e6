// The prompt balloon, the coach's hint balloon and the boxed text.
#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "ai/AIShared.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "view/Balloons.h"
#include "view/TableLayout.h"

namespace fh::test {
namespace {

// Gives each test the view's indicator, which the tests use for the prompt, its balloon and boxed
// text.
class Balloons : public TableFixture {
 protected:
  clsIndicator& indicator() { return *view->Indicator(); }
};

// "<old>" restores the prompt before the current one. A second "<old>" still gives "A", so only
// one earlier prompt is kept, not a stack.
TEST_F(Balloons, OldPromptComesBackOneLevel) {
  indicator().SetPrompt("A");
  indicator().SetPrompt("B");
  indicator().SetPrompt("<old>");
  EXPECT_EQ(indicator().Prompt(), "A");
  indicator().SetPrompt("<old>");
  EXPECT_EQ(indicator().Prompt(), "A");
}

// While a special prompt stands, SetPrompt returns false and leaves it shown. ClearSpecialPrompt
// returns true and brings back the prompt set before it.
TEST_F(Balloons, ASpecialPromptStaysUntilCleared) {
  indicator().SetPrompt("Choose your bid");
  indicator().SetSpecialPrompt("To change a player, click on the player's portrait that you want to change...");
  EXPECT_FALSE(indicator().SetPrompt("Waiting for the other players to play..."));
  EXPECT_EQ(indicator().Prompt().left(11), "To change a");
  EXPECT_TRUE(indicator().ClearSpecialPrompt());
  EXPECT_EQ(indicator().Prompt(), "Choose your bid");
}

// A prompt without breaks is wrapped to the balloon with CRLF breaks; one that already holds CRLF
// comes back unchanged.
TEST_F(Balloons, LongPromptsWrapButBrokenOnesStayAsTheyAre) {
  indicator().SetPrompt(
      "This prompt is long enough that it cannot possibly stand on one line of the balloon in the middle of "
      "the table, whatever the size of the window");
  EXPECT_TRUE(indicator().WrappedPrompt().contains("\r\n"));
  const std::string broken = "First line\r\nsecond line, which is short";
  indicator().SetPrompt(broken);
  EXPECT_EQ(indicator().WrappedPrompt().toStdString(), broken);
}

// The width is two pixels more than "aaaa bbbb", so exactly two words fit per line. A literal
// backslash-n becomes a CRLF break, and trailing blanks are dropped.
TEST_F(Balloons, LineWrapping) {
  const QFontMetrics metrics(QFont("DejaVu Sans", 10));
  const int wide = metrics.horizontalAdvance("aaaa bbbb") + 2;
  EXPECT_EQ(LineWrapText(metrics, "aaaa bbbb cccc dddd", wide), "aaaa bbbb\r\ncccc dddd");
  EXPECT_EQ(LineWrapText(metrics, "aaaa\\nbbbb", 1000), "aaaa\r\nbbbb");
  EXPECT_EQ(LineWrapText(metrics, "aaaa   ", 1000), "aaaa");
}

// With seat 1 out of play, the width stays at 400 scaled by DrawScale, for example 600 at a scale
// of 1.5.
TEST_F(Balloons, WithoutWestTheBalloonKeepsToItsDefaultWidth) {
  core.player->SetNotPlaying(1, true);
  indicator().SizePrompt();
  EXPECT_EQ(indicator().GetPromptWidth(), static_cast<int>(400 * view->DrawScale()));
}

// At three window sizes, the balloon must lie strictly between the west and east portraits and be
// centred within one pixel. It must take over three quarters of the gap and grow with each larger
// size.
TEST_F(Balloons, WithWestTheBalloonSpansTheRoomBetweenTheSidePortraits) {
  int narrower = 0;
  for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
    SCOPED_TRACE(size.width());
    Resize(size.width(), size.height());
    indicator().SizePrompt();
    const TableGeometry& geo = view->Geometry();
    const Box west = geo.FaceBox(1, view->Layout()), east = geo.FaceBox(3, view->Layout());
    const int left = indicator().GetPromptX(), right = left + indicator().GetPromptWidth();
    EXPECT_GT(left, west.right);
    EXPECT_LT(right, east.left);
    EXPECT_NEAR(left + right, view->Layout().viewW, 1) << "centred";
    // Most of the room is the balloon's: a wider table, a wider balloon.
    EXPECT_GT(indicator().GetPromptWidth(), (east.left - west.right) * 3 / 4);
    EXPECT_GT(indicator().GetPromptWidth(), narrower);
    narrower = indicator().GetPromptWidth();
  }
}

// At a large and a small size, the balloon must not leave the top of the view. It must sit at
// least its own height above the kitty, a bound clamped at 0.
TEST_F(Balloons, InTheKittyExchangeTheBalloonSitsAboveTheKittyInsideTheView) {
  core.engine->m_GameState = GameState::NewPass;
  for (const QSize size : {QSize(1024, 768), QSize(624, 360)}) {
    Resize(size.width(), size.height());
    indicator().SetPrompt("Select 3 cards to discard from your hand or the kitty...");
    view->RefreshView();
    const QRect box = indicator().PromptBox();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GE(box.top(), 0);
    EXPECT_LE(indicator().GetPromptY(), std::max(0, view->Geometry().kitty.top - indicator().GetPromptHeight()));
  }
}

TEST_F(Balloons, TheCoachSpeaksAboveSouthsCards) {
  core.engine->m_GameState = GameState::NewHand;
  core.aiShared->m_strHintText = "Hugo suggest you pass.";
  core.aiShared->m_flgHinting = true;
  view->RefreshView();
  // The light-yellow balloon stands just above the left end of South's hand.
  const TableGeometry& geo = view->Geometry();
  const QImage& shown = view->View();
  // Scans 40 rows above South's cards and 200 columns from their left edge, stopping at the first
  // pixel of the balloon's colour.
  bool yellow = false;
  for (int y = geo.cardsTop[0] - 40; y < geo.cardsTop[0] && !yellow; ++y)
    for (int x = geo.cardsLeft[0]; x < geo.cardsLeft[0] + 200 && !yellow; ++x)
      yellow = shown.pixelColor(x, y) == QColor(255, 255, 97);
  EXPECT_TRUE(yellow);
}

TEST_F(Balloons, BoxedTextIsPlacedByItsJustification) {
  QImage dest(400, 300, QImage::Format_RGB32);
  dest.fill(Qt::darkGreen);
  BoxedTextStyle style;
  // DrawBoxedText returns the rectangle it drew. By default (100,200) is its top-left. With bottom
  // and right justification the box ends just before that point, so its inclusive bottom-right is
  // (99,199). When centred, its middle x is 200 within a pixel.
  const QRect plain = indicator().DrawBoxedText(dest, 100, 200, 300, "Hello there", style);
  EXPECT_EQ(plain.topLeft(), QPoint(100, 200));
  style.bottomJustify = true;
  style.rightJustify = true;
  const QRect corner = indicator().DrawBoxedText(dest, 100, 200, 300, "Hello there", style);
  EXPECT_EQ(corner.bottomRight(), QPoint(99, 199));
  style = BoxedTextStyle();
  style.centre = true;
  const QRect centred = indicator().DrawBoxedText(dest, 200, 10, 300, "Hello there", style);
  EXPECT_NEAR(centred.center().x(), 200, 1);
}

}  // namespace
}  // namespace fh::test
