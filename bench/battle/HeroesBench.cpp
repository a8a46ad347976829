// Six heroes fighting, three a side as in PvP, with 30 more standing foes in each foe list: the
// frame in which all six search, and an ordinary frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "BattleBenchWorld.h"
#include "battle/CameraControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/heroes/HeroTemplates.h"
#include "engine/core/Resources.h"
#include "hub/MainManager.h"
#include "online/PanelPvP.h"

namespace {

using battle_bench::kFrame;
constexpr int kStandingFoes = 30;

// What every hero kind adds to the base: its attack animation, and a melee hit on "attack".
class BenchKindHero : public HeroControl {
 public:
  void Update() override {
    HeroControl::Update();
    if (isAttack && !isDie) SetAnim(idAttacking == 0 ? strAttack1 : strAttack2, false);
  }
  void OnEvent(const engine::TrackEntry& entry, const engine::AnimationEvent& e) override {
    HeroControl::OnEvent(entry, e);
    if (e.name == strEventAttack) SetDamage(Target.Get(), false, crit);
  }
};

void RegisterKind() {
  static bool done = false;
  if (done) return;
  done = true;
  for (int id = 1; id <= 3; ++id) {
    engine::Resources::Register("BenchKind/Cat_" + std::to_string(id), [id](engine::Transform* parent) {
      return battle_content::BuildHero(id, parent, [](engine::GameObject* root) {
        return static_cast<HeroControl*>(root->AddComponent<BenchKindHero>());
      });
    });
  }
}

// Three heroes spawned by the stage controller, three opposing ones placed as the PvP driver
// places them, and the standing foes; then frames until the fight is on.
std::vector<HeroControl*> SetUpFight() {
  RegisterKind();
  ObjectGameManager* registry = battle_bench::LoadBattle("BenchKind/Cat_");
  MainManager::Instance = std::make_shared<MainManager>();
  MainManager::Instance->isPvP = 1;
  DataManager::Instance->enemyPvP_Get.listCompetitor = {EnemPvP_Get{}};
  PanelPvP::countEnemy = 0;
  engine::Engine::Get().Tick(kFrame);  // the stage controller spawns the player's three
  std::vector<HeroControl*> heroes;
  for (auto& entry : registry->lstHero) heroes.push_back(entry->GetComponent<HeroControl>());
  for (int slot = 0; slot < 3; ++slot) {
    engine::GameObject* object =
        engine::Instantiate(engine::Resources::Load("BenchKind/Cat_" + std::to_string(slot + 1)),
                            engine::Vector3{-4.5f + slot * 0.3f, -1.f - slot * 0.4f, 0.f});
    auto* hero = object->GetComponent<HeroControl>();
    hero->GetObject(registry, nullptr, registry->_Cam.Get(), slot, true);
    hero->isBoss = true;
    registry->lstEnemy.emplace_back(object);
    heroes.push_back(hero);
  }
  for (int i = 0; i < kStandingFoes; ++i) {
    for (auto* list : {&registry->lstHero, &registry->lstEnemy}) {
      engine::GameObject* foe = engine::GameObject::Create("standing");
      foe->GetTransform()->SetPosition({40.f + i, -1.f, 0.f});
      list->emplace_back(foe);
    }
  }
  for (int i = 0; i < 120; ++i) engine::Engine::Get().Tick(kFrame);
  // From now on all six search in the same frame, once every 60 frames.
  for (HeroControl* hero : heroes) {
    const char* search = hero->isBoss ? "UpdateTargetPvP" : "UpdateTarget";
    hero->CancelInvoke(search);
    hero->InvokeRepeating(search, 1.f - kFrame * 0.5f, 1.f);
  }
  return heroes;
}

void KeepAlive(const std::vector<HeroControl*>& heroes) {
  for (HeroControl* hero : heroes) hero->healthNow = 1 << 28;
}

double TimeTick() {
  auto start = std::chrono::steady_clock::now();
  engine::Engine::Get().Tick(kFrame);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SixHeroesOrdinaryFrame(benchmark::State& state) {
  std::vector<HeroControl*> heroes = SetUpFight();
  int frame = 0;
  for (auto _ : state) {
    KeepAlive(heroes);
    // The frame in which all six search is left out: it has its own benchmark.
    if (++frame % 60 == 0) {
      engine::Engine::Get().Tick(kFrame);
      ++frame;
    }
    state.SetIterationTime(TimeTick());
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_SixHeroesOrdinaryFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SixHeroesSearchFrame(benchmark::State& state) {
  std::vector<HeroControl*> heroes = SetUpFight();
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    KeepAlive(heroes);
    for (int i = 0; i < 59; ++i) engine.Tick(kFrame);
    state.SetIterationTime(TimeTick());  // the 60th: all six search
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_SixHeroesSearchFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
