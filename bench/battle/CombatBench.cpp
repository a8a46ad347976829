// Steady combat with the hero kinds: heroes 2, 7 and 9 (one melee, two ranged, immortal at
// tutorial stage 3) against 30 dogs with two bosses at unkillable health, about 20 bullets in
// flight and 6 skill objects made through the kinds' own SpawnSkill; the whole tick, the same
// state with the game's behaviours switched off (the engine's share), and a whole level 10 from
// loading to its end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "BattleBenchWorld.h"
#include "battle/heroes/BulletControl.h"
#include "battle/CameraControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/HeroKind.h"
#include "battle/heroes/Hero_7.h"
#include "battle/heroes/Hero_9.h"
#include "battle/skills/SkillControl.h"
#include "battle/modes/TutManager.h"
#include "battle/hud/UIGameManager.h"
#include "engine/core/Resources.h"

namespace {

using battle_bench::kFrame;
constexpr int kDogs = 30;
constexpr int kBosses[] = {15, 17};
constexpr std::size_t kBullets = 20;
constexpr std::size_t kSkillObjects = 6;

struct Combat {
  ObjectGameManager* registry = nullptr;
  std::vector<HeroControl*> heroes;
  std::deque<engine::Ref<engine::GameObject>> bullets;
  std::deque<engine::Ref<engine::GameObject>> skills;
};

Combat LoadCombat() {
  Combat combat;
  combat.registry = battle_bench::LoadBattle("HeroPrefabs/Cat_");
  auto tutorial = std::make_shared<TutManager>();
  tutorial->TutIndex = 3;
  TutManager::Instance = tutorial;
  DataManager::Instance->selectedHero.selected = {2, 7, 9};
  engine::Engine& engine = engine::Engine::Get();
  engine.Tick(kFrame);  // the heroes spawn
  for (auto& entry : combat.registry->lstHero) combat.heroes.push_back(entry->GetComponent<HeroControl>());
  UIGameManager* hud = engine::FindObjectOfType<UIGameManager>();
  for (int i = 0; i < kDogs; ++i) {
    int id = i < 2 ? kBosses[i] : (i - 2) % 14 + 1;
    float x = -4.f + static_cast<float>(i % 10) * 0.9f;
    float y = -2.f + static_cast<float>(i % 3) * 0.5f;
    engine::GameObject* dog =
        engine::Instantiate(engine::Resources::Load("EnemyPrefabs/Dog_" + std::to_string(id)), {x, y, 0.f});
    auto* unit = dog->GetComponent<EnemyControl>();
    unit->GetObject(combat.registry, hud);
    unit->healthNow = EnemyControl::kUnkillableHealth;
    combat.registry->lstEnemy.emplace_back(dog);
  }
  for (float t = 0.f; t < 6.f; t += kFrame) engine.Tick(kFrame);
  return combat;
}

// Keeps the bullets and skill objects topped up, as a fight with skills would.
void TopUp(Combat& combat) {
  auto alive = [](std::deque<engine::Ref<engine::GameObject>>& list) {
    while (!list.empty() && !list.front()) list.pop_front();
  };
  alive(combat.bullets);
  alive(combat.skills);
  auto* ranged7 = static_cast<Hero_7*>(combat.heroes[1]);
  auto* ranged9 = static_cast<Hero_9*>(combat.heroes[2]);
  while (combat.bullets.size() < kBullets) {
    HeroControl* shooter = combat.bullets.size() % 2 ? static_cast<HeroControl*>(ranged7) : ranged9;
    engine::Vector3 at = shooter->GetTransform()->Position();
    engine::GameObject* bullet =
        engine::Instantiate(shooter == ranged7 ? ranged7->bulletPrefabs : ranged9->bulletPrefabs,
                            engine::Vector3{at.x - 3.f, at.y + 0.9f, 0.f});
    engine::GameObject* target = combat.registry->lstEnemy[combat.bullets.size() % kDogs].Get();
    bullet->GetComponent<BulletControl>()->GetObject(target, shooter->damageNow, shooter);
    combat.bullets.emplace_back(bullet);
  }
  while (combat.skills.size() < kSkillObjects) {
    HeroControl* caster = combat.heroes[combat.skills.size() % 3];
    caster->levelSkillHero = 1 + static_cast<int>(combat.skills.size() % 3);
    std::size_t before = engine::Engine::Get().Objects().size();
    caster->SpawnSkill();
    const auto& objects = engine::Engine::Get().Objects();
    for (std::size_t i = before; i < objects.size(); ++i) {
      if (objects[i]->GetComponent<SkillControl>()) combat.skills.emplace_back(objects[i].get());
    }
  }
}

void BM_CombatFrame(benchmark::State& state) {
  Combat combat = LoadCombat();
  for (auto _ : state) {
    TopUp(combat);
    engine::Engine::Get().Tick(kFrame);
  }
  state.counters["dogs"] = ObjectGameManager::CountLive(combat.registry->lstEnemy);
  state.counters["bullets"] = static_cast<double>(combat.bullets.size());
  state.counters["skills"] = static_cast<double>(combat.skills.size());
  engine::Engine::Reset();
}
BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMicrosecond);

// The same state with every game behaviour switched off: skeletons, colliders, sprites and tweens
// go on, so the difference to the frame above is the game code's share.
void BM_CombatFrameEngineOnly(benchmark::State& state) {
  Combat combat = LoadCombat();
  TopUp(combat);
  for (const auto& object : engine::Engine::Get().Objects()) {
    for (const auto& component : object->Components()) {
      auto* behaviour = dynamic_cast<engine::Behaviour*>(component.get());
      if (dynamic_cast<HeroControl*>(behaviour) || dynamic_cast<EnemyControl*>(behaviour) ||
          dynamic_cast<BulletControl*>(behaviour) || dynamic_cast<SkillControl*>(behaviour) ||
          dynamic_cast<CameraControl*>(behaviour) || dynamic_cast<GameManager*>(behaviour)) {
        behaviour->SetEnabled(false);
      }
    }
  }
  for (auto _ : state) engine::Engine::Get().Tick(kFrame);
  engine::Engine::Reset();
}
BENCHMARK(BM_CombatFrameEngineOnly)->Unit(benchmark::kMicrosecond);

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
