// A battle frame's presentation load: 60 animated units with trigger colliders, 100 projectiles,
// 50 running tweens (one-axis moves, scales, bar fills) and the follow camera. The first benchmark
// leaves out skeletons and colliders to show what tweens and movers cost alone. The last ones are
// a melee: 30 dogs clumped on the heroes, their bodies all overlapping, with bullets and skills
// going through the clump, once with the dogs' bodies reporting contacts and once without.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/camera/CameraFollow.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Tween;

constexpr float kFrame = 1.f / 60.f;
constexpr int kUnits = 60;
constexpr int kProjectiles = 100;
// The arena: 30 units wide, units and shots spread over ten lanes of a 2.5-unit band, so that a
// few dozen pairs overlap at any time as in a crowded battle.
constexpr float kHalfWidth = 15.f;
float Lane(int i) { return -3.f + 0.25f * static_cast<float>(i * 7 % 10); }

// Walks along x inside the arena, wrapping at its ends, and sorts depth by height as units do.
class Walker : public engine::Behaviour {
 public:
  float speed = 1.f;
  void Update() override {
    engine::Vector3 p = GetTransform()->Position();
    p.x += speed * engine::Time::DeltaTime();
    if (p.x > kHalfWidth) p.x -= 2.f * kHalfWidth;
    if (p.x < -kHalfWidth) p.x += 2.f * kHalfWidth;
    p.z = p.y;
    GetTransform()->SetPosition(p);
  }
  void OnTriggerEnter2D(engine::Collider2D*) override { ++contacts; }
  int contacts = 0;
};

struct World {
  engine::Transform* firstHero = nullptr;
};

// 50 endless tweens: floating numbers rising (one axis), popping scales and bars filling.
void AddTweens() {
  for (int i = 0; i < 20; ++i) {
    GameObject* number = GameObject::Create("number");
    Tween::MoveY(number->GetTransform(), 1.5f, {.duration = 1.f, .loops = -1, .relative = true});
  }
  for (int i = 0; i < 15; ++i) {
    GameObject* pop = GameObject::Create("pop");
    Tween::Scale(pop->GetTransform(), 0.13f, {.duration = 0.3f, .ease = engine::Ease::OutBack, .loops = -1});
  }
  for (int i = 0; i < 15; ++i) {
    auto* bar = GameObject::Create<engine::RectTransform>("bar")->AddComponent<engine::Image>();
    Tween::FillAmount(bar, 0.f, {.duration = 0.3f, .loops = -1});
  }
}

engine::SkeletonAnimation* Animate(GameObject* unit, const std::string& data, const char* animation) {
  auto* skeleton = unit->AddComponent<engine::SkeletonAnimation>();
  skeleton->Setup({.data = data, .startingAnimation = animation, .startingLoop = true});
  return skeleton;
}

std::string HeroData(int kind) {
  return "Hero/hero_" + std::to_string(kind) + "/hero_" + std::to_string(kind) + "_SkeletonData";
}
std::string DogData(int kind) {
  return "Enemy/npc_" + std::to_string(kind) + "/npc_" + std::to_string(kind) + "_SkeletonData";
}

World Build(bool withSkeletonsAndColliders) {
  engine::Engine::Reset();
  World world;
  engine::CreationScope scope;
  GameObject* camera = GameObject::Create("Main Camera");
  camera->GetTransform()->SetPosition({0.f, 0.f, -10.f});
  auto* follow = camera->AddComponent<engine::CameraFollow>();
  camera->AddComponent<engine::CameraShake>();

  for (int i = 0; i < kUnits; ++i) {
    bool hero = i % 2 == 0;
    GameObject* unit = GameObject::Create(hero ? "hero" : "dog");
    unit->SetTag(hero ? "Hero" : "Dog");
    unit->GetTransform()->SetPosition({-kHalfWidth + 0.5f * static_cast<float>(i), Lane(i), 0.f});
    unit->AddComponent<Walker>()->speed = hero ? 1.f : -1.2f;
    if (withSkeletonsAndColliders) {
      int kind = i / 2 % 15 + 1;
      Animate(unit, hero ? HeroData(kind) : DogData(kind), hero ? "hero_gongji1" : "npc_paobu");
      unit->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 1.2f});
    }
    if (i == 0) world.firstHero = unit->GetTransform();
  }
  for (int i = 0; i < kProjectiles; ++i) {
    GameObject* bullet = GameObject::Create("bullet");
    bullet->SetTag("Bullet");
    bullet->GetTransform()->SetPosition({-kHalfWidth + 0.3f * static_cast<float>(i), Lane(i + 3), 0.f});
    bullet->AddComponent<Walker>()->speed = i % 2 ? 6.f : -6.f;
    if (withSkeletonsAndColliders) bullet->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
  }
  follow->AddTarget(
      world.firstHero,
      {.horizontalInfluence = 1.f, .verticalInfluence = 0.f, .offset = {0.3f, 0.f}, .blendInDuration = 0.5f});
  follow->SetHorizontalOffset(0.35f);

  AddTweens();
  return world;
}

