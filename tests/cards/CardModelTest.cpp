/*
 * Checks the card helpers: how a card's rank and suit change under trump for bowers and jokers,
 * the two-letter card texts and their parsing, and the lookups of suit, rank and seat names. Codes
 * 0 to 51 are suit * 13 + rank, so "2D" is 0, "TS" is 3 * 13 + 8 = 47 and "AS" is 51; the jokers
 * are 52 and 53.
 */
#include <gtest/gtest.h>

#include "cards/CardModel.h"

namespace fh {
namespace {

// Jack of Hearts and Jack of Diamonds as codes, suit index times 13 plus the Jack's rank, with
// Hearts as suit 2 and Diamonds as suit 0.
constexpr int JH = 2 * 13 + kJack, JD = 0 * 13 + kJack;

// With Diamonds trump, the same-colour Jack of Hearts becomes the left bower and takes Diamonds as
// its suit. With no-trump or no trump named, both Jacks keep their plain rank and suit.
TEST(CardModel, BowersUnderTrump) {
  EXPECT_EQ(EffectiveRank(JH, kDiamonds, kNone), kLeftBowerRank);
  EXPECT_EQ(EffectiveSuit(JH, kDiamonds, kNone), kDiamonds);
  EXPECT_EQ(EffectiveRank(JD, kDiamonds, kNone), kRightBowerRank);
  for (int trump : {kNoTrump, kNone}) {
    EXPECT_EQ(EffectiveRank(JH, trump, kNone), kJack);
    EXPECT_EQ(EffectiveSuit(JH, trump, kNone), kHearts);
    EXPECT_EQ(EffectiveRank(JD, trump, kNone), kJack);
    EXPECT_EQ(EffectiveSuit(JD, trump, kNone), kDiamonds);
  }
}

TEST(CardModel, JokersRankAboveEverythingUnderAnyTrump) {
  for (int trump : {kNone, 0, 1, 2, 3, kNoTrump}) {
    EXPECT_EQ(EffectiveRank(kLowJoker, trump, kNone), kLowJokerRank);
    EXPECT_EQ(EffectiveRank(kHighJoker, trump, kNone), kHighJokerRank);
  }
}

// A joker takes the declared suit when there is one, else the trump suit. With neither it counts
// as no-trump, and kNoCard has no suit at all.
TEST(CardModel, JokerSuitFollowsTrumpOrDeclaration) {
  EXPECT_EQ(EffectiveSuit(kHighJoker, kSpades, kSpades), kSpades);
  EXPECT_EQ(EffectiveSuit(kLowJoker, kSpades, kNone), kSpades);
  EXPECT_EQ(EffectiveSuit(kHighJoker, kNoTrump, kNone), kNoTrump);
  EXPECT_EQ(EffectiveSuit(kHighJoker, kNoTrump, kNoTrump), kNoTrump);
  EXPECT_EQ(EffectiveSuit(kHighJoker, kNoTrump, kHearts), kHearts);
  EXPECT_EQ(EffectiveSuit(kLowJoker, kNone, kNone), kNoTrump);
  EXPECT_EQ(EffectiveSuit(kNoCard, kHearts, kNone), kNone);
}

TEST(CardModel, RankLetters) {
  EXPECT_EQ(GetRankLetter(JH, kDiamonds, kNone), "J");
  EXPECT_EQ(GetRankLetter(JD, kDiamonds, kNone), "J");
  EXPECT_EQ(GetRankLetter(kLowJoker, kNone, kNone), "L");
  EXPECT_EQ(GetRankLetter(kHighJoker, kNone, kNone), "H");
  EXPECT_EQ(GetRankLetter(MakeCard(8, kClubs), kNone, kNone), "T");
}

TEST(CardModel, CardTextRoundTripsForEveryCode) {
  for (int card = 0; card <= 53; ++card) EXPECT_EQ(CardFromText(GetCardText(card)), card) << card;
  EXPECT_EQ(GetCardText(kNoCard), "??");
  EXPECT_EQ(GetCardText(54), "??");
}

// HJ and BJ both name the high joker. A text must be exactly two upper-case characters with a
// known rank and suit, otherwise it gives kNoCard.
TEST(CardModel, CardTextParsing) {
  const struct {
    const char* text;
    int card;
  } cases[] = {{"LJ", 52}, {"HJ", 53}, {"BJ", 53}, {"TS", 47}, {"2D", 0}, {"AS", 51},
               {"1S", kNoCard}, {"A", kNoCard}, {"AX", kNoCard}, {"ASX", kNoCard}, {"", kNoCard},
               {"A-", kNoCard}, {"2P", kNoCard}, {"as", kNoCard}};
  for (const auto& c : cases) EXPECT_EQ(CardFromText(c.text), c.card) << c.text;
}

TEST(CardModel, MakeCardRefusesNonSuits) {
  EXPECT_EQ(MakeCard(kJack, kNoTrump), kNoCard);
  EXPECT_EQ(MakeCard(kJack, kAnySuit), kNoCard);
  EXPECT_EQ(MakeCard(kNone, kHearts), kNoCard);
  EXPECT_EQ(MakeCard(kAce, kSpades), 51);
}

// Unknown indexes and letters give fixed fallback values instead of failing, and
// OppositeColourSuit leaves no-trump as it is.
TEST(CardModel, SuitAndLetterTables) {
  EXPECT_EQ(GetSuitLetter(4), "NT");
  EXPECT_EQ(GetSuitLetter(5), "?");
  EXPECT_EQ(GetSuitName(1002), "Hearts");
  EXPECT_EQ(GetSuitName(-2), "?");
  EXPECT_EQ(SuitValueFromLetter("N"), 52);
  EXPECT_EQ(SuitValueFromLetter("P"), -39);
  EXPECT_EQ(SuitValueFromLetter("-"), -26);
  EXPECT_EQ(SuitValueFromLetter("x"), -2);
  EXPECT_EQ(RankFromLetter("K"), 11);
  EXPECT_EQ(RankFromLetter(" "), 0);
  EXPECT_EQ(OppositeColourSuit(kHearts), kDiamonds);
  EXPECT_EQ(OppositeColourSuit(kNoTrump), kNoTrump);
}

// Pair codes 200 and 100 and the value -1 have names of their own. SeatFromText ignores case and
// gives kNone for unknown or empty text.
TEST(CardModel, SeatNamesAndParsing) {
  EXPECT_EQ(GetSeatName(200), "North/South");
  EXPECT_EQ(GetSeatName(100), "West/East");
  EXPECT_EQ(GetSeatName(-1), "All players");
  EXPECT_EQ(SeatFromText("north"), 2);
  EXPECT_EQ(SeatFromText("East"), 3);
  EXPECT_EQ(SeatFromText("x"), kNone);
  EXPECT_EQ(SeatFromText(""), kNone);
}

}  // namespace
}  // namespace fh
