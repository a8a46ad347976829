// A battle frame's presentation load: 60 animated units with trigger colliders, 100 projectiles,
// 50 running tweens (one-axis moves, scales, bar fills) and the follow camera. The first benchmark
// leaves out skeletons and colliders to show what tweens and movers cost alone.
#include <benchmark/benchmark.h>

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
      auto* skeleton = unit->AddComponent<engine::SkeletonAnimation>();
      int kind = i / 2 % 15 + 1;
      if (hero) {
        skeleton->Setup(
            {.data = "Hero/hero_" + std::to_string(kind) + "/hero_" + std::to_string(kind) + "_SkeletonData",
             .startingAnimation = "hero_gongji1",
             .startingLoop = true});
      } else {
        skeleton->Setup({.data = "Enemy/npc_" + std::to_string(kind) + "/npc_" + std::to_string(kind) + "_SkeletonData",
                         .startingAnimation = "npc_paobu",
                         .startingLoop = true});
      }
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

  // 50 endless tweens: floating numbers rising (one axis), popping scales and bars filling.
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

}  // namespace

BENCHMARK_MAIN();
