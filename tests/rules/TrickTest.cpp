/*
 * Checks how a trick is decided and recorded: the winner under each trump and joker setting, what
 * the table reports about the cards laid, how closing a trick writes leader, winner, cards and
 * failures to follow into the hand's history, and how cards go back to hands by return or by
 * undoing a round. Most tests lay cards with the fixture's Lay helper and end each trick with
 * Close. Close runs the same steps as the flow: find the winner, record the trick, credit the
 * contract, then clear the table. Tests that read history start with ClearHand, because ClearTrick
 * empties only the table.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace fh::test {
namespace {

class Trick : public RulesFixture {
 protected:
  // Closes the trick on the table the way the flow does.
  void Close() {
    // Read the leader before TrickTaken, because once the trick is taken the winner becomes the
    // next leader, as ClosingATrickKeepsItsHistory checks.
    const int leader = trick().TrickLeader();
    const int winner = trick().CalcTrickWinner();
    // TrickTaken returns false once ten rounds are recorded (see AnEleventhTrickIsRefused), so
    // every trick closed through this helper is expected to be accepted.
    EXPECT_TRUE(trick().TrickTaken(leader, winner));
    // Credits the trick to the winner's count; UndoLastRound takes this count back again.
    contract().AddTaken(winner);
    trick().ClearTrick();
  }
};

TEST_F(Trick, Winner) {
  // Cards are laid clockwise from the leader and "--" leaves that seat empty. Winner is a seat
  // index, not a position in the list. The joker suit matches trump except in the Hearts cases,
  // which declare the joker's suit under No Trump.
  struct Case { int trump; int jokerSuit; int leader; std::vector<const char*> cards; int winner; const char* why; };
  const Case cases[] = {
      {kSpades, kSpades, 0, {"AH", "JC", "KH", "QH"}, 1, "left bower beats the Ace led"},
      {kSpades, kSpades, 0, {"AH", "JS", "HJ", "KH"}, 2, "high joker beats the right bower"},
      {kSpades, kSpades, 0, {"KH", "AD", "QH", "2H"}, 0, "a card that neither follows nor trumps never wins"},
      {kSpades, kSpades, 0, {"JS", "HJ", "LJ", "JC"}, 1, "jokers above the bowers"},
      {kHearts, kHearts, 0, {"JD", "AH", "KH", "JH"}, 3, "right bower beats the left bower led"},
      {kDiamonds, kDiamonds, 0, {"AD", "JH", "KD", "QD"}, 1, "left bower beats the Ace of trumps"},
      {kDiamonds, kDiamonds, 0, {"9C", "TC", "8C", "2C"}, 1, "a later higher card of the suit led"},
      {kDiamonds, kDiamonds, 0, {"TC", "9C", "QC", "JC"}, 2, "a later lower card does not take it"},
      {kHearts, kHearts, 0, {"AC", "KH", "2H", "3H"}, 1, "a lower trump after a higher one sets no lower mark"},
      {kSpades, kSpades, 0, {"9S", "TS", "2S", "AS"}, 3, "trump led, highest trump"},
      {kClubs, kClubs, 2, {"QS", "KS", "AS", "2S"}, 0, "seats counted from the leader"},
      {kNoTrump, kNoTrump, 0, {"5C", "LJ", "AC", "KC"}, 1, "No Trump: the joker is the only trump"},
      {kNoTrump, kNoTrump, 0, {"JS", "JC", "AS", "QS"}, 2, "No Trump: no bowers"},
      {kNoTrump, kNoTrump, 0, {"LJ", "AC", "AD", "AH"}, 0, "a joker led with no suit cannot be followed"},
      {kNoTrump, kNoTrump, 0, {"7D", "HJ", "AD", "8D"}, 1, "Misere plays the joker as the only trump"},
      {kNoTrump, kHearts, 0, {"HJ", "AH", "KS", "QH"}, 0, "a joker declared Hearts heads the Hearts"},
      {kNoTrump, kHearts, 0, {"AH", "KH", "HJ", "AS"}, 2, "the other joker follows the declared suit"},
      {kSpades, kSpades, 0, {"AH", "--", "KH", "--"}, 0, "three-seat trick with places left empty"},
  };
  for (const Case& c : cases) {
    // Only the table is cleared between cases; history is not read here.
    trick().ClearTrick();
    contract().m_iTrumpsuit = c.trump;
    contract().m_iJokerSuit = c.jokerSuit;
    // Seats wrap modulo four, so leader 2 lays seats 2, 3, 0, 1. In "seats counted from the
    // leader" the AS therefore lands on seat 0, which is the expected winner.
    int seat = c.leader;
    bool first = true;
    for (const char* text : c.cards) {
      if (std::string(text) != "--") {
        // The leader is set by the first real card, so a "--" in front would move the lead to the
        // next seat that plays.
        if (first) trick().SetLeader(seat);
        trick().AddCard(seat, C(text));
        first = false;
      }
      seat = (seat + 1) % 4;
    }
    // The stored winner and the recomputed one must name the same seat in every case.
    EXPECT_EQ(trick().TrickWinner(), c.winner) << c.why;
    EXPECT_EQ(trick().CalcTrickWinner(), c.winner) << c.why;
  }
}

TEST_F(Trick, CardsOnTheTable) {
  SetTrump(kSpades);
  EXPECT_EQ(trick().PlayedCards(), 0);
  EXPECT_EQ(trick().HighCard(), kNoCard);
  // From seat 1 this lays 9S at seat 1, JC at seat 2, nothing at seat 3 and HJ at seat 0, so three
  // cards count and seat 3 reads as no card.
  Lay(1, {"9S", "JC", "--", "HJ"});
  EXPECT_EQ(trick().TrickLeader(), 1);
  EXPECT_EQ(trick().m_iSuitLed, kSpades);
  EXPECT_EQ(trick().PlayedCards(), 3);
  EXPECT_EQ(trick().GetCard(3), kNoCard);
  EXPECT_EQ(trick().GetCard(kNone), kNoCard);
  EXPECT_EQ(trick().IsCardInTrick(C("JC")), 2);
  EXPECT_EQ(trick().IsCardInTrick(C("AS")), kNone);
  EXPECT_EQ(trick().HighCard(), kHighJoker);
  // With Spades trump, JC is the left bower and counts as a trump, as the joker does; adding 2S
  // makes all four cards trumps.
  EXPECT_FALSE(trick().FourTrumps());
  trick().AddCard(3, C("2S"));
  EXPECT_TRUE(trick().FourTrumps());

  trick().ClearTrick();
  trick().SetLeader(2);
  // SetCards fills seats 0 to 3 in order, whoever leads. Leader 2 therefore holds KH, Hearts is
  // led, and AH at seat 0 wins.
  trick().SetCards(C("AH"), C("2C"), C("KH"), C("QH"));
  EXPECT_EQ(trick().m_iSuitLed, kHearts);
  EXPECT_EQ(trick().TrickWinner(), 0);
}

TEST_F(Trick, ClosingATrickKeepsItsHistory) {
  SetTrump(kSpades);
  trick().ClearHand();
  // Seat 1 leads AH and wins it; seat 2 discards 5D, which is neither Hearts nor a trump.
  Lay(1, {"AH", "5D", "KH", "2H"});
  Close();
  // The round advances to 2 and nine of the ten rounds remain.
  EXPECT_EQ(trick().GetRound(), 2);
  EXPECT_EQ(trick().GetRoundsLeft(), 9);
  EXPECT_EQ(trick().GetLeader(1), 1);
  EXPECT_EQ(trick().GetWinner(1), 1);
  EXPECT_EQ(trick().TrickLeader(), 1) << "the winner leads next";
  // History is indexed by round and seat.
  EXPECT_EQ(trick().GetHistory(1, 2), C("5D"));
  // An out-of-range seat reads 0 here, not kNoCard.
  EXPECT_EQ(trick().GetHistory(1, kNone), 0);
  EXPECT_EQ(contract().GetTaken(1), 1);
  EXPECT_EQ(trick().WhoPlayedCard(C("5D")), 2);
  EXPECT_EQ(trick().WhoPlayedCard(C("AS")), kNone);
  EXPECT_TRUE(trick().SuitLed(kHearts));
  EXPECT_FALSE(trick().SuitLed(kSpades));
  EXPECT_EQ(trick().SuitRounds(kHearts), 1);
  EXPECT_EQ(trick().SuitRounds(kNone), 0);
  EXPECT_EQ(trick().SuitRounds(9), 0);
  EXPECT_EQ(trick().SuitCardsPlayed(kHearts), 3);

  // North failed to follow Hearts.
  EXPECT_EQ(trick().SuitTrumped(kHearts, 2), 1);
  // The seat argument -1 counts any seat, and kAnySuit counts any suit.
  EXPECT_EQ(trick().SuitTrumped(kHearts, 0), 0);
  EXPECT_EQ(trick().SuitTrumped(kHearts, -1), 1);
  EXPECT_EQ(trick().SuitTrumped(kAnySuit, -1), 1);
  EXPECT_EQ(trick().SuitTrumped(kClubs, -1), 0);
  // These calls ask whether an opponent of the given seat failed to follow: seats 1 and 3 are seat
  // 2's opponents and seat 0 is its partner. No Trump, kAnySuit and kNone always answer false.
  EXPECT_TRUE(trick().SuitTrumpedByThem(kHearts, 1)) << "North sits beside West";
  EXPECT_TRUE(trick().SuitTrumpedByThem(kHearts, 3));
  EXPECT_FALSE(trick().SuitTrumpedByThem(kHearts, 0)) << "North is South's partner";
  EXPECT_FALSE(trick().SuitTrumpedByThem(kNoTrump, 1));
  EXPECT_FALSE(trick().SuitTrumpedByThem(kAnySuit, 1));
  EXPECT_FALSE(trick().SuitTrumpedByThem(kHearts, kNone));
  // With teams off, every other seat counts as an opponent.
  rules().m_flgIsTeams = false;
  EXPECT_TRUE(trick().SuitTrumpedByThem(kHearts, 0)) << "in Cutthroat everybody is an opponent";

  // A card in the current trick counts as played.
  Lay(1, {"3H"});
  // A card still on the table counts as played, so Hearts reaches four.
  EXPECT_EQ(trick().WhoPlayedCard(C("3H")), 1);
  EXPECT_EQ(trick().SuitCardsPlayed(kHearts), 4);
}

TEST_F(Trick, SeatsThatSitOutNeverFailToFollow) {
  SetTrump(kSpades);
  trick().ClearHand();
  seats.SetNotPlaying(kNorth, true);
  // Seat 2 sits out and gets no card. Its empty place must not count as failing to follow, while
  // seat 3's 5D still does.
  Lay(1, {"AH", "--", "5D", "2H"});
  Close();
  EXPECT_EQ(trick().SuitTrumped(kHearts, 2), 0);
  EXPECT_EQ(trick().SuitTrumped(kHearts, 3), 1);
}

TEST_F(Trick, FirstLeaderWhoSitsOutIsReplacedByTheNextSeat) {
  trick().ClearHand();
  seats.SetNotPlaying(kNorth, true);
  trick().SetLeader(2);
  // The first leader, seat 2, sits out, so the recorded leader moves on to seat 3.
  EXPECT_EQ(trick().GetLeader(1), 3);
  // Round indexes 0 and 18 fall outside the history and read kNone.
  EXPECT_EQ(trick().GetLeader(0), kNone);
  EXPECT_EQ(trick().GetLeader(18), kNone);
}

TEST_F(Trick, AnEleventhTrickIsRefused) {
  SetTrump(kSpades);
  trick().ClearHand();
  for (int round = 1; round <= 10; ++round) {
    // Each round seat 3's 5S wins. Lay resets the leader to seat 0 every round.
    Lay(0, {"2S", "3S", "4S", "5S"});
    Close();
  }
  EXPECT_EQ(trick().GetRound(), 11);
  EXPECT_EQ(trick().GetRoundsLeft(), 0);
  Lay(0, {"2S", "3S", "4S", "5S"});
  // The eleventh TrickTaken is refused, yet the round counter still moves on to 12.
  EXPECT_FALSE(trick().TrickTaken(0, 3));
  EXPECT_EQ(trick().GetRound(), 12);
  EXPECT_EQ(trick().GetWinner(11), kNone) << "nothing recorded for the eleventh";
}

TEST_F(Trick, ClearHandStartsAFreshHistory) {
  SetTrump(kSpades);
  trick().ClearHand();
  Lay(0, {"AH", "5D", "KH", "2H"});
  Close();
  // ClearHand resets the round, winners, history, failures to follow and suits led.
  trick().ClearHand();
  EXPECT_EQ(trick().GetRound(), 1);
  EXPECT_EQ(trick().GetWinner(1), kNone);
  EXPECT_EQ(trick().TrickWinner(), kNone);
  EXPECT_EQ(trick().GetHistory(1, 0), kNoCard);
  EXPECT_EQ(trick().SuitTrumped(kAnySuit, -1), 0);
  EXPECT_FALSE(trick().SuitLed(kHearts));

  // A replay to a round keeps the recorded cards.
  Lay(0, {"AH", "5D", "KH", "2H"});
  Close();
  // With true, ClearHand keeps the recorded cards but still drops the winners.
  trick().ClearHand(true);
  EXPECT_EQ(trick().GetHistory(1, 0), C("AH"));
  EXPECT_EQ(trick().GetWinner(1), kNone);
}

TEST_F(Trick, ReturnPlayedCardsTakesBackTricksAndTheCurrentTrick) {
  SetTrump(kNoTrump);
  // Seat n is dealt the Ace and the 3 of suit n, so each hand holds two cards of its own suit.
  for (int seat = 0; seat < 4; ++seat) GiveHand(seat, "A" + GetSuitLetter(seat) + ",3" + GetSuitLetter(seat));
  trick().ClearHand();
  for (int seat = 0; seat < 4; ++seat) {
    const int card = hands().GetCard(seat, 0);
    // Emptying the slot before AddCard mirrors real play, so the return has a free place to
    // refill.
    hands().SetCard(seat, 0, kNoCard);
    trick().AddCard(seat, card);
  }
  // In No Trump the four Aces are of different suits, so seat 0, which led, wins.
  trick().TrickTaken(0, trick().TrickWinner());
  trick().ClearTrick();
  const int led = hands().GetCard(0, 1);
  hands().SetCard(0, 1, kNoCard);
  trick().AddCard(0, led);

  // Both the closed trick and the 3 just led go back, leaving each hand with two cards again and
  // the table empty.
  EXPECT_EQ(trick().ReturnPlayedCards(), clsPlayfield::CardsBack::Returned);
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(hands().CountCards(seat), 2) << seat;
    EXPECT_TRUE(hands().HasCardValue(seat, MakeCard(kAce, seat))) << seat;
  }
  EXPECT_EQ(trick().GetCard(0), kNoCard);
}

TEST_F(Trick, NothingIsReturnedOnceEveryRoundIsPlayed) {
  SetTrump(kNoTrump);
  trick().ClearHand();
  for (int round = 1; round <= 10; ++round) {
    Lay(0, {"2C", "3C", "4C", "5C"});
    Close();
  }
  // All ten rounds are used, so there is nothing left to return and no hand gains a card.
  EXPECT_EQ(trick().ReturnPlayedCards(), clsPlayfield::CardsBack::NoneLeft);
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(hands().CountCards(seat), 0) << seat;
}

TEST_F(Trick, ReturnCardGivesItBack) {
  SetTrump(kSpades);
  GiveHand(0, "2C");
  trick().AddCard(1, C("KH"));
  trick().AddCard(0, C("AH"));
  trick().SetHistory(1, 0, C("AH"));
  // ReturnCard reports false when the card fits back into the hand. It also clears that seat's
  // history entry, and the winner falls back to seat 1's KH.
  EXPECT_FALSE(trick().ReturnCard(0));
  EXPECT_EQ(trick().GetCard(0), kNoCard);
  EXPECT_EQ(trick().GetHistory(1, 0), kNoCard);
  EXPECT_TRUE(hands().HasCardValue(0, C("AH")));
  EXPECT_EQ(trick().TrickWinner(), 1);
}

TEST_F(Trick, ACardGoingBackToAFullHandIsReported) {
  SetTrump(kSpades);
  // Filling every slot of seat 1 with card values leaves no room for anything returned.
  for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot) hands().SetCard(1, slot, slot);
  trick().ClearHand();
  trick().AddCard(1, kHighJoker);
  // A full hand is reported as HandFull, and the joker is not put into the hand.
  EXPECT_EQ(trick().ReturnPlayedCards(), clsPlayfield::CardsBack::HandFull);
  EXPECT_FALSE(hands().HasCardValue(1, kHighJoker));
  trick().AddCard(1, kLowJoker);
  // ReturnCard reports true for the full hand, and the card still leaves the table.
  EXPECT_TRUE(trick().ReturnCard(1));
  EXPECT_EQ(trick().GetCard(1), kNoCard);
}

// Play removes the card from the hand by index before laying it, so hand counts fall as they do in
// real play.
class TakeBack : public Trick {
 protected:
  // Plays a card from a seat's hand to the trick.
  void Play(int seat, const char* text) {
    hands().SetCard(seat, hands().Card2Index(seat, C(text)), kNoCard);
    trick().AddCard(seat, C(text));
  }
  // Hearts is trump, and seat 3 holds 5H with no Spade, so it can trump a Spade lead.
  void SetUp() override {
    SetTrump(kHearts);
    trick().ClearHand();
    GiveHand(0, "AS,2C,7D");
    GiveHand(1, "KS,3C,8D");
    GiveHand(2, "QS,4C,9D");
    GiveHand(3, "5H,5C,TD");
  }
};

TEST_F(TakeBack, NothingToTakeBackInTheFirstRound) {
  Play(0, "AS");
  // With no closed round there is nothing to undo: the leader reads kNone and the card stays on
  // the table.
  EXPECT_EQ(trick().UndoLastRound(0).leader, kNone);
  EXPECT_EQ(trick().GetCard(0), C("AS"));
}

TEST_F(TakeBack, SouthLedThePreviousTrick) {
  // East trumps South's Spade lead; South then leads again.
  trick().SetLeader(0);
  Play(0, "AS");
  Play(1, "KS");
  Play(2, "QS");
  Play(3, "5H");
  Close();
  EXPECT_EQ(contract().GetTaken(3), 1);
  EXPECT_EQ(trick().SuitTrumped(kSpades, 3), 1);
  trick().SetLeader(3);
  Play(3, "5C");
  Play(0, "2C");

  // Undoing to seat 0, which led the closed trick, rewinds the whole round. The trick count, suit
  // rounds, failures to follow and winner are all taken back, and every hand returns to three
  // cards.
  EXPECT_EQ(trick().UndoLastRound(0).leader, 0);
  EXPECT_EQ(trick().GetRound(), 1);
  EXPECT_EQ(trick().PlayedCards(), 0);
  EXPECT_EQ(trick().m_iSuitLed, kNone);
  EXPECT_EQ(contract().GetTaken(3), 0);
  EXPECT_EQ(trick().SuitRounds(kSpades), 0);
  EXPECT_EQ(trick().SuitTrumped(kSpades, 3), 0);
  EXPECT_EQ(trick().GetWinner(1), kNone);
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(hands().CountCards(seat), 3) << seat;
}

TEST_F(TakeBack, OnlyTheCardsFromTheGivenSeatOnGoBack) {
  trick().SetLeader(1);
  Play(1, "KS");
  Play(2, "QS");
  Play(3, "5H");
  // Seat 0 plays last here, so undoing to seat 0 rebuilds the trick with the cards that came
  // before seat 0.
  Play(0, "AS");
  Close();
  trick().SetLeader(3);
  Play(3, "TD");

  // Seats 1 to 3 keep their cards on the table, and seat 0's AS and seat 3's TD go back to the
  // hands. The winner is recomputed as seat 3, which trumped with 5H.
  EXPECT_EQ(trick().UndoLastRound(0).leader, 1);
  EXPECT_EQ(trick().GetRound(), 1);
  EXPECT_EQ(trick().GetCard(0), kNoCard);
  EXPECT_EQ(trick().GetCard(1), C("KS"));
  EXPECT_EQ(trick().GetCard(3), C("5H"));
  EXPECT_EQ(trick().m_iSuitLed, kSpades);
  EXPECT_EQ(trick().TrickWinner(), 3);
  EXPECT_EQ(trick().SuitTrumped(kSpades, 3), 0);
  EXPECT_TRUE(hands().HasCardValue(0, C("AS")));
  EXPECT_TRUE(hands().HasCardValue(3, C("TD")));
  // KS is back on the table, so seat 1 holds only two cards.
  EXPECT_EQ(hands().CountCards(1), 2);
}

TEST_F(TakeBack, ADeclaredJokerLeadGetsItsSuitBack) {
  SetTrump(kNoTrump);
  GiveHand(1, "HJ,3C,8D");
  trick().SetLeader(1);
  // The joker's suit is declared before the joker is played, making Clubs the suit led.
  trick().DeclareJokerSuit(kClubs);
  Play(1, "HJ");
  Play(2, "4C");
  Play(3, "5C");
  Play(0, "AS");
  Close();
  // The contract's joker suit is reset after the trick, so the undo must restore it from the
  // history.
  contract().ResetJokerSuit();
  EXPECT_EQ(trick().SuitTrumped(kClubs, 0), 1);

  // The undo brings back Clubs as the suit led and as the contract's joker suit. Seat 0's failure
  // to follow is removed, and the joker wins again.
  EXPECT_EQ(trick().UndoLastRound(0).leader, 1);
  EXPECT_EQ(trick().m_iSuitLed, kClubs);
  EXPECT_EQ(contract().m_iJokerSuit, kClubs);
  EXPECT_EQ(trick().SuitTrumped(kClubs, 0), 0);
  EXPECT_EQ(trick().TrickWinner(), 1);
}

}  // namespace
}  // namespace fh::test
