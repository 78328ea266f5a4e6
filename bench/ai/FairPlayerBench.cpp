// The fair player's decisions on a full hand of the 43-card deck, at the
// default count of deals and search and at larger ones: the bid, the discards and the
// first card of the hand. One decision should stay within 200 ms on one core
// at the default count.
#include <benchmark/benchmark.h>

#include <string>

#include "ai/FairPlayer.h"
#include "cards/CardModel.h"
#include "platform/core/TextUtil.h"

namespace {

using namespace fh;

CardSet Cards(const std::string& texts) {
  CardSet cards = 0;
  for (const std::string& text : Split(texts, ',')) cards |= CardBit(CardFromText(text));
  return cards;
}

// Fours (red only) to Aces and one joker.
CardSet Deck() {
  CardSet deck = CardBit(kHighJoker);
  for (Suit suit = 0; suit < kPlainSuits; ++suit)
    for (Rank rank = kFour; rank <= kAce; ++rank)
      if (rank != kFour || suit == kDiamonds || suit == kHearts) deck |= CardBit(MakeCard(rank, suit));
  return deck;
}

FairView View(Seat seat, const std::string& hand) {
  FairView view;
  view.seat = seat;
  view.deck = Deck();
  view.hand = Cards(hand);
  view.dealer = kEast;
  return view;
}

void EightHearts(FairView& view, Seat maker) {
  view.maker = maker;
  view.contract = {300, analysis::ContractKind::kSuit, kHearts, 8, 300};
  view.calls.push_back({maker, 300, kHearts, 8});
}

void Decide(benchmark::State& state, FairView view, int which) {
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    // A fresh player each time: what an earlier search learnt would help.
    FairPlayer player(1);
    FairSettings settings;
    settings.searchBudget *= static_cast<std::uint64_t>(state.range(0));
    settings.samples *= static_cast<int>(state.range(0));
    player.SetSettings(settings);
    const std::uint64_t before = player.Nodes();
    switch (which) {
      case 0: benchmark::DoNotOptimize(player.ChooseBid(view).bid); break;
      case 1: benchmark::DoNotOptimize(player.ChooseDiscards(view).discards); break;
      default: benchmark::DoNotOptimize(player.ChoosePlay(view).card); break;
    }
    nodes += player.Nodes() - before;
  }
  state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}

void BM_FairBid(benchmark::State& state) {
  FairView view = View(kWest, "JH,JD,HJ,AH,KH,9H,6H,AC,5D,6S");
  constexpr int kSixOf[] = {80, 60, 100, 40, 120};
  view.legalCalls.push_back({kBidPass, analysis::ContractKind::kSuit, kNone, 0, 0});
  for (int tricks = 6; tricks <= 10; ++tricks)
    for (Suit suit = 0; suit <= kNoTrump; ++suit) {
      const int value = kSixOf[suit] + 100 * (tricks - 6);
      view.legalCalls.push_back({value, suit == kNoTrump ? analysis::ContractKind::kNoTrump
                                                         : analysis::ContractKind::kSuit, suit, tricks, value});
    }
  view.legalCalls.push_back({kBidMisere, analysis::ContractKind::kMisere, kNoTrump, 0, 250});
  Decide(state, view, 0);
}

void BM_FairDiscards(benchmark::State& state) {
  FairView view = View(kWest, "JH,JD,HJ,AH,KH,9H,6H,AC,5D,6S,TD,5S,QS");
  EightHearts(view, kWest);
  view.kitty = Cards("TD,5S,QS");
  Decide(state, view, 1);
}

void BM_FairFirstLead(benchmark::State& state) {
  FairView view = View(kWest, "JH,JD,HJ,AH,KH,9H,6H,AC,TD,QS");
  EightHearts(view, kWest);
  view.discards = Cards("5D,6S,5S");
  view.current.leader = kWest;
  Decide(state, view, 2);
}

void BM_FairDefence(benchmark::State& state) {
  FairView view = View(kNorth, "QH,5H,AD,KD,9D,TS,8S,KC,7C,6C");
  EightHearts(view, kWest);
  view.current.leader = kWest;
  view.current.plays = {{kWest, CardFromText("AC")}};
  Decide(state, view, 2);
}

// The default count of deals and search, and twice and four times as much.
constexpr int kDefault = 1;
BENCHMARK(BM_FairBid)->Arg(kDefault)->Arg(2 * kDefault)->Arg(4 * kDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FairDiscards)->Arg(kDefault)->Arg(2 * kDefault)->Arg(4 * kDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FairFirstLead)->Arg(kDefault)->Arg(2 * kDefault)->Arg(4 * kDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FairDefence)->Arg(kDefault)->Arg(2 * kDefault)->Arg(4 * kDefault)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
