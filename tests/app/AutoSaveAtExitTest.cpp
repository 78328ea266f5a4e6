// Closing the program in the middle of a hand keeps the game: the next start
// finds the same hands at the same trick.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "QtEnvironment.h"
#include "app/App.h"
#include "flow/Engine.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "support/SavedPage.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

// Where the first run is closed: the first hand, round 3, one card on the table.
constexpr int kRound = 3, kPlayed = 1;

bool AtClosingPoint(const Core& core) {
  return core.engine && core.engine->m_GameState == GameState::NewTrick && core.scorecard->GetHandNumInGame() == 1 &&
         core.playfield->GetRound() == kRound && core.playfield->PlayedCards() == kPlayed;
}

class AutoSaveAtExit : public ::testing::Test {
 protected:
  AutoSaveAtExit() { test::LinkProgramPictures(folder); }
  StartupConfig Config() const { return test::ConfigIn(folder, "-nosound"); }
  // Runs the program's main loop with the computer playing South's cards, and
  // calls `atPoint` once the closing point has come; returns whether it came.
  static bool RunToClosingPoint(App& app, const std::function<void()>& atPoint) {
    app.core().engine->m_sngDelaySecs = 0;
    app.core().engine->m_flgAutoPlayout = true;
    bool reached = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (reached || app.HasEnded() || !AtClosingPoint(app.core())) return;
      reached = true;
      atPoint();
    });
    watch.start();
    app.MainLoop();
    watch.stop();
    return reached;
  }

  std::filesystem::path folder = test::FreshFolder("install");
};

TEST_F(AutoSaveAtExit, TheNextStartFindsTheSameTrick) {
  std::string closedAt;
  {
    App app(Config());
    ASSERT_TRUE(app.Startup());
    ASSERT_TRUE(RunToClosingPoint(app, [&] {
      closedAt = test::SavedPageOf(app.core());
      app.window()->close();
    }));
    EXPECT_TRUE(app.HasEnded());
  }
  ASSERT_TRUE(std::filesystem::exists(folder / "SaveGame" / "Five Hundred" / "Guest.txt"));

  App again(Config());
  ASSERT_TRUE(again.Startup());
  std::string foundAt;
  EXPECT_TRUE(RunToClosingPoint(again, [&] {
    foundAt = test::SavedPageOf(again.core());
    again.window()->close();
  }));
  EXPECT_EQ(foundAt, closedAt);
}

}  // namespace
}  // namespace fh
