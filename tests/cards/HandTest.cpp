// The hands and the kitty: stores, counts, sorting, hiding, selections and
// their text forms, and the Farmer's hand check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardsFixture.h"

namespace fh {
namespace {

// Held gives a seat's cards as text, each card followed by a comma.
class HandTest : public test::CardsFixture {
 protected:
  std::string Held(int seat) const { return hands.GetCardsString(seat); }
};

// With Hearts trump, JD becomes the left bower and LJ joins trumps, so Hearts counts 3 (JD, LJ,
// AH) and Diamonds counts 1 (5D). SuitCountNoTrump leaves JD in Diamonds, giving 2, but still
// counts the joker with Hearts, also 2.
TEST_F(HandTest, SuitCountsMoveBowersAndJokersToTrumps) {
  Give(0, "JD,LJ,AH,5D,9C");
  Trump(kHearts);
  EXPECT_EQ(hands.SuitCount(0, kHearts), 3);
  EXPECT_EQ(hands.SuitCount(0, kDiamonds), 1);
  EXPECT_EQ(hands.SuitCountNoTrump(0, kHearts), 2);
  EXPECT_EQ(hands.SuitCountNoTrump(0, kDiamonds), 2);
  EXPECT_EQ(hands.SuitCount(0, kAnySuit), 5);

  // Before the auction ends a joker is in no suit and no Jack moves.
  Trump(kNone);
  // Without a trump: JD and 5D in Diamonds, 9C in Clubs, AH in Hearts, nothing in Spades, and LJ
  // in no suit.
  const int expected[4] = {2, 1, 1, 0};
  for (int suit = kDiamonds; suit <= kSpades; ++suit) EXPECT_EQ(hands.SuitCount(0, suit), expected[suit]);
}

// Eleven diamonds go into slots 0 to 10, but SuitCount gives 10. After SaveDealtHands,
// SuitCountDealt keeps reading the saved copy, while SuitCount sees the emptied slot.
TEST_F(HandTest, SuitCountsLookAtTheDealtSlotsOnly) {
  Give(1, "2D,3D,4D,5D,6D,7D,8D,9D,TD,JD,QD");
  Trump(kNoTrump);
  EXPECT_EQ(hands.SuitCount(1, kDiamonds), 10);
  hands.SaveDealtHands();
  hands.SetCard(1, 0, kNoCard);
  EXPECT_EQ(hands.SuitCount(1, kDiamonds), 9);
  EXPECT_EQ(hands.SuitCountDealt(1, kDiamonds), 10);
}

// Jokers count only while deckRules has jokers; with m_iJokers at 0 the count is 0, even though
// the hidden and visible jokers are still held.
TEST_F(HandTest, JokerCountsOnlyWhenTheVariationHasJokers) {
  Give(2, "LJ,HJ,AS");
  hands.HideCard(2, 1);
  EXPECT_EQ(hands.CountJokers(2), 2);  // hidden ones count too
  deckRules.m_iJokers = 0;
  EXPECT_EQ(hands.CountJokers(2), 0);
}

// For each sort value the sorted hand is read suit by suit (card / 13), with ranks rising inside
// each suit. The sort suit comes last, colours alternate before it, and kNone sorts like 3.
TEST_F(HandTest, SuitOrdersPutTheSortSuitLastAndAlternateColours) {
  struct Order {
    int sortValue;
    std::vector<int> suits;
  };
  const Order orders[] = {
      {0, {kClubs, kHearts, kSpades, kDiamonds}},
      {1, {kDiamonds, kSpades, kHearts, kClubs}},
      {2, {kClubs, kDiamonds, kSpades, kHearts}},
      {3, {kDiamonds, kClubs, kHearts, kSpades}},
      {kNone, {kDiamonds, kClubs, kHearts, kSpades}},
  };
  Trump(kNone);
  for (const Order& order : orders) {
    SCOPED_TRACE(order.sortValue);
    Give(0, "AS,4H,QD,9C,7S,KH,6D,5C,TD,LJ");
    hands.m_iSortSuit = order.sortValue;
    hands.SortHands();
    std::vector<int> seen;
    int lastRank = -1;
    // Slots 0 to 8 hold the nine suited cards; slot 9 is checked separately for the joker.
    for (int slot = 0; slot < 9; ++slot) {
      const int card = hands.GetCard(0, slot);
      if (seen.empty() || seen.back() != card / 13) {
        seen.push_back(card / 13);
        lastRank = -1;
      }
      EXPECT_GT(card % 13, lastRank);
      lastRank = card % 13;
    }
    EXPECT_EQ(seen, order.suits);
    EXPECT_EQ(hands.GetCard(0, 9), kLowJoker);  // a joker without suit goes last
  }
  EXPECT_EQ(hands.GetSortHandAlgo(), 3);  // "none yet" is stored as Spades
}

// SetSortHandAlgo sorts at once. With value 2 the suits run Clubs, Diamonds, Spades, Hearts, and
// ranks rise within each suit.
TEST_F(HandTest, SortWithSortValueTwoReadsClubsDiamondsSpadesHearts) {
  Trump(kNone);
  Give(3, "AH,2C,KS,4D,QH,JC,5S,9D,TH,3C");
  hands.SetSortHandAlgo(2);
  EXPECT_EQ(Held(3), "2C,3C,JC,4D,9D,5S,KS,TH,QH,AH,");
}

// With Spades trump, the plain suits come first in the order Diamonds, Clubs, Hearts. The trump
// block ends with AS, then the left bower JC, the right bower JS, and the low and high jokers.
TEST_F(HandTest, TrumpsEndWithTheBowersAndJokers) {
  Trump(kSpades);
  Give(0, "HJ,JS,AS,2D,JC,LJ,KS,5H,9C,AD");
  hands.SetSortHandAlgo(kSpades);
  EXPECT_EQ(Held(0), "2D,AD,9C,5H,KS,AS,JC,JS,LJ,HJ,");
}

// Algorithm 5 is checked only for putting the three hearts first and QS before 4D.
TEST_F(HandTest, SmartSortPutsHeartsFirstAndSpadesBeforeDiamonds) {
  Trump(kNone);
  Give(0, "4D,5S,6H,7C,8H,9S,TD,JH,QS,KD");
  hands.SetSortHandAlgo(5);
  const std::string held = Held(0);
  EXPECT_EQ(held.substr(0, 9), "6H,8H,JH,");
  EXPECT_LT(held.find("QS"), held.find("4D"));
}

// Algorithm 4 sorts South (seat 0) by rank alone, giving 4, 9, Q, A, and leaves seat 1 as given.
// Algorithm 6 leaves even South unsorted.
TEST_F(HandTest, ByRankSortsOnlySouthAndManualSortsNothing) {
  Trump(kNone);
  Give(0, "AS,4H,QD,9C");
  Give(1, "AS,4H,QD,9C");
  hands.SetSortHandAlgo(4);
  EXPECT_EQ(Held(0), "4H,9C,QD,AS,");
  EXPECT_EQ(Held(1), "AS,4H,QD,9C,");

  Give(0, "AS,4H,QD,9C");
  hands.SetSortHandAlgo(6);
  EXPECT_EQ(Held(0), "AS,4H,QD,9C,");
}

// While m_flgReplayToRound is set, SetSortHandAlgo leaves the cards where they are.
TEST_F(HandTest, NoSortingWhileReplayingToARound) {
  Trump(kNone);
  Give(0, "AS,4H");
  phase.m_flgReplayToRound = true;
  hands.SetSortHandAlgo(3);
  EXPECT_EQ(Held(0), "AS,4H,");
}

// Sort suit 3 orders the kitty as it would a hand: Diamonds, then Hearts, then Spades. The kitty's
// text has no comma after its last card.
TEST_F(HandTest, KittySortsInTheSameSuitOrder) {
  Trump(kNone);
  hands.SetKittyCard(0, CardFromText("AS"));
  hands.SetKittyCard(1, CardFromText("4H"));
  hands.SetKittyCard(2, CardFromText("QD"));
  hands.m_iSortSuit = 3;
  hands.SortKitty();
  EXPECT_EQ(hands.GetKittyString(), "QD,4H,AS");
}

struct FarmerCase {
  const char* cards;
  bool farmer;
};

// Any single Jack, Ace, Queen or joker among ten low cards spoils the farmer's hand, while Tens do
// not.
TEST_F(HandTest, FarmersHandHasNoAceNoFaceCardAndNoJoker) {
  const FarmerCase cases[] = {
      {"4D,5D,6C,7C,8H,9H,TH,4S,5S,TS", true},
      {"4D,5D,6C,7C,8H,9H,TH,4S,5S,JS", false},  // one Jack
      {"AD,5D,6C,7C,8H,9H,TH,4S,5S,TS", false},  // one Ace, Tens and lower
      {"4D,5D,6C,7C,8H,9H,TH,4S,5S,LJ", false},  // a joker
      {"4D,5D,6C,7C,8H,9H,TH,4S,5S,QC", false},
  };
  Trump(kNone);
  for (const FarmerCase& c : cases) {
    Give(1, c.cards);
    EXPECT_EQ(hands.IsFarmersHand(1), c.farmer) << c.cards;
  }
}

// Cards are read at positions 0, 3, 6 and so on, so the comma after each card is skipped and a
// trailing comma adds nothing. Selection slots past the last card read kNoCard.
TEST_F(HandTest, SelectionStringsReadEveryThirdCharacter) {
  hands.SetPassSelectionString("AS,KH,LJ");
  EXPECT_EQ(hands.GetPassSelectCount(), 3);
  EXPECT_EQ(hands.GetPassSelections(2), kLowJoker);

  hands.SetPassSelectionString("4D,5C");
  EXPECT_EQ(hands.GetPassSelections(0), CardFromText("4D"));
  EXPECT_EQ(hands.GetPassSelections(1), CardFromText("5C"));
  for (int slot = 2; slot < 6; ++slot) EXPECT_EQ(hands.GetPassSelections(slot), kNoCard);
  EXPECT_EQ(hands.GetPassSelectCount(), 2);
  EXPECT_EQ(hands.GetPassSelectionString(), "4D,5C");

  hands.SetPassSelectionString("4D,5C,");  // the computer's form, each card followed by a comma
  EXPECT_EQ(hands.GetPassSelectCount(), 2);
  hands.SetPassSelectionString("");
  EXPECT_EQ(hands.GetPassSelectCount(), 0);
}

// The count is the highest occupied slot plus one: a single card in slot 4 gives 5, even with the
// slots below it empty.
TEST_F(HandTest, SelectCountLooksFromTheLastSlotDown) {
  hands.SetPassSelections(4, CardFromText("AS"));
  EXPECT_EQ(hands.GetPassSelectCount(), 5);
}

// The buffer keeps at most six cards. A seventh card is dropped, a half card such as "5" is
// dropped, and NOTYET reads back as empty.
TEST_F(HandTest, PassedCardsBufferReadsUpToSixCards) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"4D,5C,6H", "4D,5C,6H"}, {"NOTYET", ""}, {"4D,5", "4D"}, {"AS,KS,QS,JS,TS,9S,8S", "AS,KS,QS,JS,TS,9S"}, {"", ""},
  };
  for (const Case& c : cases) {
    hands.SetCardsPassedBufferString(2, c.text);
    EXPECT_EQ(hands.GetCardsPassedBufferString(2), c.expected) << c.text;
  }
}

