// Card play on prepared hands: the joker's suit named by South in No Trump,
// and the offer to concede when one side holds all the remaining tricks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FlowHarness.h"

namespace fh::test {
namespace {

// Returns the card code as an int for a card text such as "4D", to keep the hand lists short.
int Card(const char* text) { return CardFromText(text); }

class CardPlayTest : public FlowTest {
 protected:
  // Gives each seat the cards listed (card texts) and makes South the maker
  // of `bid` with the trump of that bid, the dealer East.
  void Prepare(const std::vector<std::vector<const char*>>& hands, int bid) {
    // Clearing first leaves every slot past the listed cards empty, so seats may hold fewer than
    // ten cards.
    hand().ClearCards();
    for (int seat = 0; seat < 4; ++seat)
      for (size_t slot = 0; slot < hands[seat].size(); ++slot) hand().SetCard(seat, static_cast<int>(slot), Card(hands[seat][slot]));
    // Snapshots the prepared cards as the dealt hands, so code that restores from the dealt hands
    // sees these cards.
    hand().SaveDealtHands();
    // The dealer is seat 3. The not-playing flags are then recomputed for that deal.
    players().SetDealer(3);
    players().SetNotPlayingFlags();
    // All four bids are cleared and the history reset, so seat 0's bid added next is the only one
    // and makes South the maker.
    tc().SetAllBids(kBidNone, kBidNone, kBidNone, kBidNone);
    tc().ResetBidHistory();
    tc().AddBidToHistory(0, bid);
    tc().SetBid(0, bid);
    // The trump is derived from the bid value by SuitFromBidValue rather than set by hand.
    tc().SetTrumpsuit(tc().SuitFromBidValue(bid));
    engine().m_GameState = GameState::NewHand;
  }
};

TEST_F(CardPlayTest, SouthLeadingTheJokerInNoTrumpNamesItsSuitWithASecondCard) {
  // With declaring on, a led joker in No Trump waits in the JokerSuit state until a second card
  // names its suit.
  sc().SetDeclareJoker(true);
  Prepare({{"LJ", "AH", "4D"}, {"KH", "5C", "6S"}, {"QH", "7C", "8S"}, {"JH", "9C", "TS"}}, 120);
  pf().ClearHand();
  std::vector<GameState> statesSeen;
  // A huge timer keeps help text from replacing the status bar text checked below.
  table().m_fltHelpTimer = 1e18;  // no help text follows South's play
  int step = 0;
  // The hook acts only in NewTrick or JokerSuit. Step 0 leads the joker. Step 1 picks the joker
  // again, which is refused, so JokerSuit is seen twice. Step 2 picks 4D to name Diamonds.
  hook = [&] {
    if (engine().m_GameState != GameState::NewTrick && engine().m_GameState != GameState::JokerSuit) return false;
    statesSeen.push_back(engine().m_GameState);
    if (step == 0) Select(SlotOf(Card("LJ")));
    if (step == 1) Select(SlotOf(Card("LJ")));  // the joker cannot name a suit
    if (step == 2) Select(SlotOf(Card("4D")));
    ++step;
    return true;
  };
  // NewTrick plays one trick led by seat 0 and returns the seat that won it.
  const int winner = engine().NewTrick(0);

  ASSERT_FALSE(stuck);
  EXPECT_EQ(statesSeen, (std::vector<GameState>{GameState::NewTrick, GameState::JokerSuit, GameState::JokerSuit}));
  EXPECT_EQ(engine().m_GameState, GameState::NewTrick);
  // The joker led as a Diamond; nobody else holds one, so it wins.
  EXPECT_EQ(pf().GetHistory(1, 0), Card("LJ"));
  EXPECT_TRUE(pf().SuitLed(kDiamonds));
  EXPECT_EQ(tc().m_iJokerSuit, kDiamonds);
  EXPECT_EQ(table().GetStatbarText(), "Tester declares Diamonds as the Joker's suit.");
  EXPECT_EQ(winner, 0);
  // Three cards minus the played joker leaves 2. 4D only named the suit and stays in the hand.
  EXPECT_EQ(hand().CountCards(0), 2);
}

TEST_F(CardPlayTest, ATrickPastTheTenthIsReportedToThePlayer) {
  Prepare({{"4C"}, {"5C"}, {"7C"}, {"9C"}}, 140);
  pf().ClearHand();
  // Ten tricks are recorded first, so the trick NewTrick plays is the eleventh, which triggers the
  // message. Afterwards GetRound reports 12.
  for (int round = 1; round <= 10; ++round) pf().TrickTaken(0, 0);
  engine().NewTrick(0);

  ASSERT_FALSE(stuck);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0],
            "Hand has reached 11 rounds incorrectly.  If you get this error more than once, you should report it to "
            "the author.  Will attempt to continue play.");
  EXPECT_EQ(pf().GetRound(), 12);
}

