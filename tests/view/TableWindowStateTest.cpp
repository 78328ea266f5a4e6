/*
 * Tests the table window's own state: the status bar, the caption, pending timers and the check on
 * repaint speed. Each timed step is set by a call that leaves a tag in TimerTag(), and
 * RunDeferredAction() then fires whatever that tag names, with no real clock involved. The last
 * test fills the repaint counters by hand so that one PaintForm() call completes a judged batch.
 */
#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "cards/Hand.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "rules/Playfield.h"

namespace fh {
namespace {

class WindowState : public test::TableFixture {};

TEST_F(WindowState, AHighlightedStatusIsNotOverwrittenByAnOrdinaryOne) {
  // Highlighted text starts the "ResetHintBackground" timer, and an ordinary status is ignored
  // until that action has run and cleared the highlight.
  view->SetStatbarText("Sorry, you must follow suit.", true);
  EXPECT_TRUE(view->StatbarHighlighted());
  EXPECT_EQ(view->TimerTag(), "ResetHintBackground");
  view->SetStatbarText("Waiting for the other players to play...", false);
  EXPECT_EQ(view->GetStatbarText(), "Sorry, you must follow suit.");
  view->RunDeferredAction();
  EXPECT_FALSE(view->StatbarHighlighted());
  view->SetStatbarText("Waiting for the other players to play...", false);
  EXPECT_EQ(view->GetStatbarText(), "Waiting for the other players to play...");
  // An empty status line also clears the taunt shown for a seat.
  view->ShowTaunt("Nice one!", 1);
  view->SetStatbarText("", false);
  EXPECT_TRUE(view->TauntText().empty());
}

TEST_F(WindowState, CaptionNamesTheLevelAndThePreset) {
  struct Case {
    int level;
    std::string preset;
    std::string tail;
  };
  // Each tail is checked from the end of the caption. Levels 0, 3, 4, 5 and 7 map to the names
  // shown, and an empty preset yields "Custom" after a doubled space.
  const Case cases[] = {{0, "Australian", "[Beginner playing Australian]"},
                        {3, "", "[Challenger playing  Custom]"},
                        {4, "American", "[Master playing American]"},
                        {5, "Canadian", "[Champion playing Canadian]"},
                        {7, "British", "[Grandmaster playing British]"}};
  for (const Case& c : cases) {
    core.table->m_iDifficulty = c.level;
    view->presetName = [&c] { return c.preset; };
    const std::string caption = view->CaptionText();
    EXPECT_EQ(caption.rfind("Five Hundred v", 0), 0u) << caption;
    EXPECT_EQ(caption.substr(caption.size() - c.tail.size()), c.tail) << caption;
  }
  // A non-zero tutorial step adds a tag, and shutting down replaces the whole caption.
  core.engine->m_iTutorialStep = 2;
  EXPECT_NE(view->CaptionText().find("[Tutorial]"), std::string::npos);
  core.engine->m_flgShuttingDown = true;
  EXPECT_EQ(view->CaptionText(), "Shutting down Five Hundred");
}

TEST_F(WindowState, LoweringTheKittyCardsPromptsTheLead) {
  core.engine->m_GameState = GameState::NewTrick;
  core.hand->SetPassSelections(0, core.hand->GetCard(0, 2));
  core.table->m_flgLowerCardsPending = true;
  view->SetAnimationTimer("LowerCards");
  EXPECT_EQ(view->TimerTag(), "LowerCards");
  // The LowerCards action empties South's pass selection, clears the pending flag, prompts the
  // lead and leaves no timer behind.
  view->RunDeferredAction();
  EXPECT_EQ(core.hand->GetPassSelectCount(), 0);
  EXPECT_FALSE(core.table->m_flgLowerCardsPending);
  EXPECT_EQ(view->GetStatbarText(), "Select the card you wish to lead for this trick...");
  EXPECT_TRUE(view->TimerTag().empty());
}

TEST_F(WindowState, SmilesFadeWhenTheirTimeIsUp) {
  core.engine->m_flgHappy[2] = true;
  view->RefreshView();
  EXPECT_EQ(view->TimerTag(), "Smiling");
  view->RunDeferredAction();
  EXPECT_FALSE(core.engine->m_flgHappy[2]);
}

TEST_F(WindowState, CombinedBidsWaitForTheirTimer) {
  view->SetAnimationTimer("CombineBids");
  EXPECT_TRUE(view->Settings().combineBidsTimerRunning);
  view->RunDeferredAction();
  EXPECT_FALSE(view->Settings().combineBidsTimerRunning);
  // An unknown tag starts no timer.
  view->SetAnimationTimer("Nonsense");
  EXPECT_TRUE(view->TimerTag().empty());
}

TEST_F(WindowState, SlowRepaintsGiveUpShadowsThenAnimations) {
  view->Win32().m_flgDrawShadows = true;
  view->PaintTimeTotal = 0;
  view->PaintTimeCount = 0;
  // 24 slow repaints are not enough to judge; the 25th is.
  view->PaintTimeTotal = 24 * 500.0;
  view->PaintTimeCount = 24;
  view->PaintForm();
  EXPECT_FALSE(view->Win32().m_flgDrawShadows);
  EXPECT_FALSE(view->Settings().m_flgDimInvalid);
  EXPECT_EQ(view->PaintTimeCount, 0);
  // A second slow batch, with shadows already off, gives up animation by zeroing the engine's
  // delay.
  view->PaintTimeTotal = 24 * 500.0;
  view->PaintTimeCount = 24;
  view->PaintForm();
  EXPECT_EQ(core.engine->m_sngDelaySecs, 0.0f);
}

}  // namespace
}  // namespace fh
