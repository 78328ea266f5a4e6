// The double-dummy solver on full ten-trick hands after the kitty exchange:
// a fixed set of seeded deals with random contracts (suits, No Trump,
// Misere; partnerships, three players, the 44-card deck with two jokers and
// joker declarations). Each deal is solved from a cold table; the counters
// give the spread of the time per deal in milliseconds, as processor time of
// the solving thread so that other work on the machine does not count, and
// the positions searched at the start of a trick per deal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdint>
#include <random>
#include <vector>

#include "analysis/Solver.h"

namespace {

using namespace fh;
using namespace fh::analysis;

constexpr int kDeals = 400;
constexpr std::uint32_t kSeed = 500;
constexpr int kCardsPerSeat = 10;

// The ordinary cards of a deck from `lowRank` up, less the black Fours of
// the 43-card deck, and the jokers.
std::vector<Card> Deck(Rank lowRank, bool blackFours, int jokers) {
  std::vector<Card> deck;
  for (Card card = 0; card < kLowJoker; ++card) {
    const Rank rank = card % kRanksPerSuit;
    const Suit suit = card / kRanksPerSuit;
    if (rank < lowRank || (rank == kFour && !blackFours && (suit == kClubs || suit == kSpades))) continue;
    deck.push_back(card);
  }
  for (int joker = 0; joker < jokers; ++joker) deck.push_back(kLowJoker + joker);
  return deck;
}

Position RandomDeal(std::mt19937& random) {
  const int table = std::uniform_int_distribution<int>(0, 3)(random);
  const bool threePlayers = table == 2;
  const bool canadian = table == 3;
  const std::vector<Card> deckCards = threePlayers ? Deck(kSeven, true, 1)
                                      : canadian   ? Deck(kFour, true, 2)
                                                   : Deck(kFour, false, 1);
  std::vector<Card> deck = deckCards;
  std::shuffle(deck.begin(), deck.end(), random);
  const int kind = std::uniform_int_distribution<int>(0, 6)(random);
  const ContractKind contract = kind < 4    ? ContractKind::kSuit
                                : kind == 4 ? ContractKind::kNoTrump
                                : kind == 5 ? ContractKind::kMisere
                                            : ContractKind::kOpenMisere;
  const Suit trump = kind < 4 ? kind : kNoTrump;
  SeatsSittingOut out{};
  if (threePlayers) out[kNorth] = true;
  Seat maker = std::uniform_int_distribution<int>(0, 3)(random);
  if (out[maker]) maker = kSouth;
  const bool misere = contract == ContractKind::kMisere || contract == ContractKind::kOpenMisere;
  if (misere && !threePlayers) out[(maker + 2) % kSeatCount] = true;
  std::array<CardSet, kSeatCount> hands{};
  int next = 0;
  for (Seat seat = 0; seat < kSeatCount; ++seat)
    if (!out[seat])
      for (int i = 0; i < kCardsPerSeat; ++i) hands[seat] |= CardBit(deck[next++]);
  const JokerDeclaration jokers{canadian, canadian && random() % 2 == 0};
  return Position(contract, trump, maker, !threePlayers, out, jokers, maker, hands);
}

std::vector<Position> Deals() {
  std::mt19937 random(kSeed);
  std::vector<Position> deals;
  for (int i = 0; i < kDeals; ++i) deals.push_back(RandomDeal(random));
  return deals;
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Report(benchmark::State& state, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double fraction) { return ms[static_cast<std::size_t>(fraction * (ms.size() - 1))]; };
  double sum = 0;
  for (double value : ms) sum += value;
  state.counters["mean_ms"] = sum / ms.size();
  state.counters["median_ms"] = at(0.5);
  state.counters["p90_ms"] = at(0.9);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = ms.back();
}

template <typename Solve>
void TimeDeals(benchmark::State& state, Solve solve) {
  std::vector<Position> deals = Deals();
  Solver solver;
  std::vector<double> ms;
  for (auto _ : state) {
    for (Position& deal : deals) {
      solver.Forget();
      const double start = ThreadMilliseconds();
      benchmark::DoNotOptimize(solve(solver, deal));
      ms.push_back(ThreadMilliseconds() - start);
    }
  }
  Report(state, std::move(ms));
  state.counters["trick_starts_per_deal"] =
      static_cast<double>(solver.Nodes()) / static_cast<double>(deals.size() * state.iterations());
}

void BestValue(benchmark::State& state) {
  TimeDeals(state, [](Solver& solver, Position& deal) { return solver.MakerTricks(deal); });
}
BENCHMARK(BestValue)->Unit(benchmark::kMillisecond)->Iterations(1);

void AllCardValues(benchmark::State& state) {
  TimeDeals(state, [](Solver& solver, Position& deal) { return solver.PlayValues(deal).size(); });
}
BENCHMARK(AllCardValues)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
