// The coach: its sentence for South's bid, discards and play on fixed
// positions, acting on its advice, and the commands that ask for it.
#include <gtest/gtest.h>

#include "ai/AIFixture.h"
#include "flow/Champion.h"
#include "flow/Coach.h"
#include "platform/core/Host.h"

namespace fh::test {
namespace {

// The Champion thinks little in the tests, to keep them quick.
constexpr int kQuickEffort = 10;

class Coach : public AIFixture {
 protected:
  Coach() {
    players().SetDealer(3);  // South calls first and leads
    // The fifth string is the kitty: in the discard test South ends up discarding a card from it.
    // The other four are the hands of seats 0 to 3, so South holds three spades from the ace down
    // plus both black jacks.
    Deal("JS,JC,AS,KS,QS,9S,AH,KH,4D,6C", "5H,6H,7H,8H,9H,TH,QH,5C,7C,9C", "4H,4C,8C,TC,JC,QC,KC,AC,5S,6S",
         "5D,6D,7D,8D,9D,TD,JD,QD,KD,AD", "7S,8S,LJ");
    // PlayHint gives advice only while the turn indicator is on South. Moving it to seat 1
    // silences the coach, as QuietWhenSouthIsNotToActOrPracticeIsOff shows.
    core.table->ShowTurnIndicator(0);
  }
  // Puts the table back at the start of an auction: no trump suit and an empty bid history. Each
  // bid case calls it so that bids from an earlier case cannot end the auction.
  void Bidding() {
    core.engine->m_GameState = GameState::NewHand;
    tc().SetTrumpsuit(kNone);
    tc().ResetBidHistory();
  }
  // Reads the sentence that PlayHint leaves in the shared state.
  std::string Hint() { return shared().m_strHintText; }
};

// Bid 140 stands for 7 Spades, the same value the typed "7 spades" gives in CommandsTest. With the
// American setting the weak hand is called Nullo, but the bid code stays kBidMisere. Open Misere
// is suggested only in cases where it is allowed.
TEST_F(Coach, SuggestsABid) {
  struct Case {
    const char* hand;
    bool american;
    bool openMisere;
    const char* sentence;
    int bid;
  };
  const Case cases[] = {
      {"JS,JC,AS,KS,QS,9S,AH,KH,4D,6C", false, true, "Hugo suggest you bid 7 tricks in Spades.", 140},
      {"4D,9D,TD,4H,9H,QH,5C,TC,5S,QS", false, true, "Hugo suggest you pass.", kBidPass},
      {"4D,5D,7D,4H,9H,6H,5C,TC,5S,7S", false, false, "Hugo suggest you bid Misere!", kBidMisere},
      {"4D,5D,7D,4H,9H,6H,5C,TC,5S,7S", true, false, "Hugo suggest you bid Nullo!", kBidMisere},
      {"4D,5D,6D,4H,5H,6H,5C,6C,5S,6S", false, true, "Hugo suggest you bid Open Misere!", kBidOpenMisere},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Bidding();
    sc().SetAmerican(c.american);
    sc().SetOpenMisereOK(c.openMisere);
    GiveHand(0, c.hand);
    // false means advise only. With true, PlayHint also makes the choice for South, as
    // ActingOnTheAdviceMakesSouthsChoice shows.
    PlayHint(core, false);
    EXPECT_EQ(Hint(), c.sentence);
    EXPECT_TRUE(shared().m_flgHinting);
    EXPECT_EQ(shared().m_iBidHint, c.bid);
    EXPECT_EQ(core.engine->m_iHintBidToSave, c.bid);
    // The help timer is set 5000 ticks past the host's current tick count.
    EXPECT_EQ(core.table->m_fltHelpTimer, host.TickCount() + 5000.0);
  }
}

// The sentence names the personality seated at South, not a fixed coach. rfind with position 0
// returns 0 only when the text starts with the prefix.
TEST_F(Coach, NamesTheCoachPersonality) {
  Bidding();
  Seat(0, "Jingles");
  GiveHand(0, "4D,9D,TD,4H,9H,QH,5C,TC,5S,QS");
  PlayHint(core, false);
  EXPECT_EQ(Hint().rfind("Jingles suggest you ", 0), 0u) << Hint();
}

// An auction ends in two ways, after four passes or with m_flgDoneBidding set. In both cases no
// sentence is written and the hinting flag stays clear.
TEST_F(Coach, NoBidAdviceOnceTheAuctionIsOver) {
  Bidding();
  for (int seat = 0; seat < 4; ++seat) tc().AddBidToHistory(seat, kBidPass);
  PlayHint(core, false);
  EXPECT_EQ(Hint(), "");
  EXPECT_FALSE(shared().m_flgHinting);

  Bidding();
  core.engine->m_flgDoneBidding = true;
  PlayHint(core, false);
  EXPECT_EQ(Hint(), "");
}

// South, having won the contract, holds the kitty 5D,7H,8C with spades as trump. The three lowest
// non-trump cards are suggested, listed in the order 4D,5D,6C, both in the sentence and in
// m_strHintCards.
TEST_F(Coach, SuggestsTheDiscards) {
  core.engine->m_GameState = GameState::NewPass;
  Deal("JS,JC,AS,KS,QS,9S,AH,KH,4D,6C", "", "", "", "5D,7H,8C");
  Contract(0, 140);
  PlayHint(core, false);
  EXPECT_EQ(Hint(),
            "Hugo suggest discarding your 4D, since it is the lowest, non-trump card; 5D, since it is the lowest, "
            "non-trump card; and 6C, since it is the lowest, non-trump card.");
  EXPECT_EQ(shared().m_strHintCards, "4D,5D,6C");
  // The discards are raised in the hand and the kitty.
  EXPECT_EQ(hand().GetPassSelectionString(), "4D,5D,6C");
  EXPECT_TRUE(NothingHidden());
}

// The trick is laid from West onward. In the second case clubs are led, so South must follow with
// 6C. The third case gives a single card with no trick, and the sentence says "lead" instead of
// "play".
TEST_F(Coach, SuggestsAPlay) {
  struct Case {
    const char* south;
    std::initializer_list<const char*> trick;  // from West
    const char* sentence;
  };
  const Case cases[] = {
      {"JS,JC,AS,KS,QS,9S,AH,KH,4D,6C", {}, "Hugo suggests you lead the 9S trump card, to draw out a bower."},
      {"4D,6C,AH", {"5C", "4C", "5D"}, "Hugo suggests you play the 6C, following suit as required."},
      // A reason written for a play reads as a lead when South leads.
      {"4D", {}, "Hugo suggests you lead the 4D, since it is the only card you can lead."},
  };
  core.engine->m_GameState = GameState::NewTrick;
  Contract(0, 140);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    // The trick is cleared on each pass, so a card laid in one case cannot leave a trick standing
    // in the next.
    pf().ClearTrick();
    GiveHand(0, c.south);
    if (c.trick.size() > 0) Lay(1, c.trick);
    PlayHint(core, false);
    EXPECT_EQ(Hint(), c.sentence);
    // m_strHintCards holds exactly one card for a play, and it must parse to a real card.
    const int suggested = CardFromText(shared().m_strHintCards);
    ASSERT_NE(suggested, kNoCard);
    // The card pops up in South's hand.
    EXPECT_EQ(hand().GetCardPopup(), hand().Card2Index(0, suggested));
  }
}

// With the Champion coaching, the sentence gives a count of deals. Only the prefix and the closing
// phrase are checked, because the count depends on the Champion's search at the low effort set
// here.
TEST_F(Coach, TheChampionExplainsByTheDeals) {
  core.engine->m_GameState = GameState::NewTrick;
  Contract(0, 140);
  core.engine->TheChampion().SetEffort(kQuickEffort);
  core.engine->TheChampion().SetCoach(true);
  PlayHint(core, false);
  EXPECT_EQ(Hint().rfind("Champion suggests you lead the ", 0), 0u) << Hint();
  EXPECT_NE(Hint().find(" deals it makes the contract."), std::string::npos) << Hint();
  const int suggested = CardFromText(shared().m_strHintCards);
  ASSERT_NE(suggested, kNoCard);
  EXPECT_EQ(hand().GetCardPopup(), hand().Card2Index(0, suggested));
}

// With acting on, PlayHint writes the choice into m_iSelected, clears the waiting flag and drops
// the hinting flag. The bid is whatever ChooseBid picks for South. The discard is confirmed with
// kSelectConfirm. The play selects index 5, the 9S that SuggestsAPlay leads.
TEST_F(Coach, ActingOnTheAdviceMakesSouthsChoice) {
  struct Case {
    GameState state;
    int expected;  // the selection the flow receives
  };
  Bidding();
  const int bid = ai().ChooseBid(0);
  const Case cases[] = {{GameState::NewHand, bid}, {GameState::NewPass, kSelectConfirm}, {GameState::NewTrick, 5 /* 9S */}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    core.engine->m_GameState = c.state;
    // Discards and play need a contract. The auction case must not have one.
    if (c.state != GameState::NewHand) Contract(0, 140);
    // Both values are reset so the check sees only what PlayHint wrote.
    core.table->m_iSelected = kSelectNone;
    core.table->m_flgNotSelected = true;
    PlayHint(core, true);
    EXPECT_EQ(core.table->m_iSelected, c.expected);
    EXPECT_FALSE(core.table->m_flgNotSelected);
    EXPECT_FALSE(shared().m_flgHinting);
  }
}

// The sentinel "earlier" shows the hint text is left alone, both when West is to act and when
// practice options are off.
TEST_F(Coach, QuietWhenSouthIsNotToActOrPracticeIsOff) {
  Bidding();
  shared().m_strHintText = "earlier";
  core.table->ShowTurnIndicator(1);
  PlayHint(core, true);
  EXPECT_EQ(Hint(), "earlier");
  EXPECT_EQ(core.table->m_iSelected, kSelectNone);

  core.table->ShowTurnIndicator(0);
  core.engine->flgAllowPractice = false;
  PlayHint(core, false);
  EXPECT_EQ(Hint(), "earlier");
}

// South holds a hand the coach passes with, so every hint in these tests reads "Hugo suggest you
// pass."
class CoachCommands : public Coach {
 protected:
  CoachCommands() {
    Bidding();
    GiveHand(0, "4D,9D,TD,4H,9H,QH,5C,TC,5S,QS");
  }
};

TEST_F(CoachCommands, HintIsAPracticeOption) {
  core.engine->flgAllowPractice = false;
  EXPECT_FALSE(ShowHint(core));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0],
            "Practice Options are currently disabled. You can enable Practice Options in the Practice Menu.");
  EXPECT_EQ(Hint(), "");
}

