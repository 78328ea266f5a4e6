// One whole game played out by the computer at every seat through the real
// flow, headless: the speed the simulation tool runs at.
#include <benchmark/benchmark.h>

#include "ai/AIEuchre.h"
#include "cards/Deck.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "platform/core/HeadlessHost.h"
#include "players/Player.h"
#include "rules/Scorecard.h"

namespace {

void GamePlayout(benchmark::State& state) {
  const int variation = static_cast<int>(state.range(0));
  int seed = 1;
  long hands = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fh::HeadlessHost host;
    fh::Core core(host);
    core.CreateAll();
    core.player->SetPosition(0, "Bench");
    for (int seat = 1; seat <= 3; ++seat) core.player->SetPosition(seat, "");
    core.scorecard->SetVariation(variation, false);
    core.deck->SeedRandom(seed);
    core.deck->SeedGeneralRandom(static_cast<unsigned>(seed));
    core.ai->SeedRandom(static_cast<unsigned>(seed));
    ++seed;
    core.engine->m_flgAutoPlayout = true;
    state.ResumeTiming();

    core.engine->NewGame();
    hands += core.scorecard->GetHandNumInGame() - 1;
  }
  state.counters["hands/game"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(GamePlayout)->Arg(200)->Arg(205)->Arg(210)->Arg(215)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
