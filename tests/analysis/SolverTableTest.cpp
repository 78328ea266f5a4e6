// What the solver's table learns of one position answers for others of the
// same shape whose cards that mattered lie in the same hands. Solving deals
// one after another with one table must give what each gives alone, from a
// cold table: deals too large for the plain minimax, so that the table's
// reach over positions that differ in their low cards is tried where it
// matters most.
#include <gtest/gtest.h>

#include <bit>
#include <utility>
#include <vector>

#include "RandomPositions.h"
#include "analysis/Solver.h"

namespace fh::analysis::test {
namespace {

constexpr int kDealsPerCase = 6;
constexpr int kVariantsPerDeal = 3;
constexpr int kTricks = 7;

// The same contract with new hands.
Deal Redealt(std::mt19937& random, Deal deal) {
  std::vector<Card> deck = DeckOf(deal.table);
  std::shuffle(deck.begin(), deck.end(), random);
  deal.hands = {};
  int next = 0;
  for (int round = 0; round < kTricks; ++round)
    for (Seat seat = 0; seat < kSeatCount; ++seat)
      if (!deal.out[seat]) deal.hands[seat] |= CardBit(deck[next++]);
  return deal;
}

// The deal with two cards of one suit (as the contract ranks them) swapped
// between two hands: the hands keep their lengths, and when the two cards
// are low ones the position plays as the deal did.
Deal SwapTwoCards(std::mt19937& random, const Deal& deal) {
  const ContractOrder order(deal.trump);
  std::vector<std::pair<Card, Card>> pairs;
  for (Seat a = 0; a < kSeatCount; ++a)
    for (Seat b = a + 1; b < kSeatCount; ++b)
      for (CardSet x = deal.hands[a]; x; x &= x - 1)
        for (CardSet y = deal.hands[b]; y; y &= y - 1)
          if (order.SuitOf(std::countr_zero(x)) == order.SuitOf(std::countr_zero(y)))
            pairs.emplace_back(std::countr_zero(x), std::countr_zero(y));
  Deal swapped = deal;
  if (pairs.empty()) return swapped;
  const auto [x, y] = pairs[std::uniform_int_distribution<std::size_t>(0, pairs.size() - 1)(random)];
  for (CardSet& hand : swapped.hands) {
    if (hand & CardBit(x))
      hand ^= CardBit(x) | CardBit(y);
    else if (hand & CardBit(y))
      hand ^= CardBit(x) | CardBit(y);
  }
  return swapped;
}

TEST(SolverTable, AnswersDoNotDependOnWhatTheTableLearntBefore) {
  std::mt19937 random(2026);
  for (const ContractCase& c : kEveryContract) {
    // One contract for the whole case, so that the shared table keeps what
    // it learns from deal to deal.
    const Deal first = RandomDeal(random, c.table, c.kind, kTricks, true);
    // Each deal and variants of it that differ in two cards of one suit.
    std::vector<Deal> deals;
    for (int i = 0; i < kDealsPerCase; ++i) {
      deals.push_back(i == 0 ? first : Redealt(random, first));
      for (int v = 0; v < kVariantsPerDeal; ++v) deals.push_back(SwapTwoCards(random, deals.back()));
    }
    Solver shared;
    for (std::size_t i = 0; i < deals.size(); ++i) {
      Position alone = PositionOf(deals[i], deals[i].maker);
      Solver cold;
      const std::vector<PlayValue> expected = cold.PlayValues(alone);
      Position again = PositionOf(deals[i], deals[i].maker);
      const std::vector<PlayValue> values = shared.PlayValues(again);
      SCOPED_TRACE(::testing::Message() << c.name << ", deal " << i);
      ASSERT_EQ(values.size(), expected.size());
      for (std::size_t k = 0; k < values.size(); ++k) {
        EXPECT_EQ(values[k].play, expected[k].play);
        EXPECT_EQ(values[k].tricks, expected[k].tricks) << "card " << values[k].play.card;
      }
    }
  }
}

}  // namespace
}  // namespace fh::analysis::test
