// The lobby's two answers on the hub of the full save: the own row read and shown, then three
// opponents read and their cards built (budget: under 400 us for both). The lobby's own requests
// are stopped: the answers are handed to it as they would arrive.
#include <benchmark/benchmark.h>

#include <chrono>

#include "PvPAnswers.h"
#include "engine/core/Resources.h"
#include "hub/HubBenchWorld.h"
#include "online/PanelPvP.h"

namespace {

void BM_LobbyShowsBothAnswers(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  engine::GameObject* screen = main.SpawnByResource(PanelPvP::kPath, main.mainParent.Get());
  auto* lobby = screen->GetComponent<PanelPvP>();
  lobby->StopAllCoroutines();  // the own-row query it sent at creation
  main.DestroyPanelLoadData_PvP();
  const std::string own = pvp_bench::Row(51);
  const std::string opponents = pvp_bench::Opponents(50, 3);
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(lobby->ShowUIHero(own));
    benchmark::DoNotOptimize(lobby->SpawnFrameSelectEnemy(opponents));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    engine.Tick(hub_bench::kFrame);  // the cards shown before go at the end of the frame
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_LobbyShowsBothAnswers)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
