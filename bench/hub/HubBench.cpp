// The hub side's costs: one frame of the loading screen (running skeleton, waiting sequence; no
// drawing), the main-thread queue under load from four threads and empty, and the lookup of a
// registered service through the singleton base.
#include <benchmark/benchmark.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/App.h"
#include "hub/HubContent.h"
#include "hub/LoadingControl.h"
#include "hub/MainThreadDispatcher.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

void FreshEngine() {
  static bool registered = false;
  if (!registered) {
    RegisterHub();
    registered = true;
  }
  engine::Engine::Reset();
  engine::GameStatics::ResetAll();
  engine::Log::SetEcho(false, false);
  engine::PlayerPrefs::OpenInMemory();
  engine::Random::InitState(7);
}

// The loading screen waits out its 3 s; the index 0 keeps it there, so every frame is the same.
void BM_LoadingScreenFrame(benchmark::State& state) {
  FreshEngine();
  engine::Engine& engine = engine::Engine::Get();
  engine.LoadScene(hub_content::kGameLoading);
  engine.LoadPendingSceneNow();
  LoadingControl::indexLoading = 0;
  for (int i = 0; i < 10; ++i) engine.Tick(kFrame);
  for (auto _ : state) engine.Tick(kFrame);
  // The hero must really be running: its track time has moved on with the frames.
  const auto* hero = engine.FindObjectOfType<LoadingControl>()->spineChar.Get();
  const engine::TrackEntry* track = hero ? hero->State().GetCurrent(0) : nullptr;
  state.SetLabel(track ? hero->AnimationName() + " at " + std::to_string(track->TrackTime()) + " s" : "no hero");
}
BENCHMARK(BM_LoadingScreenFrame);

// 10,000 actions queued by four threads at once, then drained in one frame.
void BM_QueueTenThousandFromFourThreads(benchmark::State& state) {
  FreshEngine();
  MainThreadDispatcher::Init(nullptr);
  engine::Engine& engine = engine::Engine::Get();
  int ran = 0;
  for (auto _ : state) {
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
      workers.emplace_back([&ran] {
        for (int k = 0; k < 2500; ++k) MainThreadDispatcher::Enqueue([&ran] { ++ran; });
      });
    }
    for (auto& worker : workers) worker.join();
    engine.Tick(kFrame);
  }
  benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_QueueTenThousandFromFourThreads)->Unit(benchmark::kMillisecond);

// The queue object's drain with nothing queued.
void BM_QueueEmptyDrain(benchmark::State& state) {
  FreshEngine();
  MainThreadDispatcher::Init(nullptr);
  auto* queue = Singleton<MainThreadDispatcher::MainThreadDispatcherPlaymode>::Instance.Get();
  for (auto _ : state) queue->Update();
}
BENCHMARK(BM_QueueEmptyDrain);

void BM_AppInstanceOnceRegistered(benchmark::State& state) {
  FreshEngine();
  benchmark::DoNotOptimize(Singleton<App>::Instance.Get());
  for (auto _ : state) benchmark::DoNotOptimize(Singleton<App>::Instance.Get());
}
BENCHMARK(BM_AppInstanceOnceRegistered);

}  // namespace

BENCHMARK_MAIN();