// GetCard with slot 1000 + k reads kitty slot k, but only within the kitty size. Without jokers
// the kitty holds two cards, so slot 2 is out of range and reads kNoCard.
TEST_F(HandTest, KittySlotsReadThroughGetCardAboveOneThousand) {
  hands.SetKittyCard(2, CardFromText("QH"));
  EXPECT_EQ(hands.GetCard(0, 1002), CardFromText("QH"));
  deckRules.m_iJokers = 0;  // 42 cards, no joker: a kitty of two
  EXPECT_EQ(hands.GetCard(0, 1002), kNoCard);
}

// Both texts skip empty slots. The hand's text puts a comma after every card, the kitty's text
// only between cards, and an empty hand gives "".
TEST_F(HandTest, TextFormsOfHandAndKitty) {
  Give(0, "AS,KH");
  hands.SetCard(0, 5, kHighJoker);
  EXPECT_EQ(Held(0), "AS,KH,HJ,");
  EXPECT_EQ(Held(1), "");
  hands.SetKittyCard(0, CardFromText("2D"));
  hands.SetKittyCard(2, CardFromText("3D"));
  EXPECT_EQ(hands.GetKittyString(), "2D,3D");
}

// AddCard fills the first empty slot, slot 1 here. It searches every slot for a duplicate, so QS
// in slot 2 is found past the gap at slot 0. An empty card or a kNone seat gives NotACard.
TEST_F(HandTest, AddCardFillsTheFirstGapAndNeverDuplicates) {
  using Result = clsHand::AddResult;
  Give(1, "AS,KS,QS");
  hands.SetCard(1, 1, kNoCard);
  EXPECT_EQ(hands.AddCard(1, CardFromText("2H")), Result::Added);
  EXPECT_EQ(hands.GetCard(1, 1), CardFromText("2H"));
  EXPECT_EQ(hands.AddCard(1, CardFromText("2H")), Result::AlreadyHeld);
  hands.SetCard(1, 0, kNoCard);
  EXPECT_EQ(hands.AddCard(1, CardFromText("QS")), Result::AlreadyHeld);  // held after the gap
  EXPECT_EQ(hands.GetCardsString(1), "2H,QS,");
  EXPECT_EQ(hands.AddCard(1, kNoCard), Result::NotACard);
  EXPECT_EQ(hands.AddCard(kNone, CardFromText("3H")), Result::NotACard);
}

