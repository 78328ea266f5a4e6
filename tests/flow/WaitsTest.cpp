// The flow's waits and the prompt, on the headless host's virtual clock.
#include <gtest/gtest.h>

#include "flow/Engine.h"
#include "flow/Table.h"
#include "support/CoreFixture.h"

namespace fh::test {
namespace {

// Uses CoreFixture's host and core as they are; each test sets the flags it needs.
class WaitsTest : public CoreFixture {};

TEST_F(WaitsTest, PauseSleepsUntilStartPlusSecondsOrAMomentWhenLate) {
  clsEngine& engine = *core.engine;
  const long start = host.TickCount();
  engine.Pause(start, 0.5);
  // One pump advances the clock by 1 ms; the sleep makes up the rest.
  EXPECT_EQ(host.TickCount(), start + 500);

  // A start 2000 ms in the past means the pause is already due.
  const long late = host.TickCount() - 2000;
  const long before = host.TickCount();
  engine.Pause(late, 0.5);
  // A late pause costs its pump's 1 ms and one more 1 ms moment.
  EXPECT_EQ(host.TickCount(), before + 1 + 1);

  const long now = host.TickCount();
  engine.Pause(-1, 0.01);  // short pauses only yield
  EXPECT_EQ(host.TickCount(), now + 1 + 1);
}

TEST_F(WaitsTest, PauseReturnsAtOnceInGamePlayoutOrOnANewGame) {
  clsEngine& engine = *core.engine;
  for (bool* flag : {&engine.m_flgPlayoutGame, &engine.m_flgNewGame}) {
    *flag = true;
    const long start = host.TickCount();
    engine.Pause(start, 3.0);
    // With either flag set, a 3 s pause costs only its single pump.
    EXPECT_EQ(host.TickCount(), start + 1);
    *flag = false;
  }
}

// The wait sleeps in slices that follow the play delay and the window state.
TEST_F(WaitsTest, WaitForHumanSelectionSlicesByDelay) {
  struct Case {
    float delay;
    bool minimized;
    long slice;  // clock advance per round, the pump's own 1 ms included
  } cases[] = {{1.0f, false, 101}, {0.5f, false, 101}, {0.4f, false, 31}, {0.0f, false, 1}, {0.0f, true, 151}};
  for (const Case& c : cases) {
    core.engine->m_sngDelaySecs = c.delay;
    core.table->m_flgMinimized = c.minimized;
    int rounds = 0;
    long firstTick = -1, lastTick = -1;
    host.onPump = [&] {
      if (firstTick < 0) firstTick = host.TickCount();
      lastTick = host.TickCount();
      // The fourth pump marks a selection made, which ends the wait.
      if (++rounds == 4) core.table->m_flgNotSelected = false;
    };
    core.engine->WaitForHumanSelection();
    EXPECT_EQ(rounds, 4) << "delay " << c.delay;
    EXPECT_EQ(lastTick - firstTick, 3 * c.slice) << "delay " << c.delay << " minimized " << c.minimized;
  }
}

TEST_F(WaitsTest, WaitEndsOnEveryFlowFlag) {
  clsEngine& engine = *core.engine;
  for (bool* flag : {&engine.m_flgUndoPlay, &engine.m_flgPlayout, &engine.m_flgRebidHand, &engine.m_flgReplayHand,
                     &engine.m_flgRedealHand, &engine.m_flgNewGame}) {
    host.onPump = [flag] { *flag = true; };
    engine.WaitForHumanSelection();
    // The wait ends though nothing was selected.
    EXPECT_TRUE(core.table->m_flgNotSelected);
    *flag = false;
  }
}

TEST_F(WaitsTest, ConfirmAsksWithTheRightCaptionOrConcedesByItself) {
  clsEngine& engine = *core.engine;
  // The one queued No answers the first confirm. The second still returns true, and each showed a
  // message.
  host.messageAnswers = {kAnswerNo};
  EXPECT_FALSE(engine.Confirm("Are you sure you want to playout?"));
  EXPECT_TRUE(engine.Confirm("would you like to concede the rest of the tricks?"));
  ASSERT_EQ(host.messages.size(), 2u);

  // Concessions without confirmation answer Yes after a second, unasked.
  engine.m_flgConfirmConcede = false;
  const long start = host.TickCount();
  // The true argument together with the cleared flag skips the question. No message is added, yet
  // the call waits at least 1000 ms and reports on the status bar.
  EXPECT_TRUE(engine.Confirm("would you like to claim the rest?", true));
  EXPECT_EQ(host.messages.size(), 2u);
  EXPECT_GE(host.TickCount() - start, 1000);
  EXPECT_EQ(core.table->GetStatbarText(), "Auto-concede playout...");
}

TEST_F(WaitsTest, PromptOldRestoresThePreviousPromptOneLevel) {
  clsTable& table = *core.table;
  table.SetStatusPrompt("A");
  table.SetStatusPrompt("B");
  table.SetStatusPrompt("<old>");
  // Only one earlier prompt is kept, so a second "<old>" leaves "A".
  EXPECT_EQ(table.GetStatusPrompt(), "A");
  table.SetStatusPrompt("<old>");
  EXPECT_EQ(table.GetStatusPrompt(), "A");
  table.SetStatusPrompt("");
  EXPECT_EQ(table.GetStatusPrompt(), "");
}

TEST_F(WaitsTest, PromptsGoToTheStatusBarWhenTheBalloonIsOffAndNowhereWhileReplaying) {
  clsTable& table = *core.table;
  table.m_flgViewPrompt = false;
  table.SetStatusPrompt("Everyone passed.  Click Here to redeal...");
  // With the balloon off, the prompt goes to the status bar reworded, and no prompt is kept.
  EXPECT_EQ(table.GetStatbarText(), "Everyone passed.  click on the table to redeal...");
  EXPECT_EQ(table.GetStatusPrompt(), "");

  table.m_flgViewPrompt = true;
  core.engine->m_flgReplayToRound = true;
  // While replaying to a round, even a shown balloon takes no prompt.
  table.SetStatusPrompt("ignored");
  EXPECT_EQ(table.GetStatusPrompt(), "");
}

}  // namespace
}  // namespace fh::test
