// The skill shapes and summons: hero 27's area strike on 30 dogs in a scene of about 1,000
// objects (the strike's call alone), and a frame of heroes 13, 30 and 24 against 30 dogs with the
// trooper, the striker and nine burst objects in flight, beside the same frame without them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "BattleBenchWorld.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/HeroSkillShapes.h"
#include "battle/heroes/Hero_13.h"
#include "battle/heroes/Hero_24.h"
#include "battle/heroes/Hero_27.h"
#include "battle/heroes/Hero_30.h"
#include "battle/heroes/Trooper_13.h"
#include "battle/modes/TutManager.h"
#include "battle/hud/UIGameManager.h"
#include "engine/core/Resources.h"

namespace {

using battle_bench::kFrame;
constexpr int kDogs = 30;
constexpr std::size_t kSceneObjects = 1000;
constexpr std::size_t kBurstObjects = 9;
constexpr int kStrongHealth = 1000000000;
constexpr float kAboveTheDogs = 3.f;

// The team's battle with the heroes immortal (tutorial stage 3) and 30 unkillable dogs in front.
ObjectGameManager* LoadTeam(std::vector<int> team, bool dogsHold) {
  ObjectGameManager* registry = battle_bench::LoadBattle("HeroPrefabs/Cat_");
  auto tutorial = std::make_shared<TutManager>();
  tutorial->TutIndex = 3;
  TutManager::Instance = tutorial;
  DataManager::Instance->selectedHero.selected = std::move(team);
  engine::Engine& engine = engine::Engine::Get();
  engine.Tick(kFrame);  // the heroes spawn
  UIGameManager* hud = engine::FindObjectOfType<UIGameManager>();
  float front = registry->lstHero.front()->GetTransform()->Position().x;
  for (int i = 0; i < kDogs; ++i) {
    float x = front + 1.f + static_cast<float>(i % 10) * 0.3f;
    float y = -2.f + static_cast<float>(i % 3) * 0.5f;
    engine::GameObject* dog =
        engine::Instantiate(engine::Resources::Load("EnemyPrefabs/Dog_" + std::to_string(i % 14 + 1)), {x, y, 0.f});
    auto* unit = dog->GetComponent<EnemyControl>();
    unit->GetObject(registry, hud);
    unit->healthNow = EnemyControl::kUnkillableHealth;
    unit->isStop = dogsHold;
    registry->lstEnemy.emplace_back(dog);
  }
  for (float t = 0.f; t < 1.f; t += kFrame) engine.Tick(kFrame);
  return registry;
}

// The dogs stay standing however long the benchmark runs.
void HealDogs(ObjectGameManager* registry) {
  for (auto& entry : registry->lstEnemy) {
    if (auto* dog = entry ? entry->GetComponent<EnemyControl>() : nullptr)
      dog->healthNow = EnemyControl::kUnkillableHealth;
  }
}

template <class Kind>
Kind* TeamHero(ObjectGameManager* registry, int id) {
  for (auto& entry : registry->lstHero) {
    auto* hero = entry->GetComponent<HeroControl>();
    if (hero->idHero == id) return static_cast<Kind*>(hero);
  }
  return nullptr;
}

void BM_Hero27AreaStrike30Dogs(benchmark::State& state) {
  ObjectGameManager* registry = LoadTeam({27, 2, 3}, true);
  auto* striker = TeamHero<Hero_27>(registry, 27);
  striker->minDistanceAttackX = 3.f;  // every dog in reach
  striker->minDistanceAttackY = 1.f;
  striker->levelSkillHero = 3;
  engine::Engine& engine = engine::Engine::Get();
  // Filler up to about 1,000 objects; a strike's own 30 numbers and 30 hit effects come on top
  // of the last strike's, which stand in the scene as a fight's would.
  while (engine.Objects().size() + 2 * kDogs < kSceneObjects) engine::GameObject::Create("filler");
  striker->SetDamageSkill();
  std::size_t steady = engine.Objects().size();
  int hitDogs = 0;
  for (auto _ : state) {
    std::size_t before = engine.Objects().size();
    auto start = std::chrono::steady_clock::now();
    striker->SetDamageSkill();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    hitDogs = 0;
    for (auto& entry : registry->lstEnemy) {
      if (entry->GetComponent<EnemyControl>()->healthNow < EnemyControl::kUnkillableHealth) ++hitDogs;
    }
    // Keep the scene as it was: this strike's numbers and effects go, the dogs heal.
    const auto& objects = engine.Objects();
    for (std::size_t i = before; i < objects.size(); ++i) engine::Destroy(objects[i].get());
    HealDogs(registry);
    engine.Tick(kFrame);
  }
  state.counters["scene_objects"] = static_cast<double>(steady);
  state.counters["dogs_hit"] = hitDogs;
  engine::Engine::Reset();
}
BENCHMARK(BM_Hero27AreaStrike30Dogs)->UseManualTime()->Unit(benchmark::kMicrosecond);

struct ShapesScene {
  ObjectGameManager* registry = nullptr;
  Hero_13* trooperHero = nullptr;
  Hero_30* strikerHero = nullptr;
  Hero_24* burstHero = nullptr;
  std::deque<engine::Ref<engine::GameObject>> burst;
};

ShapesScene LoadShapes() {
  ShapesScene scene;
  scene.registry = LoadTeam({13, 30, 24}, false);
  scene.trooperHero = TeamHero<Hero_13>(scene.registry, 13);
  scene.strikerHero = TeamHero<Hero_30>(scene.registry, 30);
  scene.burstHero = TeamHero<Hero_24>(scene.registry, 24);
  return scene;
}

// Keeps the trooper (made strong, so that it stands), the striker and nine burst objects alive;
// `mask` picks them (1 trooper, 2 striker, 4 burst), so each one's share shows.
void TopUp(ShapesScene& scene, int mask = 7) {
  if ((mask & 1) && !scene.trooperHero->trooperObject) {
    scene.trooperHero->levelSkillHero = 3;
    scene.trooperHero->SpawnSkill();
    if (auto* trooper = scene.trooperHero->trooperObject->GetComponent<Trooper_13>()) {
      trooper->maxHealth = trooper->health = kStrongHealth;
    }
  }
  if ((mask & 2) && !scene.strikerHero->trooperObject) {
    scene.strikerHero->levelSkillHero = 3;
    scene.strikerHero->SpawnSkill();
  }
  while (!scene.burst.empty() && !scene.burst.front()) scene.burst.pop_front();
  scene.burstHero->levelSkillHero = 3;
  while ((mask & 4) && scene.burst.size() < kBurstObjects) {
    // Above the dogs: the objects' own flight is measured, not the hits' numbers and effects,
    // which cost what any hit costs.
    float height = kAboveTheDogs + 0.05f * static_cast<float>(scene.burst.size());
    scene.burst.emplace_back(hero_shapes::SkillObjectAt(*scene.burstHero, scene.burstHero->skillPrefabs,
                                                        {scene.burstHero->skillPoint.x, height}));
  }
}

// Argument 7: all of them, the figure to compare with the frame without them.
void BM_ShapesFrame(benchmark::State& state) {
  ShapesScene scene = LoadShapes();
  for (auto _ : state) {
    TopUp(scene, static_cast<int>(state.range(0)));
    HealDogs(scene.registry);
    engine::Engine::Get().Tick(kFrame);
  }
  state.counters["dogs"] = ObjectGameManager::CountLive(scene.registry->lstEnemy);
  state.counters["burst"] = static_cast<double>(scene.burst.size());
  engine::Engine::Reset();
}
BENCHMARK(BM_ShapesFrame)->Arg(1)->Arg(2)->Arg(4)->Arg(7)->Unit(benchmark::kMicrosecond);

// The same three heroes and dogs without any summon or skill object.
void BM_ShapesFrameWithoutThem(benchmark::State& state) {
  ShapesScene scene = LoadShapes();
  for (auto _ : state) {
    HealDogs(scene.registry);
    engine::Engine::Get().Tick(kFrame);
  }
  state.counters["dogs"] = ObjectGameManager::CountLive(scene.registry->lstEnemy);
  engine::Engine::Reset();
}
BENCHMARK(BM_ShapesFrameWithoutThem)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