void RunFrames(benchmark::State& state, bool full) {
  Build(full);
  for (int i = 0; i < 10; ++i) engine::Engine::Get().Tick(kFrame);  // starts and first contacts
  for (auto _ : state) engine::Engine::Get().Tick(kFrame);
  if (auto* triggers = engine::Engine::Get().FindSystem<engine::TriggerSystem>()) {
    state.counters["contacts"] = static_cast<double>(triggers->ContactCount());
  }
  engine::Engine::Reset();
}

void BM_Frame_50Tweens_160Movers(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_Frame_50Tweens_160Movers)->Unit(benchmark::kMicrosecond);

void BM_Frame_60AnimatedUnits_100Projectiles_50Tweens(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_Frame_60AnimatedUnits_100Projectiles_50Tweens)->Unit(benchmark::kMicrosecond);

// The melee: 30 dogs standing in a clump against 3 heroes, every dog body overlapping most of the
// others (a dog sways a little on the spot, as when it attacks); 20 bullets fly through the clump
// and back, 6 skill areas lie over it. Bullets, skills and heroes report contacts; the dogs'
// bodies do or do not (argument dogsReport: 1 is the engine before unit bodies could stay silent).
constexpr int kClumpDogs = 30;
constexpr int kClumpHeroes = 3;
constexpr int kClumpBullets = 20;
constexpr int kClumpSkills = 6;

// Sways on the spot about where it started.
class Swayer : public engine::Behaviour {
 public:
  float phase = 0.f;
  void Start() override { home = GetTransform()->Position(); }
  void Update() override {
    float t = static_cast<float>(engine::Engine::Get().time) * 3.f + phase;
    GetTransform()->SetPosition({home.x + 0.05f * std::sin(t), home.y, home.y});
  }

 private:
  engine::Vector3 home;
};

// Flies along x between two marks and back.
class Shuttle : public engine::Behaviour {
 public:
  float speed = 6.f;
  void Update() override {
    engine::Vector3 p = GetTransform()->Position();
    p.x += speed * engine::Time::DeltaTime();
    if (p.x > 4.f || p.x < -3.f) speed = -speed;
    GetTransform()->SetPosition(p);
  }
  void OnTriggerEnter2D(engine::Collider2D*) override { ++hits; }
  int hits = 0;
};

// Counts the bodies under it, as a skill area does.
class Area : public engine::Behaviour {
 public:
  int under = 0;
  void OnTriggerEnter2D(engine::Collider2D*) override { ++under; }
  void OnTriggerExit2D(engine::Collider2D*) override { --under; }
};

// Evenly spread fractions in [0, 1), so the clump is the same on every run.
float Spread(int i, float step) { return std::fmod(static_cast<float>(i) * step, 1.f); }

