// The hub scene's costs, engine only (no drawing), on the full test save in an in-memory settings
// store: a hub load up to the end of its first frame, an idle hub frame with the energy countdown
// and the cat's timer pending, the frame whose energy tick grants a point, and a 40-object screen
// opened into the main slot in place of another.
#include <benchmark/benchmark.h>

#include <string>

#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/App.h"
#include "hub/HubContent.h"
#include "engine/ui/UiWidgets.h"
#include "hub/MainManager.h"
#include "support/save/FullSave.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr const char* kScreen40 = "Bench/Screen40";

void FreshHubWorld() {
  static bool registered = false;
  if (!registered) {
    RegisterHub();
    // A screen of 40 objects: a root, 13 rows of a box with a label and a button.
    engine::Resources::Register(kScreen40, [](engine::Transform* parent) {
      engine::GameObject* root = ui_widgets::FullScreen("Screen40", parent);
      for (int i = 0; i < 13; ++i) {
        engine::GameObject* row =
            ui_widgets::Box("Row", root->GetTransform(), {0.5f, 1.f}, {0.f, -80.f * i}, {800.f, 70.f});
        ui_widgets::Fill(row, engine::Color::White());
        ui_widgets::Label("Label", row->GetTransform(), {0.f, 0.5f}, {10.f, 0.f}, {500.f, 60.f}, "", 30,
                           engine::Color::Black());
        ui_widgets::CaptionButton("Go", row->GetTransform(), {1.f, 0.5f}, {-10.f, 0.f}, {140.f, 60.f}, "", 30,
                                   engine::Color::Black());
      }
      return root;
    });
    registered = true;
  }
  engine::Engine::Reset();
  engine::GameStatics::ResetAll();
  engine::Log::SetEcho(false, false);
  engine::PlayerPrefs::OpenInMemory();
  engine::Clock::SetFixed(engine::DateTime::FromLocal(2026, 3, 15, 10, 0, 0));
  engine::Random::InitState(7);
}

MainManager& LoadHub(const full_save::Options& options = {}) {
  full_save::Write(options);
  engine::Engine& engine = engine::Engine::Get();
  engine.LoadScene(hub_content::kMain);
  engine.LoadPendingSceneNow();
  engine.Tick(kFrame);
  return *MainManager::Instance.Value();
}

void BM_HubLoadToTheEndOfItsFirstFrame(benchmark::State& state) {
  FreshHubWorld();
  full_save::Write();
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    engine.LoadScene(hub_content::kMain);
    engine.LoadPendingSceneNow();
    engine.Tick(kFrame);
  }
  state.SetLabel(std::to_string(engine.Objects().size()) + " objects");
}
BENCHMARK(BM_HubLoadToTheEndOfItsFirstFrame)->Unit(benchmark::kMillisecond);

void BM_HubIdleFrame(benchmark::State& state) {
  FreshHubWorld();
  App::timeLevelStart = 3;  // the cat speaks, its hide pending
  MainManager& main = LoadHub({.energy = 50, .energyStampSecondsAgo = 0.});
  // A period longer than the run: the countdown ticks its labels every second and never grants.
  main.timeEnergy = {1000000, 0};
  main.CancelInvoke("CoolDownTimeEnergy");
  main.ShowUIEnergy();
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    // Keep the cat's timer pending; the countdown ticks once a second of frames (1 frame in 60).
    if (!main.IsInvoking("HideTalkCat")) main.Invoke("HideTalkCat", MainManager::kTalkCatSeconds);
    engine.Tick(kFrame);
  }
  state.SetLabel(main.IsInvoking("CoolDownTimeEnergy") ? "countdown running" : "no countdown");
}
BENCHMARK(BM_HubIdleFrame);

void BM_HubFrameGrantingAnEnergyPoint(benchmark::State& state) {
  FreshHubWorld();
  MainManager& main = LoadHub({.energy = 50, .energyStampSecondsAgo = 3600.});
  DataManager& store = *DataManager::Instance.Value();
  engine::Engine& engine = engine::Engine::Get();
  int granted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::PlayerPrefs::SetInt(SaveKeys::kEnergy, 50);
    store.timeEnergySave = engine::Clock::Now().AddSeconds(-3600.).ToBinary();
    main.CancelInvoke("CoolDownTimeEnergy");
    main.InvokeRepeating("CoolDownTimeEnergy", 0.f, 1.f);  // due in this frame
    state.ResumeTiming();
    engine.Tick(kFrame);
    granted += store.GetEnergy() == 51;
  }
  state.counters["granted"] = granted;
}
BENCHMARK(BM_HubFrameGrantingAnEnergyPoint);

void BM_MainSlotScreenOf40Objects(benchmark::State& state) {
  FreshHubWorld();
  MainManager& main = LoadHub();
  engine::Engine& engine = engine::Engine::Get();
  main.SpawnByResource(kScreen40, main.mainParent.Get());
  for (auto _ : state) {
    benchmark::DoNotOptimize(main.SpawnByResource(kScreen40, main.mainParent.Get()));
    state.PauseTiming();
    engine.Tick(kFrame);  // the replaced screen goes at the end of the frame
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MainSlotScreenOf40Objects);

}  // namespace
