// One whole game played out by the computer at every seat through the real
// flow, headless: the speed the simulation tool runs at.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ai/AIEuchre.h"
#include "cards/Deck.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "platform/core/HeadlessHost.h"
#include "players/Player.h"
#include "rules/Scorecard.h"

namespace {

// Counts the deals, thrown-in ones too: every deal starts from a new deal
// number, and the turn indicator moves at least once in each.
class CountingHost : public fh::HeadlessHost {
 public:
  void Attach(const fh::Core& core) { m_core = &core; }
  void ShowTurnIndicator(int /*seat*/) override {
    const auto number = m_core->deck->GetDealNumber();
    if (number != m_lastDeal) {
      m_lastDeal = number;
      ++deals;
    }
  }
  long deals = 0;

 private:
  const fh::Core* m_core = nullptr;
  std::int32_t m_lastDeal = 0;
};

void GamePlayout(benchmark::State& state) {
  const int variation = static_cast<int>(state.range(0));
  int seed = 1;
  long hands = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CountingHost host;
    fh::Core core(host);
    host.Attach(core);
    core.CreateAll();
    core.player->SetPosition(0, "Bench");
    for (int seat = 1; seat <= 3; ++seat) core.player->SetPosition(seat, "");
    core.scorecard->SetVariation(variation, false);
    core.deck->SeedRandom(seed, host.TickCount());
    core.deck->SeedGeneralRandom(static_cast<unsigned>(seed));
    core.ai->SeedRandom(static_cast<unsigned>(seed));
    ++seed;
    core.engine->m_flgAutoPlayout = true;
    state.ResumeTiming();

    core.engine->NewGame();
    hands += host.deals;
  }
  const double dealt = static_cast<double>(hands);
  state.counters["hands/game"] = benchmark::Counter(dealt, benchmark::Counter::kAvgIterations);
  // Per dealt hand (a thrown-in deal too), by the CPU time of the games.
  state.counters["hands/s"] = benchmark::Counter(dealt, benchmark::Counter::kIsRate);
  state.counters["time/hand"] = benchmark::Counter(dealt, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(GamePlayout)->Arg(200)->Arg(205)->Arg(210)->Arg(215)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