void BuildClump(bool dogsReport) {
  engine::Engine::Reset();
  engine::CreationScope scope;
  GameObject* camera = GameObject::Create("Main Camera");
  camera->GetTransform()->SetPosition({0.f, 0.f, -10.f});
  auto* follow = camera->AddComponent<engine::CameraFollow>();
  camera->AddComponent<engine::CameraShake>();

  // Dogs in the band -2.0..-0.8, all within 1.6 units along x: most bodies overlap each other.
  for (int i = 0; i < kClumpDogs; ++i) {
    GameObject* dog = GameObject::Create("dog");
    dog->SetTag("Dog");
    float y = -2.f + 1.2f * Spread(i, 0.382f);
    dog->GetTransform()->SetPosition({1.6f * Spread(i, 0.618f), y, y});
    dog->AddComponent<Swayer>()->phase = static_cast<float>(i);
    Animate(dog, DogData(i % 15 + 1), "npc_gongji");
    auto* body = dog->AddComponent<engine::BoxCollider2D>();
    body->SetSize({0.8f, 1.2f});
    if (!dogsReport) body->SetReportsContacts(false);
  }
  GameObject* front = nullptr;
  for (int i = 0; i < kClumpHeroes; ++i) {
    GameObject* hero = GameObject::Create("hero");
    hero->SetTag("Hero");
    float y = -1.f - 0.4f * static_cast<float>(i);
    hero->GetTransform()->SetPosition({-0.5f - 0.6f * static_cast<float>(i), y, y});
    Animate(hero, HeroData(i + 1), "hero_gongji1");
    hero->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 1.2f});
    if (i == 0) front = hero;
  }
  for (int i = 0; i < kClumpBullets; ++i) {
    GameObject* bullet = GameObject::Create("bullet");
    bullet->SetTag("Bullet");
    bullet->GetTransform()->SetPosition({-3.f + 7.f * Spread(i, 0.618f), -2.f + 1.2f * Spread(i, 0.5f), 0.f});
    bullet->AddComponent<Shuttle>()->speed = i % 2 ? 6.f : -6.f;
    bullet->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
  }
  for (int i = 0; i < kClumpSkills; ++i) {
    GameObject* skill = GameObject::Create("skill");
    skill->SetTag("Skill");
    skill->GetTransform()->SetPosition({0.3f * static_cast<float>(i), -1.4f, 0.f});
    Animate(skill, "Skill/TX_hero_" + std::to_string(i + 1) + "/TX_hero_" + std::to_string(i + 1) + "_SkeletonData",
            ("TX_hero_" + std::to_string(i + 1)).c_str());
    skill->AddComponent<Area>();
    skill->AddComponent<engine::CircleCollider2D>()->SetRadius(0.8f);
  }
  follow->AddTarget(
      front->GetTransform(),
      {.horizontalInfluence = 1.f, .verticalInfluence = 0.f, .offset = {0.3f, 0.f}, .blendInDuration = 0.5f});
  follow->SetHorizontalOffset(0.35f);
  AddTweens();
}

// A whole frame of the melee.
void BM_Frame_30DogClump_3Heroes_20Bullets_6Skills_50Tweens(benchmark::State& state) {
  BuildClump(state.range(0) != 0);
  for (int i = 0; i < 10; ++i) engine::Engine::Get().Tick(kFrame);
  for (auto _ : state) engine::Engine::Get().Tick(kFrame);
  auto& triggers = engine::Engine::Get().System<engine::TriggerSystem>();
  state.counters["contacts"] = static_cast<double>(triggers.ContactCount());
  engine::Engine::Reset();
}
BENCHMARK(BM_Frame_30DogClump_3Heroes_20Bullets_6Skills_50Tweens)
    ->ArgName("dogsReport")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

// The melee's trigger step alone, everything standing where the frames left it.
void BM_TriggerStep_30DogClump_3Heroes_20Bullets_6Skills(benchmark::State& state) {
  BuildClump(state.range(0) != 0);
  for (int i = 0; i < 10; ++i) engine::Engine::Get().Tick(kFrame);
  auto& triggers = engine::Engine::Get().System<engine::TriggerSystem>();
  for (auto _ : state) triggers.Step(engine::FramePhase::Triggers);
  state.counters["contacts"] = static_cast<double>(triggers.ContactCount());
  engine::Engine::Reset();
}
BENCHMARK(BM_TriggerStep_30DogClump_3Heroes_20Bullets_6Skills)
    ->ArgName("dogsReport")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
