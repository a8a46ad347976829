// Steady combat with the hero kinds: heroes 2, 7 and 9 (one melee, two ranged, immortal at
// tutorial stage 3) against 10 to 300 dogs (two of them bosses) whose health is put back every
// frame, about 20 bullets in flight and 6 skill objects made through the kinds' own SpawnSkill;
// the whole tick, the same state with the game's behaviours switched off (the engine's share), a
// bare loop of virtual Update calls over as many behaviours as that state holds (the floor the
// engine's share is held against), and a whole level 10 from loading to its end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "BattleBenchWorld.h"
#include "battle/CameraControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/BulletControl.h"
#include "battle/heroes/HeroKind.h"
#include "battle/heroes/Hero_7.h"
#include "battle/heroes/Hero_9.h"
#include "battle/hud/UIGameManager.h"
#include "battle/modes/TutManager.h"
#include "battle/skills/SkillControl.h"
#include "engine/core/Resources.h"
#include "engine/physics/TriggerSystem.h"

namespace {

using battle_bench::kFrame;
constexpr int kBosses[] = {15, 17};
constexpr std::size_t kBullets = 20;
constexpr std::size_t kSkillObjects = 6;

void DogCounts(benchmark::internal::Benchmark* bench) {
  bench->ArgName("dogs");
  for (int dogs : {10, 30, 100, 300}) bench->Arg(dogs);
}

// Everything the benchmark keeps across frames is held by Ref: a unit that is gone reads null
// instead of leaving a dangling pointer behind.
struct Combat {
  engine::Ref<ObjectGameManager> registry;
  std::vector<engine::Ref<HeroControl>> heroes;
  engine::Ref<Hero_7> ranged7;
  engine::Ref<Hero_9> ranged9;
  std::vector<engine::Ref<EnemyControl>> dogs;
  std::deque<engine::Ref<engine::GameObject>> bullets;
  std::deque<engine::Ref<engine::GameObject>> skills;
};

// Puts every dog's health back (they are hit all the time) and tells whether the field is still
// full: every dog and hero alive, the two shooters among them.
bool ReArm(Combat& combat) {
  bool full = combat.registry && combat.ranged7 && combat.ranged9;
  for (const auto& hero : combat.heroes) full = full && hero && !hero->isDie;
  for (const auto& ref : combat.dogs) {
    EnemyControl* dog = ref.Get();
    if (!dog || dog->isDie) {
      full = false;
      continue;
    }
    dog->healthNow = EnemyControl::kUnkillableHealth;
  }
  return full;
}

Combat LoadCombat(int dogs) {
  Combat combat;
  combat.registry = battle_bench::LoadBattle("HeroPrefabs/Cat_");
  auto tutorial = std::make_shared<TutManager>();
  tutorial->TutIndex = 3;
  TutManager::Instance = tutorial;
  DataManager::Instance->selectedHero.selected = {2, 7, 9};
  engine::Engine& engine = engine::Engine::Get();
  engine.Tick(kFrame);  // the heroes spawn
  for (auto& entry : combat.registry->lstHero) {
    if (!entry) continue;
    combat.heroes.emplace_back(entry->GetComponent<HeroControl>());
    if (auto* kind = entry->GetComponent<Hero_7>()) combat.ranged7 = kind;
    if (auto* kind = entry->GetComponent<Hero_9>()) combat.ranged9 = kind;
  }
  UIGameManager* hud = engine::FindObjectOfType<UIGameManager>();
  for (int i = 0; i < dogs; ++i) {
    int id = i < 2 ? kBosses[i] : (i - 2) % 14 + 1;
    float x = -4.f + static_cast<float>(i % 10) * 0.9f;
    float y = -2.f + static_cast<float>(i % 3) * 0.5f;
    engine::GameObject* dog =
        engine::Instantiate(engine::Resources::Load("EnemyPrefabs/Dog_" + std::to_string(id)), {x, y, 0.f});
    auto* unit = dog->GetComponent<EnemyControl>();
    unit->GetObject(combat.registry.Get(), hud);
    unit->healthNow = EnemyControl::kUnkillableHealth;
    combat.registry->lstEnemy.emplace_back(dog);
    combat.dogs.emplace_back(unit);
  }
  for (float t = 0.f; t < 6.f; t += kFrame) {
    ReArm(combat);
    engine.Tick(kFrame);
  }
  return combat;
}

// Keeps the bullets and skill objects topped up, as a fight with skills would. False when the
// field is no longer full (nobody left to shoot or to be shot).
bool TopUp(Combat& combat) {
  auto alive = [](std::deque<engine::Ref<engine::GameObject>>& list) {
    while (!list.empty() && !list.front()) list.pop_front();
  };
  alive(combat.bullets);
  alive(combat.skills);
  if (!ReArm(combat)) return false;
  Hero_7* ranged7 = combat.ranged7.Get();
  Hero_9* ranged9 = combat.ranged9.Get();
  while (combat.bullets.size() < kBullets) {
    HeroControl* shooter = combat.bullets.size() % 2 ? static_cast<HeroControl*>(ranged7) : ranged9;
    engine::Vector3 at = shooter->GetTransform()->Position();
    engine::GameObject* bullet =
        engine::Instantiate(shooter == ranged7 ? ranged7->bulletPrefabs : ranged9->bulletPrefabs,
                            engine::Vector3{at.x - 3.f, at.y + 0.9f, 0.f});
    EnemyControl* target = combat.dogs[combat.bullets.size() % combat.dogs.size()].Get();
    bullet->GetComponent<BulletControl>()->GetObject(target->GetGameObject(), shooter->damageNow, shooter);
    combat.bullets.emplace_back(bullet);
  }
  while (combat.skills.size() < kSkillObjects) {
    HeroControl* caster = combat.heroes[combat.skills.size() % combat.heroes.size()].Get();
    caster->levelSkillHero = 1 + static_cast<int>(combat.skills.size() % 3);
    std::size_t before = engine::Engine::Get().Objects().size();
    caster->SpawnSkill();
    const auto& objects = engine::Engine::Get().Objects();
    for (std::size_t i = before; i < objects.size(); ++i) {
      if (objects[i]->GetComponent<SkillControl>()) combat.skills.emplace_back(objects[i].get());
    }
  }
  return true;
}

void Report(benchmark::State& state, const Combat& combat) {
  state.counters["live_dogs"] = ObjectGameManager::CountLive(combat.registry->lstEnemy);
  state.counters["bullets"] = static_cast<double>(combat.bullets.size());
  state.counters["skills"] = static_cast<double>(combat.skills.size());
  const auto& triggers = engine::Engine::Get().System<engine::TriggerSystem>();
  state.counters["colliders"] = static_cast<double>(triggers.ColliderCount());
  state.counters["contacts"] = static_cast<double>(triggers.ContactCount());
}

void BM_CombatFrame(benchmark::State& state) {
  Combat combat = LoadCombat(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!TopUp(combat)) {
      state.SkipWithError("the field is no longer full: a dog or a hero is gone");
      break;
    }
    engine::Engine::Get().Tick(kFrame);
  }
  Report(state, combat);
  engine::Engine::Reset();
}
BENCHMARK(BM_CombatFrame)->Apply(DogCounts)->Unit(benchmark::kMicrosecond);