// With every slot filled by codes 0 upward, AddCard reports HandFull and leaves the hand
// unchanged.
TEST_F(HandTest, AFullHandKeepsItsCardsAndReportsItself) {
  for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot) hands.SetCard(2, slot, slot);
  EXPECT_EQ(hands.AddCard(2, kHighJoker), clsHand::AddResult::HandFull);
  EXPECT_FALSE(hands.HasCardValue(2, kHighJoker));
  EXPECT_EQ(hands.CountCards(2), clsHand::kMaxCardsInHand);
  // Asking for a new deal is the game's decision, not the hand's.
  EXPECT_FALSE(phase.m_flgRedealHand);
}

// Slot kMaxCardsInHand is one past the last slot, so SetCardDealt refuses it and records no dealt
// seat. A valid slot sets both the current and the dealt card.
TEST_F(HandTest, SetCardDealtRefusesASlotBeyondTheHand) {
  EXPECT_FALSE(hands.SetCardDealt(0, clsHand::kMaxCardsInHand, 5));
  EXPECT_EQ(hands.WhoWasDealtCardValue(5), kNone);
  EXPECT_TRUE(hands.SetCardDealt(0, 3, 5));
  EXPECT_EQ(hands.GetCard(0, 3), 5);
  EXPECT_EQ(hands.GetCardDealt(0, 3), 5);
  EXPECT_EQ(hands.WhoWasDealtCardValue(5), 0);
}

