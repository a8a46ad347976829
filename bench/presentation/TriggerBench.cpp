// Trigger contacts when many colliders leave together: a wave destroyed at once, or a scene
// change. Each collider touches a few others, as in a battle; the cost should grow with the crowd
// and its contacts, not with its square.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/TriggerSystem.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// Hears every contact, as a bullet's or a skill's script would.
class ContactCounter : public engine::Behaviour {
 public:
  int heard = 0;
  void OnTriggerEnter2D(engine::Collider2D*) override { ++heard; }
  void OnTriggerStay2D(engine::Collider2D*) override { ++heard; }
  void OnTriggerExit2D(engine::Collider2D*) override { ++heard; }
};

// Ten lanes of colliders, `spacing` apart along x and half that across: at 1 unit each touches
// one or two others (a spread-out battle), at 0.5 about eight (a packed melee).
std::vector<engine::GameObject*> Crowd(int size, float spacing) {
  std::vector<engine::GameObject*> crowd;
  for (int i = 0; i < size; ++i) {
    auto* object = engine::GameObject::Create("unit");
    object->AddComponent<ContactCounter>();
    object->GetTransform()->SetPosition(
        {spacing * static_cast<float>(i / 10), spacing * 0.5f * static_cast<float>(i % 10), 0.f});
    if (i % 2 == 0) {
      object->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 1.2f});
    } else {
      object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    }
    crowd.push_back(object);
  }
  return crowd;
}

// The removals alone: the whole crowd switched off, each collider telling its partners still
// there. Arguments: the crowd's size, its spacing in tenths of a unit.
void BM_CollidersLeavingTogether(benchmark::State& state) {
  engine::Engine::Reset();
  auto& triggers = engine::Engine::Get().System<engine::TriggerSystem>();
  double contacts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<engine::GameObject*> crowd =
        Crowd(static_cast<int>(state.range(0)), static_cast<float>(state.range(1)) * 0.1f);
    engine::Engine::Get().Tick(kFrame);  // the enters
    contacts = static_cast<double>(triggers.ContactCount());
    state.ResumeTiming();
    for (engine::GameObject* object : crowd) object->SetActive(false);
    state.PauseTiming();
    for (engine::GameObject* object : crowd) engine::Destroy(object);
    engine::Engine::Get().Tick(kFrame);
    state.ResumeTiming();
  }
  state.counters["contacts"] = contacts;
  engine::Engine::Reset();
}
BENCHMARK(BM_CollidersLeavingTogether)->ArgsProduct({{400, 1600, 6400}, {10, 5}})->Unit(benchmark::kMicrosecond);

// The same objects without colliders: what switching them off costs the engine by itself.
void BM_ObjectsLeavingTogetherWithoutColliders(benchmark::State& state) {
  engine::Engine::Reset();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<engine::GameObject*> crowd;
    for (int i = 0; i < state.range(0); ++i) {
      crowd.push_back(engine::GameObject::Create("unit"));
      crowd.back()->AddComponent<ContactCounter>();
    }
    engine::Engine::Get().Tick(kFrame);
    state.ResumeTiming();
    for (engine::GameObject* object : crowd) object->SetActive(false);
    state.PauseTiming();
    for (engine::GameObject* object : crowd) engine::Destroy(object);
    engine::Engine::Get().Tick(kFrame);
    state.ResumeTiming();
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_ObjectsLeavingTogetherWithoutColliders)->Arg(400)->Arg(1600)->Arg(6400)->Unit(benchmark::kMicrosecond);

// A whole frame in which the packed crowd is destroyed: its last trigger step, then the destroys.
void BM_FrameDestroyingTheCrowd(benchmark::State& state) {
  engine::Engine::Reset();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<engine::GameObject*> crowd = Crowd(static_cast<int>(state.range(0)), 0.5f);
    engine::Engine::Get().Tick(kFrame);
    for (engine::GameObject* object : crowd) engine::Destroy(object);
    state.ResumeTiming();
    engine::Engine::Get().Tick(kFrame);
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_FrameDestroyingTheCrowd)->Arg(400)->Arg(1600)->Arg(6400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
