// The daily, profile and settings screens on the hub of the full test save, engine only (no
// drawing): each screen opened as its hub button opens it and started by its first frame, and a
// challenge page turn (the boss's skeleton swap, the description and three icons). The opening
// figures include one hub frame; BM_HubFrame gives that frame alone.
#include <benchmark/benchmark.h>

#include "economy/PanelChallenge.h"
#include "economy/PanelSetAvatar.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "hub/HubBenchWorld.h"

namespace {

using hub_bench::HubOfTheFullSave;
using hub_bench::kFrame;

void EndFrame() { engine::Engine::Get().Tick(kFrame); }

// The screen component of type T, live, or null.
template <class T>
T* LiveScreen() {
  for (const auto& object : engine::Engine::Get().Objects()) {
    if (object->IsDestroyed()) continue;
    if (T* component = object->GetComponent<T>()) return component;
  }
  return nullptr;
}

void BM_HubFrame(benchmark::State& state) {
  HubOfTheFullSave();
  for (auto _ : state) EndFrame();
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

// Opens through `open`, runs the frame that starts the screen, then (untimed) destroys the screen
// named `name` and lets the frame end take it.
void OpenScreen(benchmark::State& state, void (MainManager::*open)(), const char* name) {
  MainManager& main = HubOfTheFullSave();
  for (auto _ : state) {
    (main.*open)();
    EndFrame();
    state.PauseTiming();
    if (engine::GameObject* screen = engine::Engine::Get().Find(name)) engine::Destroy(screen);
    main.TempPanelBot = nullptr;
    EndFrame();
    state.ResumeTiming();
  }
}

void BM_OpenProfile(benchmark::State& state) {
  OpenScreen(state, &MainManager::ButtonOpenPanelSetAvatar, "PanelSetAvatar");
  PanelSetAvatar* probe = nullptr;
  MainManager::Instance.Value()->ButtonOpenPanelSetAvatar();
  EndFrame();
  probe = LiveScreen<PanelSetAvatar>();
  state.SetLabel(std::to_string(probe ? probe->parentButtonAvatar->ChildCount() : 0) + " avatar buttons");
}
BENCHMARK(BM_OpenProfile)->Unit(benchmark::kMicrosecond);

void BM_OpenMissions(benchmark::State& state) { OpenScreen(state, &MainManager::ButtonOpenPanelMission, "PanelMission"); }
BENCHMARK(BM_OpenMissions)->Unit(benchmark::kMicrosecond);

void BM_OpenSignIn(benchmark::State& state) {
  OpenScreen(state, &MainManager::ButtonOpenPanelSignReward, "PanelSignReward");
}
BENCHMARK(BM_OpenSignIn)->Unit(benchmark::kMicrosecond);

void BM_OpenChallenge(benchmark::State& state) {
  OpenScreen(state, &MainManager::ButtonOpenPanelChallenge, "PanelChallenge");
}
BENCHMARK(BM_OpenChallenge)->Unit(benchmark::kMicrosecond);

void BM_OpenFriendZone(benchmark::State& state) {
  OpenScreen(state, &MainManager::ButtonOpenPanelFriendZone, "PanelFriendZone");
}
BENCHMARK(BM_OpenFriendZone)->Unit(benchmark::kMicrosecond);

void BM_OpenSettings(benchmark::State& state) {
  OpenScreen(state, &MainManager::ButtonOpenPanelSetting, "PanelSetting");
}
BENCHMARK(BM_OpenSettings)->Unit(benchmark::kMicrosecond);

void BM_ChallengePageTurn(benchmark::State& state) {
  MainManager& main = HubOfTheFullSave();
  main.ButtonOpenPanelChallenge();
  EndFrame();
  PanelChallenge* panel = LiveScreen<PanelChallenge>();
  for (auto _ : state) panel->ButtonRight();
}
BENCHMARK(BM_ChallengePageTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