// A hidden card is held for neither HasCardValue nor WhoHasCardValue but keeps its index.
// IsCardHidden gives its slot, 1, while hidden and kNone once shown.
TEST_F(HandTest, HiddenCardsKeepTheirSlot) {
  Give(3, "AS,KS,QS");
  hands.HideCard(3, 1);
  EXPECT_FALSE(hands.HasCardValue(3, CardFromText("KS")));
  EXPECT_EQ(hands.Card2Index(3, CardFromText("KS")), 1);
  EXPECT_EQ(hands.IsCardHidden(3, CardFromText("KS")), 1);
  EXPECT_EQ(hands.WhoHasCardValue(CardFromText("KS")), kNone);
  hands.UnHideAllCards(3);
  EXPECT_EQ(Held(3), "AS,KS,QS,");
  EXPECT_EQ(hands.IsCardHidden(3, CardFromText("KS")), kNone);
}

// With Spades trump, hiding Spades also hides the left bower JC and the joker, leaving only AH.
// kAnySuit hides every card.
TEST_F(HandTest, HideSuitFollowsTheEffectiveSuit) {
  Trump(kSpades);
  Give(0, "AS,JC,LJ,AH");
  hands.HideSuit(0, kSpades);
  EXPECT_EQ(Held(0), "AH,");
  hands.UnHideAllCards(0);
  hands.HideSuit(0, kAnySuit);
  EXPECT_EQ(hands.CountCards(0), 0);
}

