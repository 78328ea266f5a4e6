// The deck: composition, the deal generator, the shuffle and deal, the cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "CardsFixture.h"

namespace fh {
namespace {

class DeckTest : public test::CardsFixture {
 protected:
  // The millisecond tick count a deck without a state is seeded from.
  static constexpr long kTicks = 1000;

  void UseDeck(int cards, int jokers) {
    deckRules.SetCardsInDeck(cards);
    deckRules.m_iJokers = jokers;
  }
  void UseThreePlayers() { seats.SetNotPlaying(kNorth, true); }
  // Every card dealt: the hands' slots 0..16 of all seats and the kitty.
  std::vector<int> AllDealt() const {
    std::vector<int> cards;
    for (int seat = 0; seat < 4; ++seat)
      for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
        if (hands.GetCard(seat, slot) != kNoCard) cards.push_back(hands.GetCard(seat, slot));
    for (int k = 0; k < clsHand::kMaxKitty; ++k)
      if (hands.GetKittyCard(k) != kNoCard) cards.push_back(hands.GetKittyCard(k));
    std::sort(cards.begin(), cards.end());
    return cards;
  }
  std::array<std::string, 5> Snapshot() const {
    return {hands.GetCardsString(0), hands.GetCardsString(1), hands.GetCardsString(2),
            hands.GetCardsString(3), hands.GetKittyString()};
  }
};

struct Composition {
  int cards;
  int jokers;
  int lowRank;
  int deckSize;
  int kittySize;
  bool hasBlackFours;
};

TEST_F(DeckTest, CompositionAndKittySizeFollowTheVariation) {
  const Composition cases[] = {
      {42, 0, 2, 42, 2, false}, {42, 1, 2, 43, 3, false}, {42, 2, 2, 44, 4, false},
      {44, 0, 2, 44, 4, true},  {44, 1, 2, 45, 5, true},  {44, 2, 2, 46, 6, true},
      {32, 0, 5, 32, 2, false}, {32, 1, 5, 33, 3, false}, {32, 2, 5, 34, 4, false},
  };
  for (const Composition& c : cases) {
    SCOPED_TRACE(std::to_string(c.cards) + "+" + std::to_string(c.jokers));
    UseDeck(c.cards, c.jokers);
    const std::vector<int> built = deck.BuildDeck();
    EXPECT_EQ(deck.LowRankInDeck(), c.lowRank);
    EXPECT_EQ(static_cast<int>(built.size()), c.deckSize);
    EXPECT_EQ(hands.GetKittySize(), c.kittySize);
    EXPECT_EQ(std::count(built.begin(), built.end(), 15) + std::count(built.begin(), built.end(), 41),
              c.hasBlackFours ? 2 : 0);
    EXPECT_EQ(std::count(built.begin(), built.end(), kLowJoker), c.jokers >= 1 ? 1 : 0);
    EXPECT_EQ(std::count(built.begin(), built.end(), kHighJoker), c.jokers >= 2 ? 1 : 0);
    EXPECT_TRUE(std::is_sorted(built.begin(), built.end()));
  }
}

TEST_F(DeckTest, FortyTwoCardDeckWithOneJokerInBuildingOrder) {
  UseDeck(42, 1);
  std::vector<int> expected;
  for (int c = 2; c <= 12; ++c) expected.push_back(c);
  for (int c = 16; c <= 25; ++c) expected.push_back(c);
  for (int c = 28; c <= 38; ++c) expected.push_back(c);
  for (int c = 42; c <= 51; ++c) expected.push_back(c);
  expected.push_back(kLowJoker);
  EXPECT_EQ(deck.BuildDeck(), expected);
}

TEST_F(DeckTest, DealGeneratorIsTheMinimalStandardGenerator) {
  deck.SeedRandom(1, kTicks);
  EXPECT_FLOAT_EQ(static_cast<float>(deck.NextRandom(clsDeck::kDealGenerator)), 16807 / 2147483648.0f);
  for (int i = 1; i < 10000; ++i) deck.NextRandom(clsDeck::kDealGenerator);
  // The published check value of the generator.
  EXPECT_EQ(deck.GetRandomState(), 1043618065);
}

TEST_F(DeckTest, SeedingTakesAbsoluteValueOrTheClock) {
  EXPECT_EQ(deck.SeedRandom(-5, kTicks), 5);
  EXPECT_EQ(deck.SeedRandom(0, kTicks), 5);  // a running state continues
  // A deck without a state takes it from the tick count: never 0, never
  // negative, below 2^31 - 1.
  const std::pair<long, int> fromTicks[] = {
      {kTicks, kTicks}, {0, 1}, {-7, 7}, {2147483647L, 1}, {2147483647L + 5, 5}};
  for (const auto& [ticks, state] : fromTicks) {
    clsDeck fresh(deckRules, seats, hands);
    EXPECT_EQ(fresh.SeedRandom(0, ticks), state) << ticks;
  }
}

TEST_F(DeckTest, AValueThatRoundsToOneGivesTheHighEnd) {
  // The state after this seed is 2^31 - 2, which single precision rounds to 1.
  deck.SeedRandom(739806647, kTicks);
  EXPECT_EQ(deck.NextRandom(clsDeck::kDealGenerator), 1.0);
  deck.SeedRandom(739806647, kTicks);
  EXPECT_EQ(deck.RandomBetween(7, 3, clsDeck::kDealGenerator), 7);
}

TEST_F(DeckTest, RandomBetweenStaysInRangeWhicheverOrder) {
  deck.SeedGeneralRandom(7);
  deck.SeedRandom(0, kTicks);
  for (int i = 0; i < 500; ++i) {
    const int general = deck.RandomBetween(9, -3, clsDeck::kGeneral);
    ASSERT_GE(general, -3);
    ASSERT_LE(general, 9);
    const int deal = deck.RandomBetween(0, 4, clsDeck::kDealGenerator);
    ASSERT_GE(deal, 0);
    ASSERT_LE(deal, 4);
  }
}

TEST_F(DeckTest, FourPlayerDealFillsTenSlotsEachAndTheKitty) {
  UseDeck(42, 1);
  seats.SetDealer(3);
  deck.ShuffleCards(4242, kTicks);
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(hands.CountCards(seat), 10);
    for (int slot = 0; slot < 10; ++slot) EXPECT_NE(hands.GetCard(seat, slot), kNoCard);
  }
  EXPECT_EQ(hands.CountCardsKitty(), 3);
  std::vector<int> built = deck.BuildDeck();
  EXPECT_EQ(AllDealt(), built);
  EXPECT_EQ(deck.GetDealNumber(), 4242);
  EXPECT_FALSE(deck.m_flgShuffling);
}

TEST_F(DeckTest, SameDealNumberGivesTheSameDealWhateverElseWasDrawn) {
  UseDeck(44, 2);
  deck.ShuffleCards(987654, kTicks);
  const auto first = Snapshot();
  const int next = deck.GetRandomState();

  deck.SeedGeneralRandom(3);
  for (int i = 0; i < 100; ++i) deck.RandomBetween(0, 51, clsDeck::kGeneral);
  hands.ClearCards();
  deck.ShuffleCards(987654, kTicks);
  EXPECT_EQ(Snapshot(), first);

  // Seed 0 continues from where the last deal left the generator.
  deck.ShuffleCards(0, kTicks);
  EXPECT_EQ(deck.GetDealNumber(), next);
  EXPECT_NE(Snapshot(), first);
}

TEST_F(DeckTest, ThreePlayerDealSkipsNorthFromTheDealersLeft) {
  UseDeck(32, 1);
  UseThreePlayers();
  seats.SetDealer(1);  // West deals; East is the first seat to play
  deck.ShuffleCards(1, kTicks);
  const std::vector<int> built = deck.BuildDeck();
  // The first draw from state 1 is close to 0: the first card of the pool.
  EXPECT_EQ(hands.GetCard(3, 0), built[0]);
  // The second draw (state 282475249) takes pool position 4.
  EXPECT_EQ(hands.GetCard(0, 0), built[4]);
  for (int seat : {0, 1, 3}) EXPECT_EQ(hands.CountCards(seat), 10);
  EXPECT_EQ(hands.CountCards(2), 0);
  EXPECT_EQ(hands.CountCardsKitty(), 3);
  EXPECT_EQ(AllDealt(), built);
}

TEST_F(DeckTest, TooSmallADeckLeavesTheLastSlotsEmpty) {
  UseDeck(32, 1);  // 33 cards for four seats of ten and a kitty of three
  deck.ShuffleCards(77, kTicks);
  int held = 0;
  for (int seat = 0; seat < 4; ++seat) held += hands.CountCards(seat);
  EXPECT_EQ(held, 33);
  EXPECT_EQ(hands.CountCardsKitty(), 0);
  EXPECT_EQ(AllDealt(), deck.BuildDeck());
}

TEST_F(DeckTest, CutIsOfferedOnlyToTheHumanAtTheDealersRight) {
  struct Case {
    bool option;
    int dealer;
    bool offered;
  };
  const Case cases[] = {{true, 1, true}, {true, 0, false}, {true, 3, false}, {false, 1, false}};
  for (const Case& c : cases) {
    deck.m_flgCutDeck = c.option;
    seats.SetDealer(c.dealer);
    EXPECT_EQ(deck.IsCutOffered(), c.offered) << c.option << " " << c.dealer;
  }
}

}  // namespace
}  // namespace fh
