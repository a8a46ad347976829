// A battle frame in steady combat: three heroes (immortal, as before the tutorial ends) against
// 30 dogs of mixed kinds with two bosses, preset to the first battle's unkillable health, the
// shooting kinds' bullets in flight; the whole tick, no drawing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BattleBenchWorld.h"
#include "battle/BattleContent.h"
#include "battle/dogs/EnemyBulletControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/modes/GameManager.h"
#include "battle/heroes/HeroControl.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/modes/TutManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/CSVReader.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/MapManager.h"

namespace {

using battle_bench::kFrame;
constexpr int kDogs = 30;
constexpr int kBosses[] = {15, 17};
constexpr float kWarmUpSeconds = 6.f;

// The hub's store and a tutorial at stage 3, then the battle scene at level 10 with its heroes
// and no waves; the dogs are placed by hand around the heroes.
ObjectGameManager* LoadCombat() {
  ObjectGameManager* registry = battle_bench::LoadBattle("HeroPrefabs/Cat_");
  engine::Random::InitState(11);
  auto tutorial = std::make_shared<TutManager>();
  tutorial->TutIndex = 3;
  TutManager::Instance = tutorial;
  MapManager::LevelNow = 10;
  engine::Engine& engine = engine::Engine::Get();
  engine.Tick(kFrame);  // the heroes spawn
  UIGameManager* hud = engine::FindObjectOfType<UIGameManager>();
  for (int i = 0; i < kDogs; ++i) {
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
  for (float t = 0.f; t < kWarmUpSeconds; t += kFrame) engine.Tick(kFrame);
  return registry;
}

void BM_BattleFrameInCombat(benchmark::State& state) {
  ObjectGameManager* registry = LoadCombat();
  engine::Engine& engine = engine::Engine::Get();
  std::size_t bullets = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    engine.Tick(kFrame);
    if (++frames % 64 == 0) {
      state.PauseTiming();
      bullets += engine.FindObjectsOfType<EnemyBulletControl>().size();
      state.ResumeTiming();
    }
  }
  state.counters["heroes"] = ObjectGameManager::CountLive(registry->lstHero);
  state.counters["dogs"] = ObjectGameManager::CountLive(registry->lstEnemy);
  state.counters["bullets"] = frames >= 64 ? static_cast<double>(bullets) / static_cast<double>(frames / 64) : 0.0;
  engine::Engine::Reset();
}
BENCHMARK(BM_BattleFrameInCombat)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
