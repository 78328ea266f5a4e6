// The engine's key handler and the confirmations of the practice commands.
#include <gtest/gtest.h>

#include "FlowHarness.h"

namespace fh::test {
namespace {

// Waiting puts the table into the state of waiting for the human, so each check can tell whether a
// key made a selection.
class CommandsTest : public FlowTest {
 protected:
  void Waiting() {
    table().m_iSelected = kSelectNone;
    table().m_flgNotSelected = true;
  }
};

// During the discard, Enter confirms. During the auction it only ends the wait and leaves no
// selection.
TEST_F(CommandsTest, EnterConfirmsTheDiscardOrEndsTheRedealPrompt) {
  engine().m_GameState = GameState::NewPass;
  Waiting();
  engine().KeyUp(kKeyEnter, 0);
  EXPECT_EQ(table().m_iSelected, kSelectConfirm);
  EXPECT_FALSE(table().m_flgNotSelected);

  engine().m_GameState = GameState::NewHand;
  Waiting();
  engine().KeyUp(kKeyEnter, 0);
  EXPECT_EQ(table().m_iSelected, kSelectNone);
  EXPECT_FALSE(table().m_flgNotSelected);

  // A paused table takes no Enter.
  table().m_flgPaused = true;
  Waiting();
  engine().KeyUp(kKeyEnter, 0);
  EXPECT_TRUE(table().m_flgNotSelected);
}

// Right, Right, Left moves the highlight from 0 to 2 and back to 1, and Up then plays index 1.
// With the highest card on the left, Right moves the highlight from 1 down to 0.
TEST_F(CommandsTest, ArrowsMoveTheHighlightAndUpPlaysIt) {
  Deal(3);
  engine().m_GameState = GameState::NewTrick;
  Waiting();
  engine().KeyUp(kKeyUp, 0);  // no highlight yet: Up moves it like Right
  EXPECT_EQ(hand().m_iHighLight, 0);
  EXPECT_TRUE(table().m_flgNotSelected);
  engine().KeyUp(kKeyRight, 0);
  engine().KeyUp(kKeyRight, 0);
  engine().KeyUp(kKeyLeft, 0);
  EXPECT_EQ(hand().m_iHighLight, 1);
  engine().KeyUp(kKeyUp, 0);
  EXPECT_EQ(table().m_iSelected, 1);
  EXPECT_FALSE(table().m_flgNotSelected);

  // Highest card on the left: the arrows go the other way.
  sc().m_flgSortHigh = true;
  engine().KeyUp(kKeyRight, 0);
  EXPECT_EQ(hand().m_iHighLight, 0);
}

// With the bid grid shown, Equals asks the host for typed text, and "7 spades" becomes bid 140.
// Space leaves South still waiting.
TEST_F(CommandsTest, KeysWhileBiddingOpenTheTypedBidEntry) {
  Deal(3);
  engine().m_GameState = GameState::NewHand;
  table().m_flgBidGridShown = true;
  Waiting();
  host.inputAnswers = {"7 spades"};
  engine().KeyUp(kKeyEquals, 0);
  EXPECT_EQ(table().m_iSelected, 140);

  Waiting();
  engine().KeyUp(kKeySpace, 0);
  EXPECT_TRUE(table().m_flgNotSelected);
}

// ConfirmComputerActs returns true when the computer may not act. Disabled practice refuses even
// with a Yes queued. Allowed practice without confirmation asks nothing. With confirmation, the
// wording depends on the state and No refuses.
TEST_F(CommandsTest, TheCoachActsForSouthOnlyAsPracticeAllows) {
  struct Case {
    bool allow, confirm;
    GameState state;
    int answer;
    bool refused;
    const char* message;
  } cases[] = {
      {false, false, GameState::NewTrick, kAnswerYes, true,
       "Practice Options are currently disabled. You can enable Practice Options in the Practice Menu."},
      {true, false, GameState::NewTrick, kAnswerNo, false, ""},
      {true, true, GameState::NewHand, kAnswerYes, false, "Are you sure you want to have the computer bid for you?"},
      {true, true, GameState::NewPass, kAnswerNo, true, "Are you sure you want to have the computer pass for you?"},
      {true, true, GameState::NewTrick, kAnswerNo, true, "Are you sure you want to have the computer play for you?"},
  };
  for (const Case& c : cases) {
    host.messages.clear();
    host.messageAnswers = {c.answer};
    engine().flgAllowPractice = c.allow;
    engine().flgConfirmPractice = c.confirm;
    engine().m_GameState = c.state;
    EXPECT_EQ(engine().ConfirmComputerActs(), c.refused) << c.state;
    // An empty message means no message may be shown.
    if (*c.message) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0], c.message);
    } else {
      EXPECT_TRUE(host.messages.empty());
    }
  }
}

// The first RedealHand uses up the queued No and is refused. The second, with no answer queued,
// goes through. ReplayHand also stops a playout. Turning playout off also clears the game-long
// playout.
TEST_F(CommandsTest, PracticeCommandsRaiseTheirFlagsOnlyWhereTheyApply) {
  engine().m_GameState = GameState::NewHand;
  EXPECT_FALSE(engine().ReplayHand());  // only during the exchange or the play
  EXPECT_FALSE(engine().m_flgReplayHand);

  engine().flgConfirmPractice = true;
  host.messageAnswers = {kAnswerNo};
  EXPECT_FALSE(engine().RedealHand());
  EXPECT_FALSE(engine().m_flgRedealHand);
  EXPECT_TRUE(engine().RedealHand());
  EXPECT_TRUE(engine().m_flgRedealHand);

  engine().flgConfirmPractice = false;
  engine().m_GameState = GameState::NewTrick;
  engine().m_flgPlayout = true;
  EXPECT_TRUE(engine().ReplayHand());
  EXPECT_TRUE(engine().m_flgReplayHand);
  EXPECT_FALSE(engine().m_flgPlayout);

  EXPECT_TRUE(engine().ToggleComputerPlayout());
  EXPECT_TRUE(engine().m_flgPlayout);
  EXPECT_EQ(table().GetStatbarText(), "The computer is playing out the hand...");
  engine().m_flgPlayoutGame = true;
  EXPECT_TRUE(engine().ToggleComputerPlayout());
  EXPECT_FALSE(engine().m_flgPlayout);
  EXPECT_FALSE(engine().m_flgPlayoutGame);
  EXPECT_EQ(table().GetStatbarText(), "Computer playout cancelled...");

  engine().flgAllowPractice = false;
  EXPECT_FALSE(engine().RebidHand());
  EXPECT_FALSE(engine().m_flgRebidHand);
}

}  // namespace
}  // namespace fh::test
