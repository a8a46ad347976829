// Sequence bookkeeping at two or three sizes, so that growth faster than the work shows: many
// sequences ending in one frame, parents awaiting children, objects running a sequence destroyed.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"

namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kOwners = 64;

class Runner : public engine::Behaviour {
 public:
  engine::Coroutine OneFrame() { co_await engine::NextFrame{}; }
  engine::Coroutine Long() { co_await engine::WaitForSeconds{1e6f}; }
  engine::Coroutine AwaitChild() { co_await StartCoroutine(Long()); }
};

std::vector<Runner*> MakeRunners(int count) {
  std::vector<Runner*> runners;
  engine::CreationScope scope;
  for (int i = 0; i < count; ++i) runners.push_back(engine::GameObject::Create("runner")->AddComponent<Runner>());
  return runners;
}

// state.range(0) sequences, started on 64 objects, all end in the timed frame.
void BM_SequencesEndingInOneFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine::Reset();
    std::vector<Runner*> runners = MakeRunners(kOwners);
    engine::Engine::Get().Tick(kFrame);
    for (int i = 0; i < count; ++i) {
      Runner* r = runners[static_cast<std::size_t>(i % kOwners)];
      r->StartCoroutine(r->OneFrame());
    }
    state.ResumeTiming();
    engine::Engine::Get().Tick(kFrame);
  }
  engine::Engine::Reset();
  state.SetComplexityN(count);
}
BENCHMARK(BM_SequencesEndingInOneFrame)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// A frame with state.range(0) parents, each awaiting a child that waits far longer.
void BM_ParentsAwaitingChildren(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::Engine::Reset();
  std::vector<Runner*> runners = MakeRunners(kOwners);
  engine::Engine::Get().Tick(kFrame);
  for (int i = 0; i < count; ++i) {
    Runner* r = runners[static_cast<std::size_t>(i % kOwners)];
    r->StartCoroutine(r->AwaitChild());
  }
  for (auto _ : state) engine::Engine::Get().Tick(kFrame);
  engine::Engine::Reset();
  state.SetComplexityN(count);
}
BENCHMARK(BM_ParentsAwaitingChildren)->Arg(400)->Arg(800)->Arg(1600)->Unit(benchmark::kMicrosecond);

// state.range(0) objects destroyed in one frame; with state.range(1), each runs a sequence.
void BM_DestroyObjectsRunningASequence(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const bool withSequence = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine::Reset();
    std::vector<Runner*> runners = MakeRunners(count);
    engine::Engine::Get().Tick(kFrame);
    if (withSequence) {
      for (Runner* r : runners) r->StartCoroutine(r->Long());
    }
    state.ResumeTiming();
    for (Runner* r : runners) engine::Destroy(r->GetGameObject());
    engine::Engine::Get().Tick(kFrame);
  }
  engine::Engine::Reset();
  state.SetComplexityN(count);
}
BENCHMARK(BM_DestroyObjectsRunningASequence)
    ->Args({2000, 1})
    ->Args({4000, 1})
    ->Args({8000, 1})
    ->Args({8000, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
