// Closing the program's window while the deal is shown or the deck is cut:
// the game returns to the main loop at once and the program ends.
#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>

#include "QtEnvironment.h"
#include "app/App.h"
#include "cards/Deck.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

constexpr const char* kCutPrompt = "Please select a card to cut the deck...";

enum class When { CutSpread, CutPrompt, Deal };

// What the table shows of the deal so far: the cut spread's backs and the
// cards dealt out.
int Progress(const clsDeck& deck) {
  int shown = deck.m_iCutCardsShown;
  for (int cards : deck.m_iCardsShown) shown += std::max(cards, 0);
  return shown;
}

TEST(CloseDuringDeal, ClosingTheWindowEndsTheGameAndTheProgramAtOnce) {
  for (When when : {When::CutSpread, When::CutPrompt, When::Deal}) {
    SCOPED_TRACE(static_cast<int>(when));
    const std::filesystem::path folder = test::FreshFolder("install");
    test::LinkProgramPictures(folder);
    App app(test::ConfigIn(folder, "-nosound"));
    ASSERT_TRUE(app.Startup());
    // The deal is shown; the first hand is West's, so South may cut.
    app.core().engine->m_sngDelaySecs = 1.0f;
    app.core().deck->m_iShowDealCards = 2;
    app.core().deck->m_flgCutDeck = when != When::Deal;
    app.core().player->SetDealer(kSouth);

    // Looks at the table on every round of events; closes the window once
    // the moment has come, and afterwards watches that nothing more is shown.
    bool closed = false, missed = false;
    int progressAtClose = 0, progressAfter = 0;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      const Core& core = app.core();
      if (app.HasEnded() || !core.deck || !core.table) return;
      const clsDeck& deck = *core.deck;
      if (closed) {
        progressAfter = std::max(progressAfter, Progress(deck));
        return;
      }
      const bool now = (when == When::CutSpread && deck.m_iCutCardsShown == 3) ||
                       (when == When::CutPrompt && core.table->GetStatusPrompt() == kCutPrompt) ||
                       (when == When::Deal && deck.m_iCardsShown[kNorth] == 2);
      // A game that got past the deal without the moment ends the test too.
      missed = core.table->m_flgBidGridShown || core.engine->m_GameState == GameState::NewPass ||
               core.engine->m_GameState == GameState::NewTrick;
      if (!now && !missed) return;
      closed = true;
      progressAtClose = Progress(deck);
      app.window()->close();
    });
    watch.start();
    app.MainLoop();
    watch.stop();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(missed);
    EXPECT_LE(progressAfter, progressAtClose);
    EXPECT_TRUE(app.HasEnded());
    EXPECT_FALSE(app.core().engine);
  }
}

}  // namespace
}  // namespace fh
