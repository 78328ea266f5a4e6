// The tutorial at the table window: the chat panel under the table, pages
// turned by real clicks and keys, and the coach's bid clicked on the grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include "ViewTestSupport.h"
#include "ai/AIEuchre.h"
#include "flow/Chat.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "flow/Tutorial.h"
#include "players/Player.h"
#include "rules/Trickcard.h"
#include "support/ScratchHome.h"
#include "view/ChatPanel.h"
#include "view/TableLayout.h"

namespace fh::test {
namespace {

// The headless host with the flow's repaints passed to the window.
class WindowHost : public HeadlessHost {
 public:
  frmView* window = nullptr;
  void RefreshView() override {
    if (window) window->RefreshView();
  }
};

class TutorialWindow : public ::testing::Test {
 protected:
  TutorialWindow() : core(host) {
    // The build folder holds the pictures and the tutorial's files.
    host.MutableFolders().installFolder = ArtFolder();
    host.MutableFolders().userDataFolder = FreshFolder("tutorial-window");
    core.CreateAll();
    core.player->SetPosition(0, "Tester");
    for (int seat = 1; seat <= 3; ++seat) core.player->SetPosition(seat, "");
    core.ai->SeedRandom(4242);
    core.engine->m_sngDelaySecs = 0.2f;
    core.engine->m_GameState = GameState::StartupDone;
    view = std::make_unique<frmView>();
    view->SetCore(&core);
    view->resize(1024, 768);
    view->show();
    view->ResizeTable();
    view->EnableMenus();
    host.window = view.get();
    host.onPump = [this] { OnPump(); };
  }
  ~TutorialWindow() override {
    host.window = nullptr;
    view.reset();
  }

  void OnPump() {
    QCoreApplication::processEvents();
    if (++pumps > 200000) {
      ADD_FAILURE() << "the flow kept waiting on page " << core.engine->m_iTutorialStep;
      core.engine->m_flgNewGame = core.engine->m_flgShuttingDown = true;
      return;
    }
    if (!core.table->m_flgNotSelected) return;
    view->PaintForm();
    if (player) player();
  }

  QPoint ChatLowerHalf() {
    const QRect area = view->Chat()->Area();
    return {area.left() + area.width() / 3, area.bottom() - 2};
  }
  QPoint BidPoint(int bid) {
    const TableGeometry& geo = view->Geometry();
    clsTrickcard& tc = *core.trickcard;
    int column = 0;
    while (clsTrickcard::ConvertGridToSuit(column) != tc.SuitFromBidValue(bid)) ++column;
    return {geo.grid.left + column * geo.gridCellW + geo.gridCellW / 2,
            geo.grid.top + (tc.TricksFromBidValue(bid) - 6) * geo.gridCellH + geo.gridCellH / 2};
  }
  void Click(QPoint at) { QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, at); }

  WindowHost host;
  Core core;
  std::unique_ptr<frmView> view;
  std::function<void()> player;
  long pumps = 0;
};

TEST_F(TutorialWindow, TheChatPanelShowsOnlyWhileTheTutorialRuns) {
  EXPECT_EQ(view->Geometry().chatH, 0);
  StartOrStopTutorial(core);
  view->PaintForm();
  ASSERT_NE(view->Chat(), nullptr);
  EXPECT_GT(view->Geometry().chatH, 0);
  const QRect area = view->Chat()->Area();
  EXPECT_EQ(area.bottom() + 1, view->Layout().viewH);
  // The page wraps inside the panel's text width.
  ShowTutorialPage(core, 4);
  clsChat& chat = *core.chat;
  ASSERT_GT(chat.m_iTextLines, 1);
  ASSERT_GT(chat.GetHistoryLines(), 1);
  const QFontMetrics metrics(view->Chat()->Font());
  for (int i = 0; i < chat.GetHistoryLines(); ++i)
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(chat.GetHistoryLine(i))), chat.m_iWidth + 1) << i;
  // The panel is drawn under the table: its background differs from the cloth.
  view->PaintForm();
  EXPECT_NE(view->View().pixel(area.left() + 2, area.bottom() - 2), view->TableBuffer().pixel(area.left() + 2, area.bottom() - 2));
  StartOrStopTutorial(core);
  view->PaintForm();
  EXPECT_EQ(view->Geometry().chatH, 0);
}

TEST_F(TutorialWindow, ClicksAndKeysTurnTheOpeningPagesAndTheCoachsBidIsClicked) {
  std::vector<int> pages;
  bool wrongBidTried = false;
  player = [&] {
    const int page = core.engine->m_iTutorialStep;
    if (pages.empty() || pages.back() != page) pages.push_back(page);
    if (page == 1) {
      Click(ChatLowerHalf());
    } else if (page == 2) {
      Click({view->Layout().viewW / 2, view->Geometry().faceY[2] + view->Layout().frameH + 4});
    } else if (page == 3) {
      QTest::keyClick(view.get(), Qt::Key_Return);
    } else if (core.table->m_flgBidGridShown && !wrongBidTried) {
      wrongBidTried = true;
      Click(BidPoint(kBid8Spades));
    } else if (core.table->m_flgBidGridShown) {
      Click(BidPoint(core.ai->ChooseBid(0)));
    } else if (page >= 6) {
      core.engine->m_flgNewGame = core.engine->m_flgShuttingDown = true;
    }
  };
  StartOrStopTutorial(core);
  core.engine->NewGame();
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.front(), "Sorry, you must bid 40 as shown in the tutorial!  Please try again.");
}

TEST_F(TutorialWindow, AClickInTheUpperHalfScrollsBack) {
  StartOrStopTutorial(core);
  view->PaintForm();
  clsChat& chat = *core.chat;
  for (int page = 1; page <= 6; ++page) ShowTutorialPage(core, page);
  core.engine->m_iTutorialStep = 6;
  ASSERT_TRUE(chat.AtEnd());
  const QRect area = view->Chat()->Area();
  Click({area.left() + area.width() / 3, area.top() + 2});
  EXPECT_FALSE(chat.AtEnd());
  // Away from the newest line a click in the lower half scrolls forward
  // instead of ending the wait.
  core.table->m_flgNotSelected = true;
  Click(ChatLowerHalf());
  EXPECT_TRUE(chat.AtEnd());
  EXPECT_TRUE(core.table->m_flgNotSelected);
  Click(ChatLowerHalf());
  EXPECT_FALSE(core.table->m_flgNotSelected);
}

}  // namespace
}  // namespace fh::test
