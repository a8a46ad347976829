// Looping skeletons that fire events and completions allocate nothing per frame. This file
// counts allocations with the test allocation counter.
#include <vector>

#include "AnimTestRig.h"
#include "engine/anim/SkeletonSystem.h"
#include "support/alloc/AllocationCounter.h"

namespace {

class SkeletonSteadyStateTest : public AnimTest {};

TEST_F(SkeletonSteadyStateTest, LoopingSkeletonsAllocateNothingPerFrame) {
  if (!testing_world::kAllocationCounting) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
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
  std::size_t before = testing_world::AllocationCount();
  for (int n = 0; n < 120; ++n) system.Step(engine::FramePhase::Animations);  // advanced by the last frame time
  EXPECT_EQ(testing_world::AllocationCount() - before, 0u);
  EXPECT_GT(heard, 160);
}

}  // namespace