// The same state with every game behaviour switched off: skeletons, colliders, sprites and tweens
// go on, so the difference to the frame above is the game code's share. Returns the number of
// behaviours the engine walks each frame, enabled or not.
std::size_t SwitchOffTheGame(Combat& combat) {
  TopUp(combat);
  std::size_t behaviours = 0;
  for (const auto& object : engine::Engine::Get().Objects()) {
    for (const auto& component : object->Components()) {
      engine::Behaviour* behaviour = component->AsBehaviour();
      if (!behaviour) continue;
      ++behaviours;
      if (dynamic_cast<HeroControl*>(behaviour) || dynamic_cast<EnemyControl*>(behaviour) ||
          dynamic_cast<BulletControl*>(behaviour) || dynamic_cast<SkillControl*>(behaviour) ||
          dynamic_cast<CameraControl*>(behaviour) || dynamic_cast<GameManager*>(behaviour)) {
        behaviour->SetEnabled(false);
      }
    }
  }
  return behaviours;
}

void BM_CombatFrameEngineOnly(benchmark::State& state) {
  Combat combat = LoadCombat(static_cast<int>(state.range(0)));
  std::size_t behaviours = SwitchOffTheGame(combat);
  for (auto _ : state) engine::Engine::Get().Tick(kFrame);
  if (!ReArm(combat)) state.SkipWithError("the field is no longer full: a dog or a hero is gone");
  Report(state, combat);
  state.counters["behaviours"] = static_cast<double>(behaviours);
  engine::Engine::Reset();
}
BENCHMARK(BM_CombatFrameEngineOnly)->Apply(DogCounts)->Unit(benchmark::kMicrosecond);

// The floor: one virtual Update call on each of as many behaviours as the engine-only frame above
// holds, each a separate allocation as components are, and nothing else.
class BareBehaviour : public engine::Behaviour {
 public:
  void Update() override { ++updates; }
  std::uint64_t updates = 0;
};

void BM_BareVirtualUpdates(benchmark::State& state) {
  Combat combat = LoadCombat(static_cast<int>(state.range(0)));
  const std::size_t count = SwitchOffTheGame(combat);
  engine::Engine::Reset();
  std::vector<std::shared_ptr<BareBehaviour>> owned;
  std::vector<engine::Behaviour*> behaviours;
  for (std::size_t i = 0; i < count; ++i) {
    owned.push_back(std::make_shared<BareBehaviour>());
    behaviours.push_back(owned.back().get());
  }
  for (auto _ : state) {
    for (engine::Behaviour* behaviour : behaviours) behaviour->Update();
    benchmark::ClobberMemory();
  }
  std::uint64_t updates = 0;
  for (const auto& behaviour : owned) updates += behaviour->updates;
  benchmark::DoNotOptimize(updates);
  state.counters["behaviours"] = static_cast<double>(count);
}
BENCHMARK(BM_BareVirtualUpdates)->Apply(DogCounts)->Unit(benchmark::kMicrosecond);

// Level 10 (five waves, boss 15 last) with the golden battle's team and seed, at fixed 1/60 s
// steps from loading "GamePlay" to its end.
void BM_WholeLevel10(benchmark::State& state) {
  double simulated = 0.0, wall = 0.0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    ObjectGameManager* registry = battle_bench::LoadBattle("HeroPrefabs/Cat_");
    DataManager::Instance->selectedHero.selected = {2, 7, 9};
    for (int id : {2, 7, 9}) DataManager::Instance->heroInfoSave.heroInfo[static_cast<std::size_t>(id - 1)].level = 30;
    MapManager::LevelNow = 10;
    engine::Random::InitState(20261226);
    engine::FindObjectOfType<GameManager>()->timeDelaySpawnEnemy = 4.f;
    int frames = 0;
    for (; frames < 60 * 900 && !registry->isWin && !registry->isLose; ++frames) engine::Engine::Get().Tick(kFrame);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += frames * static_cast<double>(kFrame);
  }
  state.counters["simulated_s_per_wall_s"] = simulated / wall;
  engine::Engine::Reset();
}
BENCHMARK(BM_WholeLevel10)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
