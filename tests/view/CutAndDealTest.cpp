// The cut spread and the deal going out as the table window draws them, the
// human's click during the spread, and closing the window in the middle of
// the deal, the cut or an animation. The flow runs on the headless host's
// virtual clock; every pump also runs the window's events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>

#include "ViewTestSupport.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "media/SkinManager.h"
#include "players/Player.h"
#include "rules/Scorecard.h"
#include "view/CutSpread.h"

namespace fh {
namespace {

constexpr const char* kCutPrompt = "Please select a card to cut the deck...";

class CutAndDeal : public test::TableFixture {
 protected:
  CutAndDeal() {
    view->show();
    // What closing the window asks of the game in the program.
    view->onCloseRequested = [this] { core.engine->m_flgShuttingDown = true; };
  }

  // The spread as the window lays it out now.
  std::vector<QPoint> Spread() {
    CutSpreadInput in;
    in.viewWidth = view->View().width();
    in.card = view->CardSize();
    in.southCardsTop = view->Geometry().cardsTop[kSouth];
    in.drawScale = view->DrawScale();
    in.cards = core.deck->GetDeckTop();
    in.overlap = core.deck->GetCutOverlap(in.viewWidth);
    return CutSpreadPositions(in);
  }
  QRect CardAt(QPoint topLeft) const { return QRect(topLeft, view->CardSize()); }
  // The area where two renders differ (empty when they are equal).
  static QRect Changed(const QImage& a, const QImage& b) {
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    return changed;
  }
  QImage Render() {
    view->PaintForm();
    return view->View().copy();
  }
  // South at the dealer's right has asked to cut; the next deal offers it.
  void OfferTheCut() {
    core.player->SetDealer(kWest);
    core.deck->m_flgCutDeck = true;
    core.hand->ClearCards();
  }
  void PumpWith(std::function<void()> step) {
    host.onPump = [this, step] {
      QCoreApplication::processEvents();
      step();
    };
  }
};

TEST_F(CutAndDeal, TheSpreadArcsCentredAboveSouthsCardsAtAnySize) {
  struct Case {
    int width, height;
    float scale;
    int overlap;  // (width - 1.15 x card width) / backs in the spread
  };
  // The default deck: 42 cards and a joker, 42 backs in the spread.
  const Case cases[] = {{1024, 768, 1.5f, 21}, {720, 520, 1.0f, 15}};
  ASSERT_EQ(core.deck->GetDeckTop(), 42);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Resize(c.width, c.height);
    ASSERT_EQ(view->DrawScale(), c.scale);
    const int width = view->View().width();
    const int cardW = view->CardSize().width(), cardH = view->CardSize().height();
    EXPECT_EQ(core.deck->GetCutOverlap(width), static_cast<int>((width - 1.15 * cardW) / 42));
    EXPECT_EQ(core.deck->GetCutOverlap(width), c.overlap);
    const auto spread = Spread();
    ASSERT_EQ(spread.size(), 42u);
    for (size_t i = 1; i < spread.size(); ++i) EXPECT_EQ(spread[i].x() - spread[i - 1].x(), c.overlap);
    // Centred across the table.
    const int leftMargin = spread.front().x();
    const int rightMargin = width - (spread.back().x() + cardW);
    EXPECT_LE(std::abs(leftMargin - rightMargin), 1);
    // The arc stands on a line 30 pixels (scaled) above South's cards and
    // rises 100 pixels in the middle.
    const int line = view->Geometry().cardsTop[kSouth] - static_cast<int>(30 * c.scale);
    std::vector<int> lift;
    for (const QPoint& p : spread) lift.push_back(line - (p.y() + cardH));
    EXPECT_EQ(lift.front(), 0);
    EXPECT_EQ(lift.back(), 0);
    EXPECT_EQ(*std::max_element(lift.begin(), lift.end()), 100);
    EXPECT_EQ(lift[20], 100);
    EXPECT_EQ(lift[10], 69);  // 100 x sin(10 / 41 x 22 / 7)
  }
}

TEST_F(CutAndDeal, EachBackOfTheSpreadAppearsInItsPlaceAsItIsLaidOut) {
  const auto spread = Spread();
  core.deck->m_flgCuttingDeck = true;
  for (int card : {1, 21, 42}) {
    SCOPED_TRACE(card);
    core.deck->m_iCutCardsShown = card - 1;
    const QImage before = Render();
    core.deck->m_iCutCardsShown = card;
    const QRect changed = Changed(before, Render());
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(CardAt(spread[card - 1]).contains(changed)) << card;
  }
  // Nothing of it once the cut is over.
  const QImage spreadShown = Render();
  core.deck->m_flgCuttingDeck = false;
  core.deck->m_iCutCardsShown = 0;
  EXPECT_TRUE(Changed(spreadShown, Render()).contains(CardAt(spread[20])));
}

TEST_F(CutAndDeal, AClickDuringTheSpreadStopsItAndCutsThere) {
  core.hand->ClearCards();
  core.player->SetDealer(kWest);
  core.engine->ShuffleAndDeal(777);
  const std::string uncut = core.hand->GetCardsString(kSouth) + core.hand->GetKittyString();

  OfferTheCut();
  const int clicked = 10;
  int mostShown = 0;
  bool backUnderClick = false;
  PumpWith([&] {
    if (!core.deck->m_flgCuttingDeck) return;
    mostShown = std::max(mostShown, core.deck->m_iCutCardsShown);
    if (core.deck->m_iCutCardsShown != clicked) return;
    // The tenth back lies under the pointer: a real click on it.
    const QImage table = view->TableBuffer();
    const QImage shown = Render();
    const QPoint at = CardAt(Spread()[clicked - 1]).center();
    backUnderClick = shown.pixel(at) != table.pixel(at);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, at);
  });
  const size_t prompts = host.Prompts().size();
  core.engine->ShuffleAndDeal(777);
  EXPECT_TRUE(backUnderClick);
  EXPECT_EQ(mostShown, clicked);
  EXPECT_EQ(host.Prompts().size(), prompts);  // no prompt: the click already cut
  EXPECT_FALSE(core.deck->m_flgCuttingDeck);
  EXPECT_EQ(core.table->m_iSelected, kSelectNone);
  EXPECT_EQ(core.hand->GetCardsString(kSouth) + core.hand->GetKittyString(), uncut);
}

