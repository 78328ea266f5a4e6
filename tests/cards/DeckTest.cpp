// The deck: composition, the deal generator, the shuffle and deal, the cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Hand.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "players/Player.h"
#include "rules/Scorecard.h"
#include "support/CoreFixture.h"

namespace fh {
namespace {

class DeckTest : public test::CoreFixture {
 protected:
  void UseDeck(int cards, int jokers) {
    core.scorecard->SetCardsInDeck(cards);
    core.scorecard->m_iJokers = jokers;
  }
  void UseThreePlayers() {
    core.scorecard->Set3Player(true);
    core.player->SetNotPlayingFlags();
  }
  // Every card dealt: the hands' slots 0..16 of all seats and the kitty.
  std::vector<int> AllDealt() const {
    std::vector<int> cards;
    for (int seat = 0; seat < 4; ++seat)
      for (int slot = 0; slot < clsHand::kMaxCardsInHand; ++slot)
        if (core.hand->GetCard(seat, slot) != kNoCard) cards.push_back(core.hand->GetCard(seat, slot));
    for (int k = 0; k < clsHand::kMaxKitty; ++k)
      if (core.hand->GetKittyCard(k) != kNoCard) cards.push_back(core.hand->GetKittyCard(k));
    std::sort(cards.begin(), cards.end());
    return cards;
  }
  std::array<std::string, 5> Snapshot() const {
    return {core.hand->GetCardsString(0), core.hand->GetCardsString(1), core.hand->GetCardsString(2),
            core.hand->GetCardsString(3), core.hand->GetKittyString()};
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
    const std::vector<int> deck = core.deck->BuildDeck();
    EXPECT_EQ(core.deck->LowRankInDeck(), c.lowRank);
    EXPECT_EQ(static_cast<int>(deck.size()), c.deckSize);
    EXPECT_EQ(core.hand->GetKittySize(), c.kittySize);
    EXPECT_EQ(std::count(deck.begin(), deck.end(), 15) + std::count(deck.begin(), deck.end(), 41),
              c.hasBlackFours ? 2 : 0);
    EXPECT_EQ(std::count(deck.begin(), deck.end(), kLowJoker), c.jokers >= 1 ? 1 : 0);
    EXPECT_EQ(std::count(deck.begin(), deck.end(), kHighJoker), c.jokers >= 2 ? 1 : 0);
    EXPECT_TRUE(std::is_sorted(deck.begin(), deck.end()));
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
  EXPECT_EQ(core.deck->BuildDeck(), expected);
}

TEST_F(DeckTest, DealGeneratorIsTheMinimalStandardGenerator) {
  core.deck->SeedRandom(1);
  EXPECT_FLOAT_EQ(static_cast<float>(core.deck->NextRandom(clsDeck::kDealGenerator)), 16807 / 2147483648.0f);
  for (int i = 1; i < 10000; ++i) core.deck->NextRandom(clsDeck::kDealGenerator);
  // The published check value of the generator.
  EXPECT_EQ(core.deck->GetRandomState(), 1043618065);
}

TEST_F(DeckTest, SeedingTakesAbsoluteValueOrTheClock) {
  EXPECT_EQ(core.deck->SeedRandom(-5), 5);
  EXPECT_EQ(core.deck->SeedRandom(0), 5);  // a running state continues
  clsDeck fresh(core);
  EXPECT_EQ(fresh.SeedRandom(0), host.TickCount());
}

TEST_F(DeckTest, AValueThatRoundsToOneGivesTheHighEnd) {
  // The state after this seed is 2^31 - 2, which single precision rounds to 1.
  core.deck->SeedRandom(739806647);
  EXPECT_EQ(core.deck->NextRandom(clsDeck::kDealGenerator), 1.0);
  core.deck->SeedRandom(739806647);
  EXPECT_EQ(core.deck->RandomBetween(7, 3, clsDeck::kDealGenerator), 7);
}

TEST_F(DeckTest, RandomBetweenStaysInRangeWhicheverOrder) {
  core.deck->SeedGeneralRandom(7);
  for (int i = 0; i < 500; ++i) {
    const int general = core.deck->RandomBetween(9, -3, clsDeck::kGeneral);
    ASSERT_GE(general, -3);
    ASSERT_LE(general, 9);
    const int deal = core.deck->RandomBetween(0, 4, clsDeck::kDealGenerator);
    ASSERT_GE(deal, 0);
    ASSERT_LE(deal, 4);
  }
}

TEST_F(DeckTest, FourPlayerDealFillsTenSlotsEachAndTheKitty) {
  UseDeck(42, 1);
  core.player->SetDealer(3);
  core.deck->ShuffleCards(4242);
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(core.hand->CountCards(seat), 10);
    for (int slot = 0; slot < 10; ++slot) EXPECT_NE(core.hand->GetCard(seat, slot), kNoCard);
  }
  EXPECT_EQ(core.hand->CountCardsKitty(), 3);
  std::vector<int> deck = core.deck->BuildDeck();
  EXPECT_EQ(AllDealt(), deck);
  EXPECT_EQ(core.deck->GetDealNumber(), 4242);
  EXPECT_FALSE(core.deck->m_flgShuffling);
}

TEST_F(DeckTest, SameDealNumberGivesTheSameDealWhateverElseWasDrawn) {
  UseDeck(44, 2);
  core.deck->ShuffleCards(987654);
  const auto first = Snapshot();
  const int next = core.deck->GetRandomState();

  core.deck->SeedGeneralRandom(3);
  for (int i = 0; i < 100; ++i) core.deck->RandomBetween(0, 51, clsDeck::kGeneral);
  core.hand->ClearCards();
  core.deck->ShuffleCards(987654);
  EXPECT_EQ(Snapshot(), first);

  // Seed 0 continues from where the last deal left the generator.
  core.deck->ShuffleCards(0);
  EXPECT_EQ(core.deck->GetDealNumber(), next);
  EXPECT_NE(Snapshot(), first);
}

TEST_F(DeckTest, ThreePlayerDealSkipsNorthFromTheDealersLeft) {
  UseDeck(32, 1);
  UseThreePlayers();
  core.player->SetDealer(1);  // West deals; East is the first seat to play
  core.deck->ShuffleCards(1);
  const std::vector<int> deck = core.deck->BuildDeck();
  // The first draw from state 1 is close to 0: the first card of the pool.
  EXPECT_EQ(core.hand->GetCard(3, 0), deck[0]);
  // The second draw (state 282475249) takes pool position 4.
  EXPECT_EQ(core.hand->GetCard(0, 0), deck[4]);
  for (int seat : {0, 1, 3}) EXPECT_EQ(core.hand->CountCards(seat), 10);
  EXPECT_EQ(core.hand->CountCards(2), 0);
  EXPECT_EQ(core.hand->CountCardsKitty(), 3);
  EXPECT_EQ(AllDealt(), deck);
}

TEST_F(DeckTest, TooSmallADeckLeavesTheLastSlotsEmpty) {
  UseDeck(32, 1);  // 33 cards for four seats of ten and a kitty of three
  core.deck->ShuffleCards(77);
  int held = 0;
  for (int seat = 0; seat < 4; ++seat) held += core.hand->CountCards(seat);
  EXPECT_EQ(held, 33);
  EXPECT_EQ(core.hand->CountCardsKitty(), 0);
  EXPECT_EQ(AllDealt(), core.deck->BuildDeck());
}

TEST_F(DeckTest, CutIsOfferedOnlyToTheHumanAtTheDealersRight) {
  struct Case {
    bool option;
    int dealer;
    bool offered;
  };
  const Case cases[] = {{true, 1, true}, {true, 0, false}, {true, 3, false}, {false, 1, false}};
  for (const Case& c : cases) {
    core.deck->m_flgCutDeck = c.option;
    core.player->SetDealer(c.dealer);
    EXPECT_EQ(core.deck->IsCutOffered(), c.offered) << c.option << " " << c.dealer;
  }
}

}  // namespace
}  // namespace fh