// A No answer returns false with no hint. A Yes answer gives the hint and also clears the status
// prompt.
TEST_F(CoachCommands, HintAsksFirstWhenPracticeIsConfirmed) {
  core.engine->flgConfirmPractice = true;
  host.messageAnswers = {kAnswerNo};
  EXPECT_FALSE(ShowHint(core));
  EXPECT_EQ(Hint(), "");

  core.table->SetStatusPrompt("Choose your bid");
  host.messageAnswers = {kAnswerYes};
  EXPECT_TRUE(ShowHint(core));
  EXPECT_EQ(host.messages.back(), "Are you sure you want a hint?");
  EXPECT_EQ(Hint(), "Hugo suggest you pass.");
  EXPECT_EQ(core.table->GetStatusPrompt(), "");

  // With automatic hints on, nobody is asked.
  core.table->m_flgAutoHintMode = true;
  // No new message may appear while automatic hints are on.
  const size_t asked = host.messages.size();
  EXPECT_TRUE(ShowHint(core));
  EXPECT_EQ(host.messages.size(), asked);
}

// Turning automatic hints on asks first and then hints at once. Turning them off returns true
// without a question.
TEST_F(CoachCommands, AutoHintGivesAHintAtOnce) {
  core.engine->flgConfirmPractice = true;
  host.messageAnswers = {kAnswerNo};
  EXPECT_FALSE(ToggleAutoHint(core));
  EXPECT_FALSE(core.table->m_flgAutoHintMode);

  host.messageAnswers = {kAnswerYes};
  EXPECT_TRUE(ToggleAutoHint(core));
  EXPECT_EQ(host.messages.back(), "Are you sure you want to have the game autohint for you on every play?");
  EXPECT_TRUE(core.table->m_flgAutoHintMode);
  EXPECT_EQ(Hint(), "Hugo suggest you pass.");

  // Switching off asks nothing.
  const size_t asked = host.messages.size();
  EXPECT_TRUE(ToggleAutoHint(core));
  EXPECT_FALSE(core.table->m_flgAutoHintMode);
  EXPECT_EQ(host.messages.size(), asked);
}

// The question's wording follows the game state, here the auction. Refusing leaves South still
// waiting. Accepting selects the coach's pass.
TEST_F(CoachCommands, RecommendedActionAsksByState) {
  core.engine->flgConfirmPractice = true;
  core.table->m_flgNotSelected = true;
  host.messageAnswers = {kAnswerNo};
  EXPECT_FALSE(ActOnRecommendation(core));
  EXPECT_EQ(host.messages.back(), "Are you sure you want to have the computer bid for you?");
  EXPECT_TRUE(core.table->m_flgNotSelected);

  host.messageAnswers = {kAnswerYes};
  EXPECT_TRUE(ActOnRecommendation(core));
  EXPECT_EQ(core.table->m_iSelected, kBidPass);
  EXPECT_FALSE(core.table->m_flgNotSelected);
}

}  // namespace
}  // namespace fh::test
