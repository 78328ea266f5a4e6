// The tutorial at the table window: the chat panel under the table, pages
// turned by real clicks and keys, the coach's bid clicked on the grid, and
// the whole tutorial taken with the mouse and the keyboard alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include "ViewTestSupport.h"
#include "WindowPlayer.h"
#include "ai/AIEuchre.h"
#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Chat.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "flow/Tutorial.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Trickcard.h"
#include "support/ScratchHome.h"
#include "view/ChatPanel.h"
#include "view/TableLayout.h"

namespace fh::test {
namespace {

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
  QPoint BidPoint(int bid) { return BidCellPoint(*view, core, bid); }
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

// A learner who does what the coach shows, with clicks and keys only: the
// pages turn in order from the first to the last, through both hands.
TEST_F(TutorialWindow, TheWholeTutorialIsTakenWithClicksAndKeys) {
  clsHand& hand = *core.hand;
  std::vector<int> pages;
  bool started = false;
  player = [&] {
    const int page = core.engine->m_iTutorialStep;
    if (pages.empty() || pages.back() != page) pages.push_back(page);
    if (page == kTutorialOff) {
      // The player's own game after the tutorial is not played here.
      if (started) core.engine->m_flgNewGame = core.engine->m_flgShuttingDown = true;
      return;
    }
    const GameState state = core.engine->m_GameState;
    if (state == GameState::NewHand && core.table->m_flgBidGridShown) {
      Click(BidPoint(core.ai->ChooseBid(kSouth)));
    } else if (state == GameState::NewPass) {
      // Each of the coach's discards, from the hand or the kitty, then Enter.
      const std::string selection = hand.GetPassSelectionString();
      for (const std::string& text : Split(core.ai->ChooseDiscard500(), ',')) {
        if (selection.find(text) != std::string::npos) continue;
        const int card = CardFromText(text);
        for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
          if (hand.GetCard(kSouth, slot) == card) return Click(SouthCardPoint(*view, core, slot));
        for (int k = 0; k < hand.GetKittySize(); ++k)
          if (hand.GetKittyCard(k) == card) return Click(KittyCardPoint(*view, core, k));
      }
      QTest::keyClick(view.get(), Qt::Key_Return);
    } else if (state == GameState::NewTrick && hand.CountCards(kSouth) > 0) {
      Click(SouthCardPoint(*view, core, core.ai->ChoosePlay(kSouth)));
    } else {
      // A page that waits to be read: a click low in the chat panel.
      Click(ChatLowerHalf());
    }
  };
  StartOrStopTutorial(core);
  started = true;
  core.engine->NewGame();
  // The only question is the grid's, when the coach's Misere is clicked.
  EXPECT_EQ(host.messages, std::vector<std::string>{"Are you sure you want to bid Misere?"});
  std::vector<int> expected;
  for (int page = kTutorialFirstPage; page <= kTutorialLastPage; ++page)
    if (page != 13) expected.push_back(page);  // page 13 gives way to 14 before South can act
  expected.push_back(kTutorialOff);
  EXPECT_EQ(pages, expected);
  EXPECT_FALSE(core.chat->m_flgIsVisible);
}

// The window hides while the tutorial's game is set up and comes back
// maximised with the first page.
TEST_F(TutorialWindow, TheWindowHidesAtTheStartAndShowsMaximisedOnTheFirstPage) {
  bool shownOnPageOne = false, maximisedOnPageOne = false;
  player = [&] {
    if (core.engine->m_iTutorialStep == kTutorialFirstPage) {
      shownOnPageOne = view->isVisible();
      maximisedOnPageOne = view->windowState().testFlag(Qt::WindowMaximized);
    }
    core.engine->m_flgNewGame = core.engine->m_flgShuttingDown = true;
  };
  ASSERT_TRUE(view->isVisible());
  StartOrStopTutorial(core);
  EXPECT_FALSE(view->isVisible());
  core.engine->NewGame();
  EXPECT_TRUE(shownOnPageOne);
  EXPECT_TRUE(maximisedOnPageOne);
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

// During the tutorial a word in capitals leads to the rules; outside it
// the same click does nothing of the kind.
TEST_F(TutorialWindow, AWordInCapitalsOpensTheRules) {
  StartOrStopTutorial(core);
  view->PaintForm();
  clsChat& chat = *core.chat;
  const std::string capitals = "TRUMPS TRUMPS TRUMPS TRUMPS TRUMPS TRUMPS TRUMPS TRUMPS";
  for (int line = 0; line < 12; ++line) chat.AddChat(capitals);
  view->PaintForm();
  Click(ChatLowerHalf());
  ASSERT_EQ(host.openedDocuments.size(), 1u);
  EXPECT_EQ(std::filesystem::path(host.openedDocuments[0]).filename(), "rules.html");
}

// Holding the button on the upper half keeps scrolling back a line at a
// time until the button is released.
TEST_F(TutorialWindow, HoldingTheButtonRepeatsTheScroll) {
  StartOrStopTutorial(core);
  view->PaintForm();
  clsChat& chat = *core.chat;
  for (int page = 1; page <= 8; ++page) ShowTutorialPage(core, page);
  core.engine->m_iTutorialStep = 8;
  ASSERT_TRUE(chat.AtEnd());
  const QRect area = view->Chat()->Area();
  const QPoint upper(area.left() + area.width() / 3, area.top() + 2);
  const int newestTop = chat.m_iTopMsg;
  QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, upper);
  EXPECT_EQ(chat.m_iTopMsg, newestTop - 1);
  ASSERT_TRUE(view->Chat()->ScrollRepeats());
  // The repeat runs from the event loop: wait (with a bound far above its
  // interval, for a loaded machine) until it has stepped.
  constexpr int kWaitSteps = 500, kStepMs = 20;
  for (int i = 0; i < kWaitSteps && chat.m_iTopMsg > newestTop - 3; ++i) QTest::qWait(kStepMs);
  EXPECT_LE(chat.m_iTopMsg, newestTop - 3);
  QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, upper);
  EXPECT_FALSE(view->Chat()->ScrollRepeats());
}

}  // namespace
}  // namespace fh::test
