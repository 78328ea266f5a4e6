/*
 * Drives the table view's animator directly through the fixture's core, view and host. The tests
 * check when an animation is refused and the cap on how many run at once. They check that a
 * blocking card animation has ended when it returns and leaves its last frame only in the overlay
 * image. They check that frames move only as the host's clock advances. They also check that the
 * play and trick-gathering animations leave the hand and the scene as they found them.
 */
#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "cards/Hand.h"
#include "flow/Engine.h"
#include "media/SkinManager.h"
#include "rules/Playfield.h"

namespace fh {
namespace {

class Animation : public test::TableFixture {
 protected:
  clsAnimate& animator() { return view->Animator(); }
  // Starts a card animation whose name is "Card@" plus the suffix, as the IsAnimating checks show.
  // It flies card 12 from (10,10) to (300,200), black, at opacity 255; the other arguments are
  // fixed as given.
  bool StartCard(const QString& suffix, bool block = false) {
    return animator().DoCardAnimation(suffix, block, 600, 10, 10, 300, 200, 12, Qt::black, 255, true,
                                      false);
  }
};

// Each of three gates refuses a start on its own: a game delay of zero, the view's animation
// setting off, and a dimmed screen. The delay and the setting are put back between checks, so each
// check tests one gate.
TEST_F(Animation, NoGameDelayMeansNoAnimation) {
  core.engine->m_sngDelaySecs = 0;
  EXPECT_FALSE(StartCard("A", true));
  EXPECT_FALSE(animator().m_flgAnimating);
  core.engine->m_sngDelaySecs = 0.2f;
  view->Settings().m_flgViewAnimation = false;
  EXPECT_FALSE(StartCard("A"));
  view->Settings().m_flgViewAnimation = true;
  view->screenDimmedWhen = [] { return true; };
  EXPECT_FALSE(StartCard("A"));
}

// kMaxRunning animations with distinct suffixes all start, and the next one is refused.
// GetAnimating joins the running names with '|', so nineteen names carry eighteen separators.
TEST_F(Animation, AtMostNineteenRunAtOnce) {
  for (int i = 0; i < clsAnimate::kMaxRunning; ++i) EXPECT_TRUE(StartCard(QString::number(i))) << i;
  EXPECT_FALSE(StartCard("twentieth"));
  EXPECT_EQ(animator().RunningCount(), clsAnimate::kMaxRunning);
  EXPECT_TRUE(animator().IsAnimating("Card@3"));
  EXPECT_EQ(animator().GetAnimating().count('|'), clsAnimate::kMaxRunning - 1);
  animator().RemoveAllAnimations();
  EXPECT_EQ(animator().RunningCount(), 0);
  EXPECT_FALSE(animator().m_flgAnimating);
  EXPECT_TRUE(animator().GetAnimating().isEmpty());
}

// A blocking start returns only after the animation is over, so the checks below see it already
// ended.
TEST_F(Animation, ABlockingCardEndsAtItsTargetDrawnOpaque) {
  view->PaintForm();
  const QImage before = view->View().copy();
  // Asked at opacity 170, drawn at full opacity.
  ASSERT_TRUE(animator().DoCardAnimation("Opaque", true, 600, 20, 20, 400, 300, 12, Qt::black, 170,
                                         true, false));
  EXPECT_FALSE(animator().IsAnimating("Card@Opaque"));
  EXPECT_FALSE(animator().m_flgAnimating);
  // The last frame stays in the overlay, the table itself is untouched.
  const QRect cell = view->Scene()->CardCell(12);
  const QImage& sheet = view->Skins()->pictures.cards.image;
  for (const QPoint& at : {QPoint(30, 40), QPoint(50, 70)})
    EXPECT_EQ(view->AnimationOverlay().pixel(400 + at.x(), 300 + at.y()), sheet.pixel(cell.x() + at.x(), cell.y() + at.y()));
  // The view is compared with the copy taken before the start, so every frame went to the overlay
  // alone.
  EXPECT_EQ(view->View(), before);
}

TEST_F(Animation, ACardMovesByTheViewsClockAlone) {
  view->PaintForm();
  const QPoint from(10, 10), to(300, 200), inside(30, 40);
  const QRect cell = view->Scene()->CardCell(12);
  const QRgb face = view->Skins()->pictures.cards.image.pixel(cell.topLeft() + inside);
  // Both endpoints must differ from the card face on the bare table, or shownAt would pass with no
  // card drawn.
  ASSERT_NE(view->View().pixel(from + inside), face);
  ASSERT_NE(view->View().pixel(to + inside), face);
  const auto shownAt = [&](QPoint at) { return view->AnimationOverlay().pixel(at + inside) == face; };
  ASSERT_TRUE(animator().DoCardAnimation("Clock", false, 600, from.x(), from.y(), to.x(), to.y(), 12,
                                         Qt::black, 255, true, false));
  // The first frame draws the card at its start. Ten more calls with no host time passing must not
  // move it, so motion follows the clock, not the number of frames run.
  animator().RunDueFrames();
  EXPECT_TRUE(shownAt(from));
  // While the clock stands still the card stays where it is.
  for (int i = 0; i < 10; ++i) animator().RunDueFrames();
  EXPECT_TRUE(shownAt(from));
  // A quarter of the way (the flight takes some 40 ms at this pace).
  host.Sleep(10);
  animator().RunDueFrames();
  EXPECT_TRUE(animator().IsAnimating("Card@Clock"));
  EXPECT_FALSE(shownAt(from));
  EXPECT_FALSE(shownAt(to));
  // A full second is far past the flight's end, so this frame finishes it and the card rests at
  // the target.
  host.Sleep(1000);
  animator().RunDueFrames();
  EXPECT_FALSE(animator().IsAnimating("Card@Clock"));
  EXPECT_TRUE(shownAt(to));
}

// The box ends at (200,150) with size 60x40, so (259,189) is its far corner and both corners show
// the red outline. The point (230,170) lies inside, where the overlay must hold the table's own
// pixel, so earlier frames were erased there.
TEST_F(Animation, AFramesEraseOnlyAroundTheItem) {
  view->PaintForm();
  ASSERT_TRUE(animator().DoZoomBoxAnimation("Box", true, 600, 100, 100, 200, 150, 10, 10, 60, 40,
                                            QColor(255, 0, 0), true));
  const QImage& overlay = view->AnimationOverlay();
  EXPECT_EQ(overlay.pixel(200, 150), qRgb(255, 0, 0));   // the final outline
  EXPECT_EQ(overlay.pixel(259, 189), qRgb(255, 0, 0));
  EXPECT_EQ(overlay.pixel(230, 170), view->View().pixel(230, 170));  // inside: the table
}

// The play animation only draws: seat 1's hand string is unchanged. The overlay at offset (20,30)
// in seat 1's trick place shows the played card's face.
TEST_F(Animation, APlayedCardFliesAndReturnsToTheHand) {
  view->PaintForm();
  const int card = core.hand->GetCard(1, 3);
  const std::string before = core.hand->GetCardsString(1);
  view->AnimateCardPlay(1, 3, card);
  EXPECT_FALSE(animator().m_flgAnimating);
  // The flow takes the card from the hand itself.
  EXPECT_EQ(core.hand->GetCardsString(1), before);
  const TableGeometry& g = view->Geometry();
  const QRect cell = view->Scene()->CardCell(card);
  EXPECT_EQ(view->AnimationOverlay().pixel(g.trickX[1] + 20, g.trickY[1] + 30),
            view->Skins()->pictures.cards.image.pixel(cell.x() + 20, cell.y() + 30));
}

// Each seat adds its first card under NewTrick, so CalcTrickWinner has a full trick. After the
// gather, trickHidden must be clear again.
TEST_F(Animation, TheTrickGathersAndTheTableShowsItAgain) {
  core.engine->m_GameState = GameState::NewTrick;
  for (int seat = 0; seat < 4; ++seat) core.playfield->AddCard(seat, core.hand->GetCard(seat, 0));
  view->PaintForm();
  view->AnimateTrickToWinner(core.playfield->CalcTrickWinner());
  EXPECT_FALSE(animator().m_flgAnimating);
  EXPECT_FALSE(view->Scene()->trickHidden);
}

}  // namespace
}  // namespace fh