TEST_F(CardPlayTest, TheTableShowsWhyAPlayIsRefusedAndRefusesEveryPlayDuringTheKittyExchange) {
  Prepare({{"AD", "4C"}, {"KH", "5C"}, {"QH", "7C"}, {"JH", "9C"}}, 140);
  pf().ClearHand();
  // Seat 3 has already led 9C, so clubs are led and South, holding 4C, may not play AD.
  pf().AddCard(3, Card("9C"));
  engine().m_GameState = GameState::NewTrick;
  // The third argument asks for the reason on the status bar. With false, the refusal leaves the
  // bar as it was.
  EXPECT_FALSE(table().IsValidPlay(SlotOf(Card("AD")), 0, true));
  EXPECT_EQ(table().GetStatbarText(), "Sorry, you must follow suit when possible.");
  EXPECT_TRUE(table().IsValidPlay(SlotOf(Card("4C")), 0, true));
  EXPECT_EQ(table().GetStatbarText(), "");
  table().SetStatbarText("unchanged");
  EXPECT_FALSE(table().IsValidPlay(SlotOf(Card("AD")), 0, false));
  EXPECT_EQ(table().GetStatbarText(), "unchanged");

  // During the kitty exchange even a legal club is refused, and nothing is written to the bar.
  engine().m_GameState = GameState::NewPass;
  EXPECT_FALSE(table().IsValidPlay(SlotOf(Card("4C")), 0, true));
  EXPECT_EQ(table().GetStatbarText(), "unchanged");
}

// South holds every trump that matters: after the first trick the rest is
// South's for certain.
class ConcessionTest : public CardPlayTest {
 protected:
  ConcessionTest() {
    // Offering concessions is on. Each test below decides whether a confirmation is asked.
    engine().flgConcedeTricks = true;
    Prepare({{"LJ", "JS", "JC", "AS", "KS", "QS", "TS", "9S", "8S", "7S"},
             {"AH", "KH", "QH", "JH", "TH", "9H", "8H", "7H", "6H", "5H"},
             {"AD", "KD", "QD", "JD", "TD", "9D", "8D", "7D", "6D", "5D"},
             {"AC", "KC", "QC", "TC", "9C", "8C", "7C", "6C", "5C", "4H"}},
            140);
  }
};

TEST_F(ConcessionTest, AGuaranteedClaimIsConcededByItselfWhenNoConfirmationIsAsked) {
  // With no confirmation, once the claim is certain after the first trick the computer plays the
  // rest out. meanwhile records whether the playout flag was ever raised, and the score window
  // clears it again.
  engine().m_flgConfirmConcede = false;
  // The computer plays the rest out; the score window ends that playout.
  bool playedOut = false;
  meanwhile = [&] { playedOut = playedOut || engine().m_flgPlayout; };
  engine().NewPlay();

  ASSERT_FALSE(stuck);
  EXPECT_EQ(playTurns, 1);
  EXPECT_TRUE(playedOut);
  EXPECT_FALSE(engine().m_flgPlayout);
  EXPECT_EQ(host.handScores.size(), 1u);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(tc().GetTaken(0), 10);
}

