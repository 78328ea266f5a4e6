#include <gtest/gtest.h>

#include <QTest>

#include "ViewTestSupport.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "cards/Vocabulary.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "media/SkinManager.h"
#include "rules/Playfield.h"
#include "rules/Trickcard.h"

namespace fh {
namespace {

class TableRender : public test::TableFixture {
 protected:
  // The colour of the card sheet at a point of a card's cell.
  QRgb SheetPixel(int card, int dx, int dy) {
    const QRect cell = view->Scene()->CardCell(card);
    return view->Skins()->pictures.cards.image.pixel(cell.x() + dx, cell.y() + dy);
  }
  QRgb BackPixel(int dx, int dy) { return view->Skins()->pictures.deck.image.pixel(dx, dy); }
  // Checks South's hand card by card: each shows its face where the layout
  // puts it.
  void ExpectSouthFaceUp() {
    const QImage& shown = view->View();
    const TableGeometry& g = view->Geometry();
    const int cx = core.deck->m_iCardX, cy = core.deck->m_iCardY;
    const int step = static_cast<int>(cx * g.cardXPercent);
    int count = 0;
    const auto order = view->Scene()->SouthDisplayOrder(count);
    ASSERT_EQ(count, 10);
    for (int i = 0; i < count; ++i) {
      const int card = core.hand->GetCard(0, order[i]);
      // Within the part of the card that the next one leaves uncovered.
      const int dx = std::min(step, cx) / 2, dy = cy / 2;
      const int x = g.cardsLeft[0] + static_cast<int>(i * cx * g.cardXPercent) + dx;
      EXPECT_EQ(shown.pixel(x, g.cardsTop[0] + dy), SheetPixel(card, dx, dy)) << "position " << i;
    }
  }
};

TEST_F(TableRender, SouthIsFaceUpAndTheOthersFaceDownOnTheCloth) {
  for (const auto& [w, h] : {std::pair{800, 600}, {1024, 768}, {1920, 1080}}) {
    Resize(w, h);
    view->PaintForm();
    SCOPED_TRACE(std::to_string(w));
    ExpectSouthFaceUp();
    const QImage& shown = view->View();
    const TableGeometry& g = view->Geometry();
    const int cy = core.deck->m_iCardY;
    // West's and East's backs show below their frames.
    for (int seat : {1, 3}) {
      const int x = g.cardsLeft[seat] + 4, y = g.cardsTop[seat] + cy - 6;
      EXPECT_EQ(shown.pixel(x, y), BackPixel(4, cy - 6)) << "seat " << seat;
    }
    // The middle of the table is bare cloth while no card is played.
    const QPoint middle(g.trickLeft + 10, g.trickTop + 10);
    EXPECT_EQ(shown.pixel(middle), view->TableBuffer().pixel(middle));
  }
}

TEST_F(TableRender, PlayedCardsLieAtTheirSeatsPlaces) {
  core.engine->m_GameState = GameState::NewTrick;
  const int west = core.hand->GetCard(1, 0), north = core.hand->GetCard(2, 0);
  core.playfield->AddCard(1, west);
  core.playfield->AddCard(2, north);
  view->PaintForm();
  const TableGeometry& g = view->Geometry();
  const int cx = core.deck->m_iCardX, cy = core.deck->m_iCardY;
  // North's card lies over West's; each shows its own face.
  EXPECT_EQ(view->View().pixel(g.trickX[2] + cx / 2, g.trickY[2] + 12), SheetPixel(north, cx / 2, 12));
  EXPECT_EQ(view->View().pixel(g.trickX[1] + 10, g.trickY[1] + cy - 12), SheetPixel(west, 10, cy - 12));
}

TEST_F(TableRender, ShowingAllCardsTurnsTheOtherHandsUp) {
  core.hand->m_flgViewCards = true;
  view->LayOutTable();
  view->PaintForm();
  const TableGeometry& g = view->Geometry();
  const int cx = core.deck->m_iCardX;
  // East's rows are mirrored from the right edge; the first card of the first
  // row is rightmost.
  const int x = view->View().width() - 12 - cx + cx / 2;
  bool faceUp = false;
  for (int slot = 0; slot < clsHand::kMaxCardsInHand && !faceUp; ++slot) {
    const int card = core.hand->GetCard(kEast, slot);
    if (card != kNoCard) faceUp = view->View().pixel(x, g.cardsTop[kEast] + 10) != BackPixel(cx / 2, 10);
  }
  EXPECT_TRUE(faceUp);
}

// The start loads what the table's first paint shows (the cloth under the
// main menu) and leaves the game's pieces for later; no card is drawn before
// its sheet is there.
TEST_F(TableRender, TheStartLeavesThePiecesUntilACardIsDrawn) {
  core.engine->m_GameState = GameState::Startup;
  view->SetCore(&core);
  view->ResizeTable();
  SkinManager& skins = *view->Skins();
  EXPECT_TRUE(skins.PicsDeferred());
  EXPECT_TRUE(skins.pictures.table.HasPicture());
  EXPECT_TRUE(skins.pictures.buttons[3].HasPicture());
  EXPECT_FALSE(skins.pictures.cards.HasPicture());
  EXPECT_FALSE(skins.pictures.deck.HasPicture());
  // Under the main menu the table shows its cloth: the pieces still wait.
  core.engine->m_GameState = GameState::StartupDone;
  view->screenDimmedWhen = [] { return true; };
  view->PaintForm();
  EXPECT_TRUE(skins.PicsDeferred());
  // A hand dealt before they were loaded: the paint loads them first.
  view->screenDimmedWhen = nullptr;
  Deal();
  EXPECT_FALSE(skins.PicsDeferred());
  ExpectSouthFaceUp();
}

TEST_F(TableRender, ThePiecesLoadOnceTheTableHasBeenShown) {
  core.engine->m_GameState = GameState::Startup;
  view->SetCore(&core);
  view->ResizeTable();
  core.engine->m_GameState = GameState::StartupDone;
  view->screenDimmedWhen = [] { return true; };
  ASSERT_TRUE(view->Skins()->PicsDeferred());
  view->show();
  // The load follows the first paint through the event loop; the bound is
  // far above what it takes, for a loaded machine.
  constexpr int kWaitSteps = 500, kStepMs = 20;
  for (int i = 0; i < kWaitSteps && view->Skins()->PicsDeferred(); ++i) QTest::qWait(kStepMs);
  EXPECT_FALSE(view->Skins()->PicsDeferred());
  EXPECT_TRUE(view->Skins()->pictures.cards.HasPicture());
}

TEST_F(TableRender, DimmedScreenDarkensTheTable) {
  view->PaintForm();
  const QPoint middle(view->Geometry().trickLeft + 5, view->Geometry().trickTop + 5);
  const int bright = qGreen(view->View().pixel(middle));
  view->screenDimmedWhen = [] { return true; };
  view->PaintForm();
  EXPECT_LT(qGreen(view->View().pixel(middle)), bright);
}

TEST_F(TableRender, RepaintsAreTimedOnTheViewsClock) {
  // Enough repaints for the window to judge its speed.
  constexpr int kJudged = 25;
  view->Win32().m_flgDrawShadows = true;
  view->PaintTimeTotal = 0;
  view->PaintTimeCount = 0;
  // The clock stands still while the table is drawn: quick repaints.
  for (int i = 0; i < kJudged; ++i) view->PaintForm();
  EXPECT_EQ(view->PaintTimeCount, kJudged);
  EXPECT_TRUE(view->Win32().m_flgDrawShadows);

  // The dimming check runs inside every repaint; here the clock moves on
  // 200 ms there, so each repaint takes that long.
  view->PaintTimeTotal = 0;
  view->PaintTimeCount = 0;
  view->screenDimmedWhen = [this] {
    host.Sleep(200);
    return false;
  };
  for (int i = 0; i < kJudged; ++i) view->PaintForm();
  EXPECT_FALSE(view->Win32().m_flgDrawShadows);
}

TEST_F(TableRender, NothingIsDrawnWhileAnAnimationOwnsTheScreen) {
  view->PaintForm();
  const int painted = view->PaintCount();
  ASSERT_TRUE(view->Animator().DoCardAnimation("Hold", false, 1, 0, 0, 500, 500, 5, Qt::black, 255,
                                               false, false));
  view->RefreshView();
  EXPECT_EQ(view->PaintCount(), painted);
  view->Animator().RemoveAllAnimations();
  view->RefreshView();
  EXPECT_EQ(view->PaintCount(), painted + 1);
}

}  // namespace
}  // namespace fh
