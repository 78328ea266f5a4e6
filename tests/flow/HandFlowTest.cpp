// Whole hands with a scripted South: the phases in order, the refusals, and
// the practice commands raised in the middle of a hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>

#include "FlowHarness.h"
#include "platform/core/TextUtil.h"

namespace fh::test {
namespace {

// Fed to the script as South's bid, and also the size of the score change the hand must produce,
// whether the contract is made or set.
constexpr int kTenNoTrump = 520;

class HandFlowTest : public FlowTest {
 protected:
  HandFlowTest() {
    // South bids first (the deal moves from North to East) and wins the
    // auction at once with 10 No Trump.
    players().SetDealer(2);
    bids = {kTenNoTrump};
    // Concessions would let the computer finish the hand for South.
    engine().flgConcedeTricks = false;
  }

  // True only while the flow waits for South's card in a trick. Waits for a bid, the kitty or a
  // redeal click give false.
  bool SouthPlaying() const { return core.engine->m_GameState == GameState::NewTrick && core.table->m_flgNotSelected; }
  int Round() { return pf().GetRound(); }
};

// The hook records each new state the flow waits in, in order. It answers nothing, so the script
// plays the whole hand.
TEST_F(HandFlowTest, AHandRunsFromTheDealThroughBiddingExchangeAndPlayToTheScore) {
  std::vector<GameState> states;
  hook = [&] {
    if (states.empty() || states.back() != engine().m_GameState) states.push_back(engine().m_GameState);
    return false;
  };
  engine().NewHand();

  ASSERT_FALSE(stuck);
  EXPECT_EQ(states, (std::vector<GameState>{GameState::NewHand, GameState::NewPass, GameState::NewTrick}));
  EXPECT_EQ(players().GetDealer(), 3);
  EXPECT_EQ(bidTurns, 1);
  EXPECT_EQ(tc().GetBidHistory(), "10NT,");
  EXPECT_EQ(tc().GetMaker(), 0);
  EXPECT_EQ(tc().m_iTrumpsuit, kNoTrump);
  // Three kitty cards chosen and the choice confirmed.
  EXPECT_EQ(passTurns, 4);
  // The pattern accepts exactly three two-character cards, one for each kitty discard.
  EXPECT_TRUE(std::regex_match(engine().m_strPassedCards2, std::regex("South discarded \\w\\w,\\w\\w,\\w\\w\\.")))
      << engine().m_strPassedCards2;
  // Ten turns means South was asked for every one of its ten cards.
  EXPECT_EQ(playTurns, 10);
  EXPECT_EQ(tc().GetAllTaken(), 10);
  // abs accepts a made or a set contract, since either moves the score by the bid.
  EXPECT_EQ(std::abs(sc().GetScore(kSideNorthSouth)), kTenNoTrump);
  EXPECT_EQ(host.Store().GetSetting("Statistics", "Tester-Hands"), "1");
  // The hand is over: nobody holds cards.
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(hand().CountCards(seat), 0);
}

// Bid 50 is refused with a message and South is asked again. At South's first card turn with an
// illegal card in hand, the hook offers that card once; it then reads the status bar at the next
// wait.
TEST_F(HandFlowTest, ARefusedBidAndARefusedCardAskSouthAgain) {
  bids = {50, kTenNoTrump};  // 50 is not a bid of the schedule
  bool refused = false;
  std::string refusal;
  hook = [&] {
    if (!SouthPlaying()) return false;
    // The wait that follows the refused card carries the refusal text on the status bar.
    if (refused && refusal.empty()) refusal = table().GetStatbarText();
    if (refused) return false;
    // Slots 0 to 16 are scanned as in FirstLegalSlot, but here the first card that may not be
    // played now is picked.
    for (int slot = 0; slot < 17; ++slot) {
      if (hand().GetCard(0, slot) != kNoCard && !pf().IsValidPlay(slot, 0)) {
        refused = true;
        Select(slot);
        return true;
      }
    }
    return false;
  };
  engine().NewHand();

  ASSERT_FALSE(stuck);
  EXPECT_EQ(bidTurns, 2);
  EXPECT_NE(std::find(host.messages.begin(), host.messages.end(),
                      "Sorry, you must choose a bid higher than the current high bid"),
            host.messages.end());
  // This fails if South never held an illegal card at any of its turns.
  ASSERT_TRUE(refused) << "South always held only legal cards";
  EXPECT_EQ(refusal.rfind("Sorry, you must follow suit", 0), 0u) << refusal;
  EXPECT_NE(std::find(host.Sounds().begin(), host.Sounds().end(), 9), host.Sounds().end());
  EXPECT_EQ(playTurns, 10);
}

// Taking back at South's first card returns to the auction. The same dealt cards reach the bid
// grid again with an empty history, and the kitty exchange runs twice: 8 pass turns, 4 each time.
TEST_F(HandFlowTest, TakeBackInTheFirstTrickRestartsTheAuctionWithTheDealtCards) {
  bids = {kTenNoTrump, kTenNoTrump};
  std::vector<std::string> handAtBid, historyAtBid;
  bool tookBack = false;
  hook = [&] {
    if (engine().m_GameState == GameState::NewHand && table().m_flgBidGridShown) {
      handAtBid.push_back(hand().GetCardsString(0));
      historyAtBid.push_back(tc().GetBidHistory());
    }
    if (SouthPlaying() && !tookBack) {
      tookBack = true;
      // Returning true keeps the script from also picking a card at this wait.
      EXPECT_TRUE(engine().TakeBack());
      return true;
    }
    return false;
  };
  engine().NewHand();

  ASSERT_FALSE(stuck);
  ASSERT_EQ(bidTurns, 2);
  EXPECT_EQ(handAtBid[0], handAtBid[1]);
  EXPECT_EQ(historyAtBid[1], "");
  EXPECT_EQ(passTurns, 8);
  EXPECT_EQ(playTurns, 10);
  EXPECT_EQ(tc().GetAllTaken(), 10);
}

// At round 3 South holds 8 cards. Taking back returns to round 2 with 9 cards, so round 2 is
// played twice.
TEST_F(HandFlowTest, TakeBackLaterReopensThePreviousTrick) {
  bool tookBack = false;
  int cardsBefore = -1, roundAfter = -1, cardsAfter = -1;
  hook = [&] {
    if (!SouthPlaying()) return false;
    if (tookBack && roundAfter < 0) {
      roundAfter = Round();
      cardsAfter = hand().CountCards(0);
    }
    if (Round() == 3 && !tookBack) {
      tookBack = true;
      cardsBefore = hand().CountCards(0);
      EXPECT_TRUE(engine().TakeBack());
      return true;
    }
    return false;
  };
  engine().NewHand();

  ASSERT_FALSE(stuck);
  EXPECT_EQ(cardsBefore, 8);
  EXPECT_EQ(roundAfter, 2);
  EXPECT_EQ(cardsAfter, 9);
  // Rounds 1 and 2, round 2 again, then rounds 3 to 10.
  EXPECT_EQ(playTurns, 11);
  EXPECT_EQ(tc().GetAllTaken(), 10);
}

// Redealing in round 2 brings a new hand to the bid grid with the dealer still 3. The turns count
// the one card South played in round 1 plus the ten of the new hand.
TEST_F(HandFlowTest, RedealDuringThePlayDealsNewCardsWithTheSameDealer) {
  bids = {kTenNoTrump, kTenNoTrump};
  std::vector<std::string> dealt;
  bool redealt = false;
  hook = [&] {
    if (engine().m_GameState == GameState::NewHand && table().m_flgBidGridShown) dealt.push_back(hand().GetCardsString(0));
    if (SouthPlaying() && Round() == 2 && !redealt) {
      redealt = true;
      EXPECT_TRUE(engine().RedealHand());
      return true;
    }
    return false;
  };
  engine().NewHand();

  ASSERT_FALSE(stuck);
  ASSERT_EQ(dealt.size(), 2u);
  EXPECT_NE(dealt[0], dealt[1]);
  EXPECT_EQ(players().GetDealer(), 3);
  EXPECT_EQ(playTurns, 10 + 1);
}

TEST_F(HandFlowTest, RebidDuringTheKittyExchangeRestartsTheAuction) {
  bids = {kTenNoTrump, kTenNoTrump};
  std::vector<std::string> dealt;
  bool rebid = false;
  hook = [&] {
    if (engine().m_GameState == GameState::NewHand && table().m_flgBidGridShown) dealt.push_back(hand().GetCardsString(0));
    // Waiting for a non-empty pass selection makes the rebid fall in the middle of the exchange,
    // after a kitty card was chosen.
    if (engine().m_GameState == GameState::NewPass && !rebid && !hand().GetPassSelectionString().empty()) {
      rebid = true;
      EXPECT_TRUE(engine().RebidHand());
      return true;
    }
    return false;
  };
  engine().NewHand();

  ASSERT_FALSE(stuck);
  ASSERT_EQ(dealt.size(), 2u);
  // The auction restarts on the same cards, and the hand then runs to its end with South holding
  // none.
  EXPECT_EQ(dealt[0], dealt[1]);
  EXPECT_EQ(playTurns, 10);
  EXPECT_EQ(hand().CountCards(0), 0);
}

// Replaying at round 4 restarts the play after the same exchange. South's hand matches the first
// lead, and no bid or kitty turn is added; the turns are 3 before the replay plus 10.
TEST_F(HandFlowTest, ReplayDuringThePlayRestartsItAfterTheSameExchange) {
  std::string handAtFirstLead, handAtReplay, exchange;
  bool replayed = false;
  int passTurnsAtReplay = -1;
  hook = [&] {
    if (!SouthPlaying()) return false;
    if (Round() == 1 && handAtFirstLead.empty()) handAtFirstLead = hand().GetCardsString(0);
    if (replayed && handAtReplay.empty()) handAtReplay = hand().GetCardsString(0);
    if (Round() == 4 && !replayed) {
      replayed = true;
      passTurnsAtReplay = passTurns;
      exchange = engine().m_strPassedCards2;
      EXPECT_TRUE(engine().ReplayHand());
      return true;
    }
    return false;
  };
  engine().NewHand();

  ASSERT_FALSE(stuck);
  EXPECT_EQ(handAtReplay, handAtFirstLead);
  EXPECT_EQ(passTurns, passTurnsAtReplay);
  EXPECT_EQ(engine().m_strPassedCards2, exchange);
  EXPECT_EQ(bidTurns, 1);
  EXPECT_EQ(playTurns, 3 + 10);
}

TEST_F(HandFlowTest, ANewGameAskedForDuringATrickEndsTheGameWithoutItsEnd) {
  bool asked = false;
  hook = [&] {
    // Raising m_flgNewGame at round 2 abandons the first game without writing its end records.
    if (!asked && SouthPlaying() && Round() == 2) {
      asked = true;
      engine().m_flgNewGame = true;
      return true;
    }
    // This sets the very flag it tests, so it runs once, and the computer then plays the new game
    // to its end without asking South.
    if (asked && !engine().m_flgAutoPlayout) {
      // The new game has started: let the computer play it out.
      engine().m_flgAutoPlayout = engine().m_flgPlayout = engine().m_flgPlayoutGame = true;
      return true;
    }
    return false;
  };
  engine().NewGame();

  ASSERT_FALSE(stuck);
  EXPECT_TRUE(asked);
  EXPECT_EQ(engine().m_GameState, GameState::GameOver);
  // Only the second game came to an end.
  const long wins = ToLong(host.Store().GetSetting("Statistics", "Tester-Wins", "0"));
  const long losses = ToLong(host.Store().GetSetting("Statistics", "Tester-Losses", "0"));
  EXPECT_EQ(wins + losses, 1);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(HandFlowTest, ACardClickedAheadIsPlayedFromTheSecondTrickOn) {
  // Another seat leads each trick South did not win. That lets meanwhile act while a computer seat
  // is still to play in South's trick.
  bids.clear();  // South passes, so somebody else leads the first trick
  std::set<int> clickedAhead, asked;
  meanwhile = [&] {
    // This acts only once the trick has a card on it and South's place in the trick is still
    // empty.
    if (engine().m_GameState != GameState::NewTrick || pf().PlayedCards() == 0 || pf().GetCard(0) != kNoCard) return;
    const int round = Round();
    // Each round is clicked once at most, and after round 1 only one more round gets a click
    // ahead.
    if (clickedAhead.count(round) || (round > 1 && clickedAhead.size() > 1)) return;
    clickedAhead.insert(round);
    // m_iSelected is set without clearing m_flgNotSelected, so the choice lies ready for South's
    // coming wait.
    table().m_iSelected = FirstLegalSlot();
  };
  hook = [&] {
    if (SouthPlaying()) asked.insert(Round());
    return false;
  };
  engine().NewHand();

  ASSERT_FALSE(stuck);
  if (players().IsNotPlaying(0)) GTEST_SKIP() << "South sat out the hand";
  ASSERT_TRUE(clickedAhead.count(1)) << "South led the first trick";
  ASSERT_EQ(clickedAhead.size(), 2u) << "South led every trick";
  const int later = *clickedAhead.rbegin();
  // In round 1 South is still asked despite the click. In the later round the clicked card is
  // played with no wait.
  EXPECT_TRUE(asked.count(1)) << "a click before the first trick counts";
  EXPECT_FALSE(asked.count(later)) << "the click ahead in round " << later << " was not played";
}

// Last-card autoplay: how many of South's ten cards South chooses.
class AutoplayTest : public HandFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(AutoplayTest, SouthIsNotAskedForAForcedLastCard) {
  const int mode = GetParam();
  engine().m_flgAutoplayModeLast = mode;
  bool askedForOnlyCardOfSuit = false;
  // This flags any wait where South holds just one card of the suit led, a card that mode 2 must
  // play by itself.
  hook = [&] {
    if (SouthPlaying() && pf().m_iSuitLed >= 0 && hand().SuitCount(0, pf().m_iSuitLed) == 1)
      askedForOnlyCardOfSuit = true;
    return false;
  };
  engine().NewHand();

  ASSERT_FALSE(stuck);
  EXPECT_EQ(tc().GetAllTaken(), 10);
  // Mode 0 asks for all ten cards and mode 1 spares only the last. Mode 2 may spare more.
  if (mode == 0) {
    EXPECT_EQ(playTurns, 10);
  }
  if (mode == 1) {
    EXPECT_EQ(playTurns, 9);
  }
  if (mode == 2) {
    EXPECT_LE(playTurns, 9);
    EXPECT_FALSE(askedForOnlyCardOfSuit);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, AutoplayTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace fh::test
