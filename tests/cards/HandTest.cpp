// The hands and the kitty: stores, counts, sorting, hiding, selections and
// their text forms, and the Farmer's hand check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "cards/Hand.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "platform/core/TextUtil.h"
#include "rules/Playfield.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "support/CoreFixture.h"

namespace fh {
namespace {

class HandTest : public test::HandsFixture {
 protected:
  std::string Held(int seat) const { return core.hand->GetCardsString(seat); }
};

TEST_F(HandTest, SuitCountsMoveBowersAndJokersToTrumps) {
  Give(0, "JD,LJ,AH,5D,9C");
  Trump(kHearts);
  EXPECT_EQ(core.hand->SuitCount(0, kHearts), 3);
  EXPECT_EQ(core.hand->SuitCount(0, kDiamonds), 1);
  EXPECT_EQ(core.hand->SuitCountNoTrump(0, kHearts), 2);
  EXPECT_EQ(core.hand->SuitCountNoTrump(0, kDiamonds), 2);
  EXPECT_EQ(core.hand->SuitCount(0, kAnySuit), 5);

  // Before the auction ends a joker is in no suit and no Jack moves.
  Trump(kNone);
  const int expected[4] = {2, 1, 1, 0};
  for (int suit = kDiamonds; suit <= kSpades; ++suit) EXPECT_EQ(core.hand->SuitCount(0, suit), expected[suit]);
}

TEST_F(HandTest, SuitCountsLookAtTheDealtSlotsOnly) {
  Give(1, "2D,3D,4D,5D,6D,7D,8D,9D,TD,JD,QD");
  Trump(kNoTrump);
  EXPECT_EQ(core.hand->SuitCount(1, kDiamonds), 10);
  core.hand->SaveDealtHands();
  core.hand->SetCard(1, 0, kNoCard);
  EXPECT_EQ(core.hand->SuitCount(1, kDiamonds), 9);
  EXPECT_EQ(core.hand->SuitCountDealt(1, kDiamonds), 10);
}

TEST_F(HandTest, JokerCountsOnlyWhenTheVariationHasJokers) {
  Give(2, "LJ,HJ,AS");
  core.hand->HideCard(2, 1);
  EXPECT_EQ(core.hand->CountJokers(2), 2);  // hidden ones count too
  core.scorecard->m_iJokers = 0;
  EXPECT_EQ(core.hand->CountJokers(2), 0);
}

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
    core.hand->m_iSortSuit = order.sortValue;
    core.hand->SortHands();
    std::vector<int> seen;
    int lastRank = -1;
    for (int slot = 0; slot < 9; ++slot) {
      const int card = core.hand->GetCard(0, slot);
      if (seen.empty() || seen.back() != card / 13) {
        seen.push_back(card / 13);
        lastRank = -1;
      }
      EXPECT_GT(card % 13, lastRank);
      lastRank = card % 13;
    }
    EXPECT_EQ(seen, order.suits);
    EXPECT_EQ(core.hand->GetCard(0, 9), kLowJoker);  // a joker without suit goes last
  }
  EXPECT_EQ(core.hand->GetSortHandAlgo(), 3);  // "none yet" is stored as Spades
}

TEST_F(HandTest, SortWithSortValueTwoReadsClubsDiamondsSpadesHearts) {
  Trump(kNone);
  Give(3, "AH,2C,KS,4D,QH,JC,5S,9D,TH,3C");
  core.hand->SetSortHandAlgo(2);
  EXPECT_EQ(Held(3), "2C,3C,JC,4D,9D,5S,KS,TH,QH,AH,");
}

TEST_F(HandTest, TrumpsEndWithTheBowersAndJokers) {
  Trump(kSpades);
  Give(0, "HJ,JS,AS,2D,JC,LJ,KS,5H,9C,AD");
  core.hand->SetSortHandAlgo(kSpades);
  EXPECT_EQ(Held(0), "2D,AD,9C,5H,KS,AS,JC,JS,LJ,HJ,");
}

TEST_F(HandTest, SmartSortPutsHeartsFirstAndSpadesBeforeDiamonds) {
  Trump(kNone);
  Give(0, "4D,5S,6H,7C,8H,9S,TD,JH,QS,KD");
  core.hand->SetSortHandAlgo(5);
  const std::string held = Held(0);
  EXPECT_EQ(held.substr(0, 9), "6H,8H,JH,");
  EXPECT_LT(held.find("QS"), held.find("4D"));
}

