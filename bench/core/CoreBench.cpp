// Engine core: a frame of many behaviours and sequences; instantiating and destroying a template.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace {

// Two benchmarks share this behaviour: one times frames in which 1000 of them move and 100 also
// run a coroutine, the other times a full create-and-destroy cycle of a small hierarchy. Both
// reset the engine before and after, so neither inherits objects from the other.
class Mover : public engine::Behaviour {
 public:
  void Update() override {
    engine::Vector3 p = GetTransform()->LocalPosition();
    p.x += 0.01f;
    GetTransform()->SetLocalPosition(p);
  }
  engine::Coroutine Loop() {
    // Never finishes, so the sequence count stays at 100; at 1/60 s a tick, each wait spans about
    // 15 frames.
    for (;;) co_await engine::WaitForSeconds{0.25f};
  }
};

void BM_FrameWith1000BehavioursAnd100Sequences(benchmark::State& state) {
  engine::Engine::Reset();
  {
    engine::CreationScope scope;
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("unit")->AddComponent<Mover>();
  }
  // Runs the objects' first frame outside the timed loop.
  engine::Engine::Get().Tick(1.f / 60);
  auto movers = engine::Engine::Get().FindObjectsOfType<Mover>();
  for (int i = 0; i < 100; ++i) movers[static_cast<std::size_t>(i)]->StartCoroutine(movers[static_cast<std::size_t>(i)]->Loop());
  for (auto _ : state) engine::Engine::Get().Tick(1.f / 60);
  engine::Engine::Reset();
}
BENCHMARK(BM_FrameWith1000BehavioursAnd100Sequences)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroyTenObjectTemplate(benchmark::State& state) {
  engine::Engine::Reset();
  engine::Template tenObjects{"Bench/Ten", [](engine::Transform* parent) {
                                auto* root = engine::GameObject::Create("root", parent);
                                root->AddComponent<Mover>();
                                // Nine children plus the root make the ten objects; only the root
                                // has a behaviour.
                                for (int i = 0; i < 9; ++i) engine::GameObject::Create("part", root->GetTransform());
                                return root;
                              }};
  for (auto _ : state) {
    engine::GameObject* copy = engine::Instantiate(tenObjects);
    engine::Destroy(copy);
    // Destroyed objects go at the end of a frame, so this tick keeps copies from piling up across
    // iterations.
    engine::Engine::Get().Tick(0.f);
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_InstantiateAndDestroyTenObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
