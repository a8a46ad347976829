// A frame of the battle scene between waves: the stage controller waiting, three standing heroes
// followed by the camera, 60 floating numbers and 10 pickups in flight (no drawing); and the
// creation of one floating number, which dogs make on every hit.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>

#include "BattleBenchWorld.h"
#include "battle/BattleContent.h"
#include "battle/hud/FlyHealthEnemy.h"
#include "battle/modes/GameManager.h"
#include "battle/heroes/HeroControl.h"
#include "battle/modes/ObjectGameManager.h"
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
constexpr int kNumbers = 60;
constexpr int kPickups = 10;
constexpr double kPickupRecycle = 1.2;  // replaced before they pay, so 10 stay in flight

// Adds nothing to HeroControl, so the three heroes run the base class's code alone, without what a
// hero kind would add.
class BenchHero : public HeroControl {};

// Google Benchmark may run a benchmark function several times, and both benchmarks here load the
// battle, so the templates are registered on the first call only, while the world is rebuilt on
// each.
ObjectGameManager* LoadBattle() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    for (int id = 1; id <= 3; ++id) {
      // The id is captured by value because the stored function runs long after the loop variable
      // is gone.
      engine::Resources::Register("BenchHero/Cat_" + std::to_string(id), [id](engine::Transform* parent) {
        auto* object = engine::GameObject::Create("BenchHero", parent);
        object->AddComponent<BenchHero>()->idHero = id;
        return object;
      });
    }
  }
  ObjectGameManager* registry = battle_bench::LoadBattle("BenchHero/Cat_");
  // The stage controller spawns the heroes in this first tick, so they stand before timing begins.
  engine::Engine::Get().Tick(kFrame);
  return registry;
}

engine::GameObject* MakeNumber(const engine::Template& number, int damage) {
  engine::GameObject* object = engine::Instantiate(number, engine::Vector3{1.f, -1.f, 0.f});
  // Damage values divisible by 5 (5, 10, 15) pass true, so a run covers both values of the flag.
  object->GetComponent<FlyHealthEnemy>()->GetObject(damage, damage % 5 == 0);
  return object;
}

void BM_BattleFrameBetweenWaves(benchmark::State& state) {
  ObjectGameManager* registry = LoadBattle();
  const engine::Template number = registry->flyHealthEnemy[0];
  const engine::Template gold = engine::Resources::Load(battle_content::kGoldDrop);
  // Oldest first in both queues. A number that is destroyed reads null through its Ref and is
  // dropped once it reaches the front.
  std::deque<engine::Ref<engine::GameObject>> numbers;
  std::deque<std::pair<engine::Ref<engine::GameObject>, double>> pickups;
  int damage = 1;
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    while (!numbers.empty() && !numbers.front()) numbers.pop_front();
    while (numbers.size() < kNumbers) numbers.emplace_back(MakeNumber(number, ++damage));
    // Pickups leave by age, not by being gone: one made at 2.0 s is replaced once the clock passes
    // 3.2 s, about 72 ticks later. One that has already vanished keeps its place until then, and
    // the null check skips its Destroy.
    while (!pickups.empty() && engine.time - pickups.front().second > kPickupRecycle) {
      if (auto* pickup = pickups.front().first.Get()) engine::Destroy(pickup);
      pickups.pop_front();
    }
    while (pickups.size() < kPickups) pickups.emplace_back(engine::Instantiate(gold, engine::Vector3{}), engine.time);
    // The refill above is timed along with the tick; the first pass makes all 60 numbers and 10
    // pickups.
    engine.Tick(kFrame);
  }
  // Must be read before Reset, since the registry belongs to the scene that Reset clears.
  state.counters["heroes"] = ObjectGameManager::CountLive(registry->lstHero);
  engine::Engine::Reset();
}
BENCHMARK(BM_BattleFrameBetweenWaves)->Unit(benchmark::kMicrosecond);

void BM_CreateFloatingNumber(benchmark::State& state) {
  ObjectGameManager* registry = LoadBattle();
  const engine::Template number = registry->flyHealthEnemy[0];
  int made = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeNumber(number, ++made));
    // Without this clearing the scene would grow with the iteration count. It happens off the
    // clock, so only creation is measured.
    if (made % 200 == 0) {
      state.PauseTiming();
      engine::Engine::Get().Tick(1.f);  // the batch reaches its destroy time and leaves
      engine::Engine::Get().Tick(kFrame);
      state.ResumeTiming();
    }
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_CreateFloatingNumber)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