TEST_F(HandTest, ByRankSortsOnlySouthAndManualSortsNothing) {
  Trump(kNone);
  Give(0, "AS,4H,QD,9C");
  Give(1, "AS,4H,QD,9C");
  core.hand->SetSortHandAlgo(4);
  EXPECT_EQ(Held(0), "4H,9C,QD,AS,");
  EXPECT_EQ(Held(1), "AS,4H,QD,9C,");

  Give(0, "AS,4H,QD,9C");
  core.hand->SetSortHandAlgo(6);
  EXPECT_EQ(Held(0), "AS,4H,QD,9C,");
}

TEST_F(HandTest, NoSortingWhileReplayingToARound) {
  Trump(kNone);
  Give(0, "AS,4H");
  core.engine->m_flgReplayToRound = true;
  core.hand->SetSortHandAlgo(3);
  EXPECT_EQ(Held(0), "AS,4H,");
}

TEST_F(HandTest, KittySortsInTheSameSuitOrder) {
  Trump(kNone);
  core.hand->SetKittyCard(0, CardFromText("AS"));
  core.hand->SetKittyCard(1, CardFromText("4H"));
  core.hand->SetKittyCard(2, CardFromText("QD"));
  core.hand->m_iSortSuit = 3;
  core.hand->SortKitty();
  EXPECT_EQ(core.hand->GetKittyString(), "QD,4H,AS");
}

struct FarmerCase {
  const char* cards;
  bool farmer;
};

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
    EXPECT_EQ(core.hand->IsFarmersHand(1), c.farmer) << c.cards;
  }
}

TEST_F(HandTest, SelectionStringsReadEveryThirdCharacter) {
  core.hand->SetPassSelectionString("AS,KH,LJ");
  EXPECT_EQ(core.hand->GetPassSelectCount(), 3);
  EXPECT_EQ(core.hand->GetPassSelections(2), kLowJoker);

  core.hand->SetPassSelectionString("4D,5C");
  EXPECT_EQ(core.hand->GetPassSelections(0), CardFromText("4D"));
  EXPECT_EQ(core.hand->GetPassSelections(1), CardFromText("5C"));
  for (int slot = 2; slot < 6; ++slot) EXPECT_EQ(core.hand->GetPassSelections(slot), kNoCard);
  EXPECT_EQ(core.hand->GetPassSelectCount(), 2);
  EXPECT_EQ(core.hand->GetPassSelectionString(), "4D,5C");

  core.hand->SetPassSelectionString("4D,5C,");  // the computer's form, each card followed by a comma
  EXPECT_EQ(core.hand->GetPassSelectCount(), 2);
  core.hand->SetPassSelectionString("");
  EXPECT_EQ(core.hand->GetPassSelectCount(), 0);
}

TEST_F(HandTest, SelectCountLooksFromTheLastSlotDown) {
  core.hand->SetPassSelections(4, CardFromText("AS"));
  EXPECT_EQ(core.hand->GetPassSelectCount(), 5);
}

TEST_F(HandTest, PassedCardsBufferReadsUpToSixCards) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"4D,5C,6H", "4D,5C,6H"}, {"NOTYET", ""}, {"4D,5", "4D"}, {"AS,KS,QS,JS,TS,9S,8S", "AS,KS,QS,JS,TS,9S"}, {"", ""},
  };
  for (const Case& c : cases) {
    core.hand->SetCardsPassedBufferString(2, c.text);
    EXPECT_EQ(core.hand->GetCardsPassedBufferString(2), c.expected) << c.text;
  }
}

TEST_F(HandTest, KittySlotsReadThroughGetCardAboveOneThousand) {
  core.hand->SetKittyCard(2, CardFromText("QH"));
  EXPECT_EQ(core.hand->GetCard(0, 1002), CardFromText("QH"));
  core.scorecard->m_iJokers = 0;  // 42 cards, no joker: a kitty of two
  EXPECT_EQ(core.hand->GetCard(0, 1002), kNoCard);
}

TEST_F(HandTest, TextFormsOfHandAndKitty) {
  Give(0, "AS,KH");
  core.hand->SetCard(0, 5, kHighJoker);
  EXPECT_EQ(Held(0), "AS,KH,HJ,");
  EXPECT_EQ(Held(1), "");
  core.hand->SetKittyCard(0, CardFromText("2D"));
  core.hand->SetKittyCard(2, CardFromText("3D"));
  EXPECT_EQ(core.hand->GetKittyString(), "2D,3D");
}