TEST_F(CutAndDeal, AfterTheWholeSpreadTheHumanIsAskedToClick) {
  OfferTheCut();
  int mostShown = 0;
  PumpWith([&] {
    if (!core.deck->m_flgCuttingDeck) return;
    mostShown = std::max(mostShown, core.deck->m_iCutCardsShown);
    if (core.table->GetStatusPrompt() == kCutPrompt)
      QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, CardAt(Spread()[30]).center());
  });
  core.engine->ShuffleAndDeal(0);
  EXPECT_EQ(mostShown, core.deck->GetDeckTop());
  EXPECT_NE(std::find(host.Prompts().begin(), host.Prompts().end(), kCutPrompt), host.Prompts().end());
  EXPECT_EQ(core.table->GetStatusPrompt(), "");
  EXPECT_FALSE(core.deck->m_flgCuttingDeck);
}

TEST_F(CutAndDeal, SouthsCardsAppearAsTheyAreDealt) {
  core.scorecard->m_flgSortHigh = false;
  core.engine->m_sngDelaySecs = 1.0f;
  core.deck->m_iShowDealCards = 1;
  core.hand->ClearCards();
  core.player->SetDealer(kEast);
  const TableGeometry& g = view->Geometry();
  const int cardW = view->CardSize().width(), cardH = view->CardSize().height();
  const QImage& sheet = view->Skins()->pictures.cards.image;
  const QPoint inside(cardW - 12, cardH / 2);
  std::vector<int> southShown;
  bool rightCards = true;
  PumpWith([&] {
    const int shown = core.deck->m_iCardsShown[kSouth];
    if (shown <= 0 || (!southShown.empty() && southShown.back() == shown)) return;
    southShown.push_back(shown);
    const QImage drawn = Render();
    // The last card shown is the one dealt into its slot; the place after it is empty.
    const double step = cardW * g.cardXPercent;
    const QPoint last(g.cardsLeft[kSouth] + static_cast<int>((shown - 1) * step), g.cardsTop[kSouth]);
    const QRect cell = view->Scene()->CardCell(core.hand->GetCard(kSouth, shown - 1));
    rightCards = rightCards && drawn.pixel(last + inside) == sheet.pixel(cell.topLeft() + inside);
    const QPoint next(g.cardsLeft[kSouth] + static_cast<int>(shown * step), g.cardsTop[kSouth]);
    rightCards = rightCards && drawn.pixel(next + inside) == view->TableBuffer().pixel(next + inside);
  });
  core.engine->ShuffleAndDeal(0);
  EXPECT_EQ(southShown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(rightCards);
}

// Closing the window asks the program to shut down: whatever the game was
// showing ends at once and nothing is left waiting or moving.
TEST_F(CutAndDeal, ClosingTheWindowEndsTheDealAndTheCutAtOnce) {
  enum class When { CutSpread, CutPrompt, Deal };
  for (When when : {When::CutSpread, When::CutPrompt, When::Deal}) {
    SCOPED_TRACE(static_cast<int>(when));
    core.engine->m_flgShuttingDown = false;
    core.engine->m_sngDelaySecs = 1.0f;
    OfferTheCut();
    long pumpsAtClose = -1;
    PumpWith([&] {
      if (pumpsAtClose >= 0) return;
      const clsDeck& deck = *core.deck;
      if (when == When::Deal && deck.m_flgCuttingDeck && deck.m_iCutCardsShown == 1)
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, CardAt(Spread()[0]).center());
      const bool now = (when == When::CutSpread && deck.m_iCutCardsShown == 5) ||
                       (when == When::CutPrompt && core.table->GetStatusPrompt() == kCutPrompt) ||
                       (when == When::Deal && deck.m_iCardsShown[kNorth] == 2);
      if (!now) return;
      view->close();
      pumpsAtClose = host.pumpCount;
    });
    core.engine->ShuffleAndDeal(0);
    ASSERT_GE(pumpsAtClose, 0);
    EXPECT_EQ(host.pumpCount, pumpsAtClose);
    EXPECT_FALSE(core.deck->m_flgCuttingDeck);
    EXPECT_EQ(core.deck->m_iCardsShown, (std::array<int, kSeatCount>{kNone, kNone, kNone, kNone}));
    view->show();
  }
}

TEST_F(CutAndDeal, ClosingTheWindowEndsAnAnimationsWaitAndStartsNoOther) {
  clsAnimate& animator = view->Animator();
  view->PaintForm();
  // A card that takes over a minute; the window is closed while the game
  // waits for it.
  QTimer::singleShot(0, view.get(), [this] { view->close(); });
  const long before = host.TickCount();
  ASSERT_TRUE(animator.DoCardAnimation("Slow", true, 1, 0, 0, 900, 700, 12, Qt::black, 255, true, false));
  EXPECT_TRUE(core.engine->m_flgShuttingDown);
  EXPECT_LT(host.TickCount() - before, 1000);
  EXPECT_EQ(animator.RunningCount(), 0);
  EXPECT_FALSE(animator.m_flgAnimating);
  EXPECT_FALSE(animator.DoCardAnimation("After", false, 600, 0, 0, 10, 10, 12, Qt::black, 255, true, false));
}

}  // namespace
}  // namespace fh
