/*
 * Exercises the information windows drawn in the table's dialog look: the shared dialog frame with
 * its title and close box, the last-trick window, and the game-variation summary. The fixture
 * loads the dialog pictures from the view's skins and bundles them with the view's Win32 helper
 * and buttons into the DialogLook that each window is built with. The tests set game state
 * directly on the core and drive the windows with real key events.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "ViewTestSupport.h"
#include "flow/Engine.h"
#include "media/SkinManager.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "cards/Hand.h"
#include "players/Player.h"
#include "view/DialogFrame.h"
#include "view/InfoWindows.h"

namespace fh {
namespace {

class InfoWindows : public test::TableFixture {
 protected:
  InfoWindows() {
    LoadDialogPictures(*view->Skins(), pictures);
    // look stores the address of the member pictures, so it stays valid for as long as the fixture
    // lives.
    look = {&pictures, &view->Win32(), &view->Buttons()};
  }
  DialogPictures pictures;
  DialogLook look;
};

TEST_F(InfoWindows, TheFrameCarriesTheTitleAndTheCloseBox) {
  ASSERT_TRUE(pictures.loaded);
  QWidget window;
  window.resize(400, 250);
  window.setWindowTitle("Current Game Variation Summary");
  QImage surface;
  DrawDialogFrame(surface, window, look, true);
  EXPECT_EQ(surface.size(), window.size());
  // The close box stands at the top right; a press there closes.
  EXPECT_TRUE(InDialogCloseArea(window, look, QPoint(395, 10)));
  EXPECT_FALSE(InDialogCloseArea(window, look, QPoint(200, 10)));
  EXPECT_FALSE(InDialogCloseArea(window, look, QPoint(395, 200)));
  // Without a caption there is no close box.
  window.setWindowTitle("");
  EXPECT_FALSE(InDialogCloseArea(window, look, QPoint(395, 10)));
}

TEST_F(InfoWindows, LastTrickSaysNotYetUntilATrickIsDone) {
  frmLast last(core, *view->Scene(), look);
  last.PaintLastTrick();
  EXPECT_EQ(last.TrickNumber(), 0);
  EXPECT_EQ(last.LeaderName(), "Not yet");
  EXPECT_EQ(last.windowTitle(), "Last trick played (#0)");
  core.engine->m_GameState = GameState::NewTrick;
  // The first card of each seat's hand makes one full trick, and the winner the playfield computes
  // is the name the window must show.
  for (int seat = 0; seat < 4; ++seat) core.playfield->AddCard(seat, core.hand->GetCard(seat, 0));
  const int winner = core.playfield->CalcTrickWinner();
  core.playfield->TrickTaken(core.playfield->TrickLeader(), winner);
  last.PaintLastTrick();
  EXPECT_EQ(last.TrickNumber(), 1);
  EXPECT_EQ(last.windowTitle(), "Last trick played (#1)");
  EXPECT_EQ(last.WinnerName().toStdString(), core.player->GetName(winner));
  last.show();
  QTest::keyClick(&last, Qt::Key_Space);
  EXPECT_FALSE(last.isVisible());
}

TEST_F(InfoWindows, GameSummaryShowsTheRulesAndHidesOnEnter) {
  frmGameInfo info(core, look);
  info.Fill(view.get());
  EXPECT_EQ(info.windowTitle(), "Current Game Variation Summary");
  // Only the first 16 characters are compared with the scorecard's game info string.
  EXPECT_EQ(info.Summary().toStdString().substr(0, 16), core.scorecard->GetGameInfoString().substr(0, 16));
  info.show();
  bool help = false;
  QObject::connect(&info, &frmGameInfo::helpRequested, [&] { help = true; });
  // A key released without having gone down in the window does nothing.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(&info, &release);
  EXPECT_TRUE(info.isVisible());
  // H emits helpRequested without hiding the window; Return then hides it.
  QTest::keyClick(&info, Qt::Key_H);
  EXPECT_TRUE(help);
  QTest::keyClick(&info, Qt::Key_Return);
  EXPECT_FALSE(info.isVisible());
}

}  // namespace
}  // namespace fh
