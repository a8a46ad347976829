// The economy's screens on the hub of the full test save, engine only (no drawing): the kitchen's
// tick and its opening, the reward popup with three cells, and the ten-result popup (ten draws,
// ten grants, ten cells) on the in-memory store and on a settings file inside one write scope.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "economy/PanelDial.h"
#include "economy/PanelKitchen.h"
#include "economy/PanelRewardDial900.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/HubBenchWorld.h"

namespace {

using hub_bench::HubOfTheFullSave;
using hub_bench::kFrame;

void EndFrame() { engine::Engine::Get().Tick(kFrame); }

// The kitchen's countdown tick on the full save's finished stove 2 (label, effects, display).
void BM_KitchenTick(benchmark::State& state) {
  MainManager& main = HubOfTheFullSave();
  main.ButtonOpenPanelKitchen();
  auto* kitchen = main.TempPanelBot->GetComponent<PanelKitchen>();
  for (auto _ : state) kitchen->CoolDownTime();
}
BENCHMARK(BM_KitchenTick);

// Opening the kitchen into the main slot on a cooking stove: build, wire, first tick at once.
void BM_OpenKitchen(benchmark::State& state) {
  MainManager& main = HubOfTheFullSave();
  for (auto _ : state) {
    main.ButtonOpenPanelKitchen();
    state.PauseTiming();
    EndFrame();  // the replaced kitchen goes
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenKitchen);

// The reward popup with three cells, through the hub as every reward screen opens it.
void BM_RewardPopupThreeCells(benchmark::State& state) {
  MainManager& main = HubOfTheFullSave();
  for (auto _ : state) {
    engine::GameObject* popup = main.CreateDialogReward({2, 3, 6}, {1000, 20, 7});
    state.PauseTiming();
    engine::Destroy(popup);
    EndFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RewardPopupThreeCells);

void TenResults(benchmark::State& state, bool onDisk) {
  std::filesystem::path file;
  MainManager& main = HubOfTheFullSave();
  if (onDisk) {
    // The same save in a file: the grants' "HeroInfo" writes reach the disk.
    file = std::filesystem::temp_directory_path() / ("cats-bench-economy-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(file);
    engine::PlayerPrefs::Open(file);
    full_save::Write();
    engine::Engine::Get().LoadScene(hub_content::kMain);
    engine::Engine::Get().LoadPendingSceneNow();
    EndFrame();
  }
  MainManager& hub = onDisk ? *MainManager::Instance.Value() : main;
  hub.ButtonOpenPanelDial();
  auto* dial = hub.TempPanelBot->GetComponent<PanelDial>();
  for (auto _ : state) {
    engine::GameObject* popup = nullptr;
    {
      engine::PlayerPrefs::Batch batch;
      popup = dial->SpawnByResource(PanelRewardDial900::kPath, hub.mainParent.Get());
      popup->GetComponent<PanelRewardDial900>()->GetObject(dial);
    }
    state.PauseTiming();
    engine::Destroy(popup);
    EndFrame();
    state.ResumeTiming();
  }
  if (onDisk) {
    engine::PlayerPrefs::OpenInMemory();
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
  }
}

void BM_TenResultPopupInMemory(benchmark::State& state) { TenResults(state, false); }
BENCHMARK(BM_TenResultPopupInMemory);

void BM_TenResultPopupOnDisk(benchmark::State& state) { TenResults(state, true); }
BENCHMARK(BM_TenResultPopupOnDisk);

}  // namespace

BENCHMARK_MAIN();