// West makes the contract during NewPass, and its KS and the kitty's 3D and 2D are hidden through
// HideCardWithKitty. With KS and 3D selected, UnHideAllCards leaves those two aside while AS, QS
// and the kitty's 2D show.
TEST_F(HandTest, DiscardsStayAsideDuringTheKittyExchange) {
  Trump(kHearts);
  contract.SetMaker(kWest);  // West makes the contract
  Give(1, "AS,KS,QS");
  hands.SetKittyCard(0, CardFromText("2D"));
  hands.SetKittyCard(1, CardFromText("3D"));
  phase.m_GameState = GameState::NewPass;
  hands.HideCardWithKitty(CardFromText("KS"));
  hands.HideCardWithKitty(CardFromText("3D"));
  hands.HideCardWithKitty(CardFromText("2D"));
  hands.SetPassSelectionString("KS,3D");
  hands.UnHideAllCards(1);
  EXPECT_EQ(Held(1), "AS,QS,");
  EXPECT_EQ(hands.GetKittyString(), "2D");
  EXPECT_EQ(hands.GetKittyIndexFromCard(CardFromText("3D")), 1);
  // While m_flgAssigningCards is set, the hidden kitty card 3D is no longer found by
  // GetKittyIndexFromCard.
  hands.m_flgAssigningCards = true;
  EXPECT_EQ(hands.GetKittyIndexFromCard(CardFromText("3D")), kNone);

  // UnHideKitty brings 3D back. With the selection cleared, UnHideCardWithKitty returns KS to its
  // slot between AS and QS.
  hands.UnHideKitty(true);
  EXPECT_EQ(hands.GetKittyString(), "2D,3D");
  hands.SetPassSelectionString("");
  hands.UnHideCardWithKitty(CardFromText("KS"));
  EXPECT_EQ(Held(1), "AS,KS,QS,");
}

// SetCardPopup(2) puts South's slot-2 card, QS, into pass selection 0, and a negative slot reads
// back as kNone.
TEST_F(HandTest, PopupSelectsOneCardOfSouth) {
  Give(0, "AS,KS,QS");
  hands.SetCardPopup(2);
  EXPECT_EQ(hands.GetPassSelections(0), CardFromText("QS"));
  EXPECT_EQ(hands.GetCardPopup(), 2);
  hands.SetCardPopup(-1);
  EXPECT_EQ(hands.GetCardPopup(), kNone);
}

// ResetPassCards clears the selection and seat 3's passed buffer, and unhides South's hidden KS.
TEST_F(HandTest, ResetPassCardsClearsSelectionAndBuffers) {
  Give(0, "AS,KS");
  hands.SetPassSelectionString("AS");
  hands.SetCardsPassedBufferString(3, "4D,5D");
  hands.HideCard(0, 1);
  hands.ResetPassCards();
  EXPECT_EQ(hands.GetPassSelectCount(), 0);
  EXPECT_EQ(hands.GetCardsPassedBufferString(3), "");
  EXPECT_EQ(Held(0), "AS,KS,");
}

// With slot 1 empty, QS in slot 2 is the second visible card, index 1. With m_flgSortHigh the
// count runs from the other end, so QS, in the middle of three, stays 1 and AS becomes 2. A card
// not held gives kNone.
TEST_F(HandTest, VisiblePositionCountsOccupiedSlotsAndCanBeReversed) {
  Give(0, "AS,KS,QS,JS");
  hands.SetCard(0, 1, kNoCard);
  EXPECT_EQ(hands.GetVisibleCardIdx(0, CardFromText("QS")), 1);
  deckRules.m_flgSortHigh = true;
  EXPECT_EQ(hands.GetVisibleCardIdx(0, CardFromText("QS")), 1);
  EXPECT_EQ(hands.GetVisibleCardIdx(0, CardFromText("AS")), 2);
  EXPECT_EQ(hands.GetVisibleCardIdx(0, CardFromText("2D")), kNone);
}

