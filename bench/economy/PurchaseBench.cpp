// The purchase road on the hub of the full test save (in-memory store, engine only): a store
// completion raised on another thread and handled at the next frame (grant, alert, popup), and
// the opening of the diamond shop (five price lookups) and of an offer screen.
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "hub/HubBenchWorld.h"
#include "platform/services/Services.h"

namespace {

using hub_bench::kFrame;

void EndFrame() { engine::Engine::Get().Tick(kFrame); }

// A fresh service set first, so that no subscription of an earlier hub answers twice.
MainManager& Hub() {
  platform::Services::ResetToSimulated();
  return hub_bench::HubOfTheFullSave();
}

void DestroyOverlays(MainManager& main) {
  engine::Transform* parent = main.mainParent.Get();
  for (int i = 0; parent && i < parent->ChildCount(); ++i) engine::Destroy(parent->GetChild(i)->GetGameObject());
}

// "Starter Package" completed on the store's thread with no screen waiting: the frame that
// carries it to the main thread grants it by name (goods, reward popup, flag, offer buttons) and
// shows the alert.
void BM_CompletionFromAnotherThreadToGoodsAlertAndPopup(benchmark::State& state) {
  MainManager& main = Hub();
  platform::SimulatedPurchases& store = platform::Services::Simulated().purchases;
  for (auto _ : state) {
    state.PauseTiming();
    std::thread([&store] { store.purchaseCompleted.Raise("Starter Package"); }).join();
    state.ResumeTiming();
    EndFrame();
    state.PauseTiming();
    DestroyOverlays(main);
    EndFrame();
    platform::Services::Simulated().alerts.Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CompletionFromAnotherThreadToGoodsAlertAndPopup)->Unit(benchmark::kMicrosecond);

// A frame of the same hub with nothing queued, to subtract from the figure above.
void BM_IdleHubFrame(benchmark::State& state) {
  Hub();
  for (auto _ : state) EndFrame();
}
BENCHMARK(BM_IdleHubFrame)->Unit(benchmark::kMicrosecond);

void Open(benchmark::State& state, void (MainManager::*open)()) {
  MainManager& main = Hub();
  for (auto _ : state) {
    (main.*open)();
    state.PauseTiming();
    DestroyOverlays(main);
    EndFrame();
    state.ResumeTiming();
  }
}

void BM_OpenDiamondShop(benchmark::State& state) { Open(state, &MainManager::ButtonOpenPanelShopDiamond); }
BENCHMARK(BM_OpenDiamondShop)->Unit(benchmark::kMicrosecond);

void BM_OpenOffer(benchmark::State& state) { Open(state, &MainManager::ButtonOpenPanelGiftComboCookies_2); }
BENCHMARK(BM_OpenOffer)->Unit(benchmark::kMicrosecond);

void BM_OpenGoldShop(benchmark::State& state) { Open(state, &MainManager::ButtonOpenPanelShopGold); }
BENCHMARK(BM_OpenGoldShop)->Unit(benchmark::kMicrosecond);

}  // namespace