TEST_F(HandTest, AddCardFillsTheFirstGapAndNeverDuplicates) {
  Give(1, "AS,KS,QS");
  core.hand->SetCard(1, 1, kNoCard);
  EXPECT_TRUE(core.hand->AddCard(1, CardFromText("2H")));
  EXPECT_EQ(core.hand->GetCard(1, 1), CardFromText("2H"));
  EXPECT_TRUE(core.hand->AddCard(1, CardFromText("2H")));
  core.hand->SetCard(1, 0, kNoCard);
  EXPECT_TRUE(core.hand->AddCard(1, CardFromText("QS")));  // held after the gap
  EXPECT_EQ(core.hand->GetCardsString(1), "2H,QS,");
  EXPECT_FALSE(core.hand->AddCard(1, kNoCard));
  EXPECT_FALSE(core.engine->m_flgRedealHand);
}

TEST_F(HandTest, AddCardToAFullHandAsksForARedeal) {
  for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot) core.hand->SetCard(2, slot, slot);
  EXPECT_FALSE(core.hand->AddCard(2, kHighJoker));
  EXPECT_TRUE(core.engine->m_flgRedealHand);
}

TEST_F(HandTest, SetCardDealtBeyondTheHandShowsItsMessage) {
  core.hand->SetCardDealt(0, 17, 5);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "SetCardDealt: Cardpos >= MAX_CARDS_IN_  Continuing...");
  core.hand->SetCardDealt(0, 3, 5);
  EXPECT_EQ(core.hand->GetCard(0, 3), 5);
  EXPECT_EQ(core.hand->GetCardDealt(0, 3), 5);
  EXPECT_EQ(core.hand->WhoWasDealtCardValue(5), 0);
}

TEST_F(HandTest, HiddenCardsKeepTheirSlot) {
  Give(3, "AS,KS,QS");
  core.hand->HideCard(3, 1);
  EXPECT_FALSE(core.hand->HasCardValue(3, CardFromText("KS")));
  EXPECT_EQ(core.hand->Card2Index(3, CardFromText("KS")), 1);
  EXPECT_EQ(core.hand->IsCardHidden(3, CardFromText("KS")), 1);
  EXPECT_EQ(core.hand->WhoHasCardValue(CardFromText("KS")), kNone);
  core.hand->UnHideAllCards(3);
  EXPECT_EQ(Held(3), "AS,KS,QS,");
  EXPECT_EQ(core.hand->IsCardHidden(3, CardFromText("KS")), kNone);
}

TEST_F(HandTest, HideSuitFollowsTheEffectiveSuit) {
  Trump(kSpades);
  Give(0, "AS,JC,LJ,AH");
  core.hand->HideSuit(0, kSpades);
  EXPECT_EQ(Held(0), "AH,");
  core.hand->UnHideAllCards(0);
  core.hand->HideSuit(0, kAnySuit);
  EXPECT_EQ(core.hand->CountCards(0), 0);
}

TEST_F(HandTest, DiscardsStayAsideDuringTheKittyExchange) {
  Trump(kHearts);
  core.trickcard->SetBid(1, 80);  // West makes the contract
  Give(1, "AS,KS,QS");
  core.hand->SetKittyCard(0, CardFromText("2D"));
  core.hand->SetKittyCard(1, CardFromText("3D"));
  core.engine->m_GameState = GameState::NewPass;
  core.hand->HideCardWithKitty(CardFromText("KS"));
  core.hand->HideCardWithKitty(CardFromText("3D"));
  core.hand->HideCardWithKitty(CardFromText("2D"));
  core.hand->SetPassSelectionString("KS,3D");
  core.hand->UnHideAllCards(1);
  EXPECT_EQ(Held(1), "AS,QS,");
  EXPECT_EQ(core.hand->GetKittyString(), "2D");
  EXPECT_EQ(core.hand->GetKittyIndexFromCard(CardFromText("3D")), 1);
  core.hand->m_flgAssigningCards = true;
  EXPECT_EQ(core.hand->GetKittyIndexFromCard(CardFromText("3D")), kNone);

  core.hand->UnHideKitty(true);
  EXPECT_EQ(core.hand->GetKittyString(), "2D,3D");
  core.hand->SetPassSelectionString("");
  core.hand->UnHideCardWithKitty(CardFromText("KS"));
  EXPECT_EQ(Held(1), "AS,KS,QS,");
}

TEST_F(HandTest, PopupSelectsOneCardOfSouth) {
  Give(0, "AS,KS,QS");
  core.hand->SetCardPopup(2);
  EXPECT_EQ(core.hand->GetPassSelections(0), CardFromText("QS"));
  EXPECT_EQ(core.hand->GetCardPopup(), 2);
  core.hand->SetCardPopup(-1);
  EXPECT_EQ(core.hand->GetCardPopup(), kNone);
}

