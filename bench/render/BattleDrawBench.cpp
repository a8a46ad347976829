// Drawing the game's real screens with the software renderer at 1920 x 1080: a busy battle frame
// (three heroes, 30 or 100 dogs with two bosses, their bullets, skill objects, floating numbers,
// the HUD and the skill bar) with pictures, beside the same frame as labelled shapes (the art
// index emptied); and the first use of pictures: one part rasterised, a level's and the hub's
// first frame. "svg_per_frame" counts rasterisations during the timed frames (it should be 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "../battle/BattleBenchWorld.h"
#include "../hub/HubBenchWorld.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/hud/UIGameManager.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/modes/TutManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/ArtIndex.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"

namespace {

using battle_bench::kFrame;
constexpr int kBosses[] = {15, 17};

// The combat of the dogs benchmark: level 10, the heroes immortal, `dogs` dogs placed around
// them, six seconds of fighting so that bullets, skills and numbers are in the air.
void LoadCombat(int dogs) {
  ObjectGameManager* registry = battle_bench::LoadBattle("HeroPrefabs/Cat_");
  engine::Random::InitState(11);
  auto tutorial = std::make_shared<TutManager>();
  tutorial->TutIndex = 3;
  TutManager::Instance = tutorial;
  MapManager::LevelNow = 10;
  engine::Engine& engine = engine::Engine::Get();
  engine.Tick(kFrame);
  UIGameManager* hud = engine::FindObjectOfType<UIGameManager>();
  for (int i = 0; i < dogs; ++i) {
    int id = i < 2 ? kBosses[i] : (i - 2) % 14 + 1;
    float x = -4.f + static_cast<float>(i % 10) * 0.9f;
    float y = -2.f + static_cast<float>(i % 3) * 0.5f;
    engine::GameObject* dog =
        engine::Instantiate(engine::Resources::Load("EnemyPrefabs/Dog_" + std::to_string(id)), {x, y, 0.f});
    auto* unit = dog->GetComponent<EnemyControl>();
    unit->GetObject(registry, hud);
    unit->healthNow = EnemyControl::kUnkillableHealth;
    registry->lstEnemy.emplace_back(dog);
  }
  for (float t = 0.f; t < 6.f; t += kFrame) engine.Tick(kFrame);
}

// range(0): dogs; range(1): 1 with pictures, 0 as labelled shapes.
void BM_BattleDraw(benchmark::State& state) {
  std::string error;
  auto device = engine::RenderDevice::CreateOffscreen(1920, 1080, error);
  if (!device) {
    state.SkipWithError(error.c_str());
    return;
  }
  LoadCombat(static_cast<int>(state.range(0)));
  if (state.range(1) == 0) engine::ArtIndex::LoadFromText(R"({"pictures": []})");
  engine::SceneRenderer scene(*device);
  engine::Engine& engine = engine::Engine::Get();
  // A few frames first: textures and texts made for what the fight shows.
  for (int i = 0; i < 30; ++i) {
    engine.Tick(kFrame);
    scene.Draw();
  }
  std::uint64_t before = scene.GetPainter().Pictures().Rasterised();
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine.Tick(kFrame);
    state.ResumeTiming();
    scene.Draw();
    ++frames;
  }
  state.counters["svg_per_frame"] =
      static_cast<double>(scene.GetPainter().Pictures().Rasterised() - before) / static_cast<double>(frames);
  state.counters["textures"] = static_cast<double>(scene.GetPainter().Pictures().Size());
  engine::Engine::Reset();
}
BENCHMARK(BM_BattleDraw)
    ->ArgNames({"dogs", "pictures"})
    ->ArgsProduct({{30, 100}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// One figure part at a new size: the file read and rasterised into a texture (a fresh cache each
// time, so every Get rasterises).
void BM_FirstUseOfAPart(benchmark::State& state) {
  std::string error;
  auto device = engine::RenderDevice::CreateOffscreen(1920, 1080, error);
  if (!device) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::uint64_t rasterised = 0;
  for (auto _ : state) {
    engine::PictureCache cache(device->Renderer());
    benchmark::DoNotOptimize(cache.Get("parts/cat_head.svg", 86, 84, {0.9f, 0.6f, 0.3f, 1.f}));
    rasterised += cache.Rasterised();
  }
  state.counters["rasterised"] = static_cast<double>(rasterised) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstUseOfAPart)->Unit(benchmark::kMicrosecond);

// The first frame of a level with a fresh renderer (every picture it shows rasterised), less a
// later frame's drawing.
void BM_FirstFrameOfALevel(benchmark::State& state) {
  std::string error;
  auto device = engine::RenderDevice::CreateOffscreen(1920, 1080, error);
  if (!device) {
    state.SkipWithError(error.c_str());
    return;
  }
  LoadCombat(30);
  for (auto _ : state) {
    engine::SceneRenderer scene(*device);
    auto start = std::chrono::steady_clock::now();
    scene.Draw();
    auto first = std::chrono::steady_clock::now();
    scene.Draw();
    auto second = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>((first - start) - (second - first)).count());
    state.counters["pictures"] = static_cast<double>(scene.GetPainter().Pictures().Rasterised());
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_FirstFrameOfALevel)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstFrameOfTheHub(benchmark::State& state) {
  std::string error;
  auto device = engine::RenderDevice::CreateOffscreen(1920, 1080, error);
  if (!device) {
    state.SkipWithError(error.c_str());
    return;
  }
  hub_bench::HubOfTheFullSave();
  for (auto _ : state) {
    engine::SceneRenderer scene(*device);
    auto start = std::chrono::steady_clock::now();
    scene.Draw();
    auto first = std::chrono::steady_clock::now();
    scene.Draw();
    auto second = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>((first - start) - (second - first)).count());
    state.counters["pictures"] = static_cast<double>(scene.GetPainter().Pictures().Rasterised());
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_FirstFrameOfTheHub)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