// With Hearts trump, AC is the highest club left and 2C is not. KH is the top trump held until JD,
// the left bower, replaces seat 3's 4C. QH stays under the held KH.
TEST_F(HandTest, HighestNotPlayedLooksAtEveryPlayingHand) {
  Trump(kHearts);
  Give(0, "KH,2C");
  Give(1, "QH,AC");
  Give(2, "3C");
  Give(3, "4C");
  EXPECT_FALSE(hands.HighestNotPlayed(CardFromText("2C")));
  EXPECT_TRUE(hands.HighestNotPlayed(CardFromText("AC")));
  EXPECT_TRUE(hands.HighestNotPlayed(CardFromText("KH")));
  EXPECT_FALSE(hands.HighestNotPlayed(CardFromText("QH")));
  Give(3, "JD");  // the left bower outranks the King
  EXPECT_FALSE(hands.HighestNotPlayed(CardFromText("KH")));
  EXPECT_FALSE(hands.HighestNotPlayed(kNoCard));
}

TEST_F(HandTest, SummaryWithoutLeavesOutTheGivenCardsAndKeepsTheHand) {
  Trump(kSpades);
  Give(2, "AS,JC,LJ,KH,2D,9S");
  struct Case {
    const char* leaveOut;  // card texts
    const char* high;
    const char* low;
    const char* lowPlain;
    int count;
    int spades;  // counted with the bower and the joker
  };
  // Leaving out LJ, JC and 2D leaves AS, KH and 9S: high AS, low 9S, lowest non-trump KH, count 3
  // and two spades. With nothing left out, the bower and the joker raise Spades to 4.
  const Case cases[] = {
      {"", "LJ", "2D", "2D", 6, 4},
      {"LJ", "JC", "2D", "2D", 5, 3},
      {"LJ,JC,2D", "AS", "9S", "KH", 3, 2},
      {"AS,JC,LJ,9S", "KH", "2D", "2D", 2, 0},
      {"QH,3C", "LJ", "2D", "2D", 6, 4},  // cards the seat does not hold change nothing
  };
  // An empty text in a case means no card is expected.
  const auto card = [](const char* text) { return *text ? CardFromText(text) : kNoCard; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leaveOut);
    // CardSet is a bit set built with CardBit, one bit per card left out.
    CardSet leaveOut = 0;
    for (const std::string& text : Split(c.leaveOut, ','))
      if (!text.empty()) leaveOut |= CardBit(CardFromText(text));
    const clsHand::SeatSummary sum = hands.SummaryWithout(2, leaveOut, kSpades, kSpades);
    EXPECT_EQ(sum.high, card(c.high));
    EXPECT_EQ(sum.low, card(c.low));
    EXPECT_EQ(sum.lowPlain, card(c.lowPlain));
    EXPECT_EQ(sum.count, c.count);
    EXPECT_EQ(sum.counted[kSpades], c.spades);
  }
  // The hand and its own summary stay whole.
  EXPECT_EQ(Held(2), "AS,JC,LJ,KH,2D,9S,");
  EXPECT_EQ(hands.Summary(2, kSpades, kSpades).high, CardFromText("LJ"));
  EXPECT_EQ(hands.SuitCount(2, kSpades), 4);
  // A kNone seat gives an empty summary with a count of 0.
  EXPECT_EQ(hands.SummaryWithout(kNone, 0, kSpades, kSpades).count, 0);
}

// SaveDealtHands copies the hands as dealt, and RestoreCards puts that copy back after two cards
// were taken out.
TEST_F(HandTest, RestoreCardsBringsBackTheDealtHands) {
  Trump(kNone);
  Give(0, "AS,KS,QS");
  hands.SaveDealtHands();
  hands.SetCard(0, 0, kNoCard);
  hands.SetCard(0, 1, kNoCard);
  hands.RestoreCards();
  EXPECT_EQ(hands.CountCards(0), 3);
}

}  // namespace
}  // namespace fh