TEST_F(HandTest, ResetPassCardsClearsSelectionAndBuffers) {
  Give(0, "AS,KS");
  core.hand->SetPassSelectionString("AS");
  core.hand->SetCardsPassedBufferString(3, "4D,5D");
  core.hand->HideCard(0, 1);
  core.hand->ResetPassCards();
  EXPECT_EQ(core.hand->GetPassSelectCount(), 0);
  EXPECT_EQ(core.hand->GetCardsPassedBufferString(3), "");
  EXPECT_EQ(Held(0), "AS,KS,");
}

TEST_F(HandTest, VisiblePositionCountsOccupiedSlotsAndCanBeReversed) {
  Give(0, "AS,KS,QS,JS");
  core.hand->SetCard(0, 1, kNoCard);
  EXPECT_EQ(core.hand->GetVisibleCardIdx(0, CardFromText("QS")), 1);
  core.scorecard->m_flgSortHigh = true;
  EXPECT_EQ(core.hand->GetVisibleCardIdx(0, CardFromText("QS")), 1);
  EXPECT_EQ(core.hand->GetVisibleCardIdx(0, CardFromText("AS")), 2);
  EXPECT_EQ(core.hand->GetVisibleCardIdx(0, CardFromText("2D")), kNone);
}

TEST_F(HandTest, HighestNotPlayedLooksAtEveryPlayingHand) {
  Trump(kHearts);
  Give(0, "KH,2C");
  Give(1, "QH,AC");
  Give(2, "3C");
  Give(3, "4C");
  EXPECT_FALSE(core.hand->HighestNotPlayed(CardFromText("2C")));
  EXPECT_TRUE(core.hand->HighestNotPlayed(CardFromText("AC")));
  EXPECT_TRUE(core.hand->HighestNotPlayed(CardFromText("KH")));
  EXPECT_FALSE(core.hand->HighestNotPlayed(CardFromText("QH")));
  Give(3, "JD");  // the left bower outranks the King
  EXPECT_FALSE(core.hand->HighestNotPlayed(CardFromText("KH")));
  EXPECT_FALSE(core.hand->HighestNotPlayed(kNoCard));
}

TEST_F(HandTest, RestoreCardsBringsBackTheDealtHands) {
  Trump(kNone);
  Give(0, "AS,KS,QS");
  core.hand->SaveDealtHands();
  core.hand->SetCard(0, 0, kNoCard);
  core.hand->SetCard(0, 1, kNoCard);
  core.hand->RestoreCards(false);
  EXPECT_EQ(core.hand->CountCards(0), 3);
}

TEST_F(HandTest, RestoreCardsWithPlayedCardsTakesBackTricksAndTheCurrentTrick) {
  Trump(kNoTrump);
  for (int seat = 0; seat < 4; ++seat) Give(seat, "A" + GetSuitLetter(seat) + ",3" + GetSuitLetter(seat));
  core.playfield->ClearHand();
  for (int seat = 0; seat < 4; ++seat) {
    const int card = core.hand->GetCard(seat, 0);
    core.hand->SetCard(seat, 0, kNoCard);
    core.playfield->AddCard(seat, card);
  }
  core.playfield->TrickTaken(0, core.playfield->TrickWinner());
  core.playfield->ClearTrick();
  const int led = core.hand->GetCard(0, 1);
  core.hand->SetCard(0, 1, kNoCard);
  core.playfield->AddCard(0, led);

  core.hand->RestoreCards(true);
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(core.hand->CountCards(seat), 2) << seat;
    EXPECT_TRUE(core.hand->HasCardValue(seat, MakeCard(kAce, seat))) << seat;
  }
  EXPECT_EQ(core.playfield->GetCard(0), kNoCard);
}

TEST_F(HandTest, PicksWithKittyPreferTheKittyOnTies) {
  Trump(kSpades);
  core.trickcard->SetBid(2, 80);
  Give(2, "AH,3H,AS");
  core.hand->SetKittyCard(0, CardFromText("KH"));
  core.hand->SetKittyCard(1, CardFromText("2H"));
  core.hand->SetKittyCard(2, CardFromText("HJ"));
  EXPECT_EQ(core.hand->PickHighRankWithKitty(kHearts), CardFromText("AH"));
  EXPECT_EQ(core.hand->PickLowRankWithKitty(kHearts), CardFromText("2H"));
  // Any suit: the high pick may take a trump, the low pick may not.
  EXPECT_EQ(core.hand->PickHighRankWithKitty(kAnySuit), kHighJoker);
  EXPECT_EQ(core.hand->PickLowRankWithKitty(kAnySuit), CardFromText("2H"));
}

}  // namespace
}  // namespace fh