TEST_F(ConcessionTest, ADeclinedClaimIsNotOfferedAgainInTheHand) {
  engine().m_flgConfirmConcede = true;
  // Three No answers are queued, but only one question is asked: once declined, the claim is not
  // offered again, and all ten tricks are played as turns.
  host.messageAnswers = {kAnswerNo, kAnswerNo, kAnswerNo};
  engine().NewPlay();

  ASSERT_FALSE(stuck);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0],
            "Since you are guaranteed all the remaining tricks by leading high, would you like to claim the rest?");
  EXPECT_FALSE(engine().m_flgPlayout);
  EXPECT_EQ(playTurns, 10);
  EXPECT_EQ(tc().GetTaken(0), 10);
}

// South's misère fails in the first trick. The maker's partner, seat 2, sits out, one trick is
// counted, and North-South score -250.
TEST_F(CardPlayTest, AMisereMakerWhoTakesATrickConcedesTheHand) {
  Prepare({{"LJ", "4D", "5D", "6D", "7D", "5C", "6C", "7C", "5H", "6H"},
           {"AH", "KH", "QH", "JH", "TH", "9H", "8H", "7H", "AC", "KC"},
           {"AD", "KD", "QD", "JD", "TD", "9D", "8D", "QC", "JC", "TC"},
           {"AS", "KS", "QS", "JS", "TS", "9S", "8S", "7S", "6S", "5S"}},
          kBidMisere);
  engine().NewPlay();

  ASSERT_FALSE(stuck);
  EXPECT_EQ(playTurns, 1);
  EXPECT_TRUE(players().IsNotPlaying(2));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0],
            "Since Tester has taken a trick and cannot make their Misere contract, they concede the rest of the hand.");
  EXPECT_NE(std::find(host.Sounds().begin(), host.Sounds().end(), 13), host.Sounds().end());
  EXPECT_EQ(tc().GetTaken(0), 1);
  EXPECT_EQ(sc().GetScore(kSideNorthSouth), -250);
}

class KittyExchangeTest : public CardPlayTest {
 protected:
  KittyExchangeTest() {
    Prepare({{"4D", "5C", "AS", "KS", "QS", "JS", "TS", "9S", "8S", "7S"},
             {"AH", "KH", "QH", "JH", "TH", "9H", "8H", "7H", "5H", "4H"},
             {"QD", "JD", "TD", "9D", "8D", "7D", "6D", "5D", "JC", "TC"},
             {"AC", "KC", "QC", "9C", "8C", "7C", "6C", "6S", "5S", "LJ"}},
            140);
    // Each card goes to index CountCardsKitty, so each lands after the previous one: 6H, AD, KD.
    for (const char* card : {"6H", "AD", "KD"}) hand().SetKittyCard(static_cast<int>(hand().CountCardsKitty()), Card(card));
  }
};

TEST_F(KittyExchangeTest, TheKeptKittyCardsJoinTheHandAndTheExchangeIsRecorded) {
  // South discards two of its own cards plus the kitty's 6H and keeps AD and KD: 10 - 2 + 2 = 10.
  hand().SetCardsPassedBufferString(0, "4D,5C,6H");
  engine().ApplyKittyExchange();

  EXPECT_EQ(engine().m_strPassedCards2, "South discarded 4D,5C,6H.");
  EXPECT_EQ(hand().CountCards(0), 10);
  EXPECT_FALSE(hand().HasCardValue(0, Card("4D")));
  EXPECT_TRUE(hand().HasCardValue(0, Card("AD")));
  EXPECT_TRUE(hand().HasCardValue(0, Card("KD")));
  EXPECT_FALSE(hand().HasCardValue(0, Card("6H")));
  // The cards just taken show raised.
  EXPECT_EQ(hand().GetPassSelectionString(), "AD,KD");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(KittyExchangeTest, AnExchangeThatWouldNotLeaveTenCardsIsRefused) {
  // Discarding only 4D leaves 9 cards, and taking all three kitty cards would give 12, so the
  // exchange is refused after 4D is gone.
  hand().SetCardsPassedBufferString(0, "4D");
  engine().ApplyKittyExchange();

  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].rfind("Tester unable to distribute 6H,AD,KD since they already have 9 cards (", 0), 0u)
      << host.messages[0];
  EXPECT_EQ(hand().CountCards(0), 9);
  EXPECT_FALSE(hand().HasCardValue(0, Card("AD")));
}

}  // namespace
}  // namespace fh::test
