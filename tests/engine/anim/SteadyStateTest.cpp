// Looping skeletons that fire events and completions allocate nothing per frame. This file
// replaces the global operator new of the test program to count allocations.
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "AnimTestRig.h"
#include "engine/anim/SkeletonSystem.h"

namespace {
std::atomic<std::size_t> allocations{0};
}  // namespace

// The address sanitizer keeps its own operator new; counting is left to the plain build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCounting = false;
#else
constexpr bool kCounting = true;
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

class SkeletonSteadyStateTest : public AnimTest {};

TEST_F(SkeletonSteadyStateTest, LoopingSkeletonsAllocateNothingPerFrame) {
  if (!kCounting) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
  int heard = 0;
  for (int i = 0; i < 160; ++i) {
    auto* skeleton = engine::GameObject::Create("unit")->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(rig);
    skeleton->Initialize();
    skeleton->SetAnimation(0, i % 2 ? "tick" : "two", true);
    skeleton->State().AddEventListener(nullptr, [&](const engine::TrackEntry&, const engine::AnimationEvent&) { ++heard; });
    skeleton->State().AddCompleteListener(nullptr, [&](const engine::TrackEntry&) { ++heard; });
  }
  Tick(0.f);  // Start
  auto& system = engine::Engine::Get().System<engine::SkeletonSystem>();
  RunFrames(2);
  std::size_t before = allocations.load();
  for (int n = 0; n < 120; ++n) system.Step(engine::FramePhase::Animations);  // advanced by the last frame time
  EXPECT_EQ(allocations.load() - before, 0u);
  EXPECT_GT(heard, 160);
}

}  // namespace
