// The skill bar: a tick of a scene holding only the full bar with all nine slides running, a tap
// that respreads the full bar, and special skill 4 striking 30 dogs.
#include <benchmark/benchmark.h>

#include <string>

#include "BattleBenchWorld.h"
#include "battle/skills/ButtonSkillControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/modes/GameManager.h"
#include "battle/heroes/HeroControl.h"
#include "battle/skills/SkillFrameManager.h"
#include "battle/hud/UIGameManager.h"
#include "engine/core/Resources.h"

namespace {

using battle_bench::kFrame;

struct Bar {
  ObjectGameManager* registry = nullptr;
  SkillFrameManager* bar = nullptr;
  HeroControl* hero = nullptr;
};

Bar LoadBar() {
  Bar out;
  out.registry = battle_bench::LoadBattle("HeroPrefabs/Cat_");
  engine::FindObjectOfType<GameManager>()->SetEnabled(false);
  engine::Engine::Get().Tick(kFrame);
  UIGameManager* hud = engine::FindObjectOfType<UIGameManager>();
  hud->skillFrameObject->SetActive(true);
  out.bar = hud->_SkillFrame.Get();
  engine::GameObject* hero =
      engine::Instantiate(engine::Resources::Load("HeroPrefabs/Cat_1"), engine::Vector3{-6.f, -1.f, 0.f});
  out.hero = hero->GetComponent<HeroControl>();
  out.hero->GetObject(out.registry, hud, nullptr, 0, false);
  out.registry->lstHero.emplace_back(hero);
  engine::Engine::Get().Tick(kFrame);
  return out;
}

// Nine cards of three different heroes, so no neighbours merge.
void Fill(Bar& b) {
  for (int i = 0; i < 9; ++i) b.bar->SpawnBtn(1 + i % 3, i % 3 == 0 ? b.hero->GetGameObject() : nullptr);
}

void BM_FullBarTick(benchmark::State& state) {
  Bar b = LoadBar();
  Fill(b);
  int frame = 0;
  for (auto _ : state) {
    // Every 25 frames the nine slides start again, so they are always running.
    if (++frame % 25 == 0) {
      state.PauseTiming();
      b.bar->RefreshFrame();
      state.ResumeTiming();
    }
    engine::Engine::Get().Tick(kFrame);
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_FullBarTick)->Unit(benchmark::kMicrosecond);

void BM_TapRespreadsTheFullBar(benchmark::State& state) {
  Bar b = LoadBar();
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 60; ++i) engine::Engine::Get().Tick(kFrame);
    while (b.bar->lstLeftFrame.size() + b.bar->lstRightFrame.size() < 9) Fill(b);
    auto* card = b.bar->lstRightFrame.back()->GetComponent<ButtonSkillControl>();
    state.ResumeTiming();
    card->ButtonClick();
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_TapRespreadsTheFullBar)->Unit(benchmark::kMicrosecond);

void BM_SpecialSkill4OnThirtyDogs(benchmark::State& state) {
  Bar b = LoadBar();
  UIGameManager* hud = engine::FindObjectOfType<UIGameManager>();
  for (int i = 0; i < 30; ++i) {
    engine::GameObject* dog =
        engine::Instantiate(engine::Resources::Load("EnemyPrefabs/Dog_" + std::to_string(1 + i % 14)),
                            engine::Vector3{-4.f + (i % 10) * 0.9f, -2.f + (i % 3) * 0.5f, 0.f});
    auto* unit = dog->GetComponent<EnemyControl>();
    unit->GetObject(b.registry, hud);
    b.registry->lstEnemy.emplace_back(dog);
  }
  engine::Engine::Get().Tick(kFrame);
  for (auto& entry : b.registry->lstEnemy) entry->GetComponent<EnemyControl>()->healthNow = 1 << 30;
  b.hero->damageNow = 10;
  b.hero->immortal = true;  // the dogs bite back between two strikes
  for (auto _ : state) {
    b.hero->Skill_Lw(4);
    state.PauseTiming();
    engine::Engine::Get().Tick(1.f);  // the numbers and effects of the strike go
    engine::Engine::Get().Tick(kFrame);
    state.ResumeTiming();
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_SpecialSkill4OnThirtyDogs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
