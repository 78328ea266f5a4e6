// Speed of the table view at 1920 x 1080, offscreen: a full repaint of a
// table in play, and one frame of a card flying across it. A repaint under
// 4 ms and a frame under 2 ms let animations run at 60 frames a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "cards/Deck.h"
#include "cards/Hand.h"
#include "cards/Vocabulary.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "platform/core/HeadlessHost.h"
#include "players/Player.h"
#include "rules/Playfield.h"
#include "cards/GameState.h"
#include "rules/Trickcard.h"
#include "view/TableWindow.h"

namespace {

// A game in its first trick: bids made, two cards played.
struct Table {
  fh::HeadlessHost host;
  fh::Core core{host};
  std::unique_ptr<fh::frmView> view;

  Table() {
    host.MutableFolders().installFolder = FH_ART_FOLDER;
    core.CreateAll();
    core.engine->m_sngDelaySecs = 1.0f;
    core.player->SetDealer(3);
    core.deck->ShuffleCards(4711, host.TickCount());
    core.hand->SortHands();
    core.trickcard->SetBid(0, 260);
    core.trickcard->SetBid(fh::kWest, fh::kBidPass);
    core.trickcard->SetBid(fh::kNorth, fh::kBidPass);
    core.trickcard->SetBid(fh::kEast, fh::kBidPass);
    core.trickcard->SetTrumpsuit(fh::kClubs);
    core.engine->m_GameState = fh::GameState::NewTrick;
    for (int seat : {0, 1}) {
      core.playfield->AddCard(seat, core.hand->GetCard(seat, 0));
      core.hand->SetCard(seat, 0, fh::kNoCard);
    }
    view = std::make_unique<fh::frmView>();
    view->SetCore(&core);
    view->resize(1920, 1080);
    view->ResizeTable();
    view->PaintForm();
  }
};

void BM_FullRepaint(benchmark::State& state) {
  Table table;
  for (auto _ : state) {
    table.view->PaintForm();
    benchmark::DoNotOptimize(table.view->View().constBits());
  }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

constexpr int kFrameMs = 16;

void BM_CardAnimationFrame(benchmark::State& state) {
  Table table;
  // No measured repaint time: every tick draws a frame, however small the step.
  table.view->PaintTimeTotal = 0;
  table.view->PaintTimeCount = 0;
  fh::clsAnimate& animator = table.view->Animator();
  const auto fly = [&] {
    animator.DoCardAnimation("Bench", false, 1, 100, 900, 1700, 100, 25, Qt::black, 255, true, true);
  };
  fly();
  for (auto _ : state) {
    // A frame's worth of time at 60 frames a second on the view's clock.
    table.host.Sleep(kFrameMs);
    animator.RunDueFrames();
    benchmark::DoNotOptimize(table.view->AnimationOverlay().constBits());
    if (!animator.IsAnimating("Card@Bench")) {
      state.PauseTiming();
      fly();
      state.ResumeTiming();
    }
  }
  animator.RemoveAllAnimations();
}
BENCHMARK(BM_CardAnimationFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
