// The trigger step allocates nothing once its lists have grown to the battle's size. This file
// counts allocations with the test allocation counter.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/TriggerSystem.h"
#include "support/TestWorld.h"
#include "support/alloc/AllocationCounter.h"

namespace {

// Counts hits, as a unit's contact handler would, without allocating.
class HitCounter : public engine::Behaviour {
 public:
  int hits = 0;
  void OnTriggerEnter2D(engine::Collider2D*) override { ++hits; }
  void OnTriggerStay2D(engine::Collider2D*) override {}
  void OnTriggerExit2D(engine::Collider2D*) override {}
};

class TriggerSteadyStateTest : public TestWorld {};

TEST_F(TriggerSteadyStateTest, ABattleOfSixtyUnitsAndAHundredProjectilesAllocatesNothingPerStep) {
  if (!testing_world::kAllocationCounting) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
  std::vector<engine::Transform*> movers;
  for (int i = 0; i < 160; ++i) {
    auto* object = engine::GameObject::Create("o");
    object->AddComponent<HitCounter>();
    if (i < 60) {
      object->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 1.2f});
    } else {
      object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    }
    object->GetTransform()->SetPosition({static_cast<float>(i % 40) * 0.5f, static_cast<float>(i / 40), 0.f});
    movers.push_back(object->GetTransform());
  }
  auto& system = engine::Engine::Get().System<engine::TriggerSystem>();
  // Projectiles sweep back and forth over the units: contacts start, stay and end every frame.
  auto frame = [&](int n) {
    for (std::size_t i = 60; i < movers.size(); ++i) {
      engine::Vector3 p = movers[i]->Position();
      p.x = static_cast<float>((i * 7 + static_cast<std::size_t>(n)) % 40) * 0.5f;
      movers[i]->SetPosition(p);
    }
    system.Step(engine::FramePhase::Triggers);
  };
  for (int n = 0; n < 80; ++n) frame(n);  // two full sweeps: every list at its largest
  std::size_t before = testing_world::AllocationCount();
  for (int n = 0; n < 80; ++n) frame(n);
  EXPECT_EQ(testing_world::AllocationCount() - before, 0u);
  EXPECT_GT(system.ContactCount(), 0u);
  EXPECT_GT(movers[0]->GetGameObject()->GetComponent<HitCounter>()->hits, 0);
}

}  // namespace
