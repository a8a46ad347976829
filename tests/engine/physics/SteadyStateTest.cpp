// The trigger step allocates nothing once its lists have grown to the battle's size. This file
// replaces the global operator new of the test program to count allocations.
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/TriggerSystem.h"
#include "support/TestWorld.h"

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
  if (!kCounting) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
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
  std::size_t before = allocations.load();
  for (int n = 0; n < 80; ++n) frame(n);
  EXPECT_EQ(allocations.load() - before, 0u);
  EXPECT_GT(system.ContactCount(), 0u);
  EXPECT_GT(movers[0]->GetGameObject()->GetComponent<HitCounter>()->hits, 0);
}

}  // namespace
