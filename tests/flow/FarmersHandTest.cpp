// A Farmer's hand after the deal: South is asked, a computer's hand is shown
// until a click, and either way the hand is dealt again.
#include <gtest/gtest.h>

#include <string>

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Trickcard.h"
#include "support/CoreFixture.h"

namespace fh::test {
namespace {

using FarmersHandTest = HandsFixture;

// Every seat first gets the same ten high cards, and then South (seat 0) alone is given low cards.
// That makes South's hand the one the question names.
TEST_F(FarmersHandTest, HumanIsAskedBeforeAFarmersHandIsRedealt) {
  Trump(kNone);
  for (int seat = 0; seat < 4; ++seat) Give(seat, "AS,KS,QS,JS,AH,KH,QH,JH,AD,KD");
  Give(0, "4D,5D,6C,7C,8H,9H,TH,4S,5S,TS");

  // The host answers No to the one message, so the redeal flag stays down. The second call,
  // answered Yes, raises it, so the flag follows the answer alone.
  host.messageAnswers = {kAnswerNo};
  core.engine->CheckForRedealHands();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "You have been dealt a Farmer's hand, are you sure you want to re-deal?");
  EXPECT_FALSE(core.engine->m_flgRedealHand);

  host.messageAnswers = {kAnswerYes};
  core.engine->CheckForRedealHands();
  EXPECT_TRUE(core.engine->m_flgRedealHand);
}

TEST_F(FarmersHandTest, ComputersFarmersHandShowsAllCardsAndWaitsForAClick) {
  Trump(kNone);
  for (int seat = 0; seat < 4; ++seat) Give(seat, "AS,KS,QS,JS,AH,KH,QH,JH,AD,KD");
  // Here seat 3 holds the low hand. No message is asked; instead every hand is shown while the
  // flow waits, and a prompt names the player.
  Give(3, "4D,5D,6C,7C,8H,9H,TH,4S,5S,TS");
  core.player->SetName(3, "Bettina");
  bool cardsShown = false;
  // Each pump records whether all cards are shown and then clears m_flgNotSelected, which ends the
  // wait as a click would. The view flag is already off again once CheckForRedealHands returns.
  host.onPump = [&] {
    cardsShown = core.hand->m_flgViewCards;
    core.table->m_flgNotSelected = false;
  };
  core.engine->CheckForRedealHands();
  EXPECT_TRUE(cardsShown);
  EXPECT_FALSE(core.hand->m_flgViewCards);
  EXPECT_TRUE(core.engine->m_flgRedealHand);
  EXPECT_TRUE(host.messages.empty());
  ASSERT_FALSE(host.Prompts().empty());
  EXPECT_EQ(host.Prompts().back(), "Bettina has a Farmer's hand, click to redeal...");
}

}  // namespace
}  // namespace fh::test
