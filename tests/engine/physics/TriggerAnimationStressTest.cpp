// A seeded battle-like storm: units with a skeleton and a trigger collider whose contact, event
// and completion handlers destroy, deactivate, spawn, move and reparent units, switch colliders
// and their reporting of contacts, change tags and animations. The sanitizer build catches memory
// faults; the checks here are that no handler reaches a behaviour after its OnDestroy, and that
// everything is let go at the end.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/TriggerSystem.h"
#include "support/TestWorld.h"

using engine::Collider2D;
using engine::GameObject;
using engine::Ref;
using engine::SkeletonAnimation;

namespace {

class Unit;

// State shared by all units through the storm pointer. An engine callback enters Unit::Handle,
// which counts it and calls Act, and what Act does to the scene may set off more callbacks before
// it returns.
struct Storm {
  std::mt19937 random{20260315u};
  std::shared_ptr<const engine::SkeletonData> rig;
  std::vector<Ref<GameObject>> units;
  int handlersAfterDestroy = 0;
  int handled = 0;
  int depth = 0;
  bool calm = false;  // handlers only record (while everything is let go at the end)

  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
  float Place() { return std::uniform_real_distribution<float>(-4.f, 4.f)(random); }
  GameObject* Pick() {
    // A Ref tests false once its object is gone, so dead entries are dropped before drawing. This
    // changes units, so it must not run while a loop walks over the list.
    std::erase_if(units, [](const Ref<GameObject>& r) { return !r; });
    if (units.empty()) return nullptr;
    return units[static_cast<std::size_t>(Roll(static_cast<int>(units.size())))].Get();
  }
  GameObject* Spawn(engine::Vector3 at);
  void Act(Unit* self, GameObject* other);
};

// Handlers use this without a check, so it must be set before the first Spawn and stay set while
// units live.
Storm* storm = nullptr;

class Unit : public engine::Behaviour {
 public:
  bool destroyedHook = false;

  void Start() override {
    // Used without a null check, so the object needs a SkeletonAnimation, which Spawn adds before
    // the Unit.
    auto* skeleton = GetComponent<SkeletonAnimation>();
    skeleton->State().AddEventListener(this, [this](const engine::TrackEntry&, const engine::AnimationEvent&) {
      Handle(nullptr);
    });
    skeleton->State().AddCompleteListener(this, [this](const engine::TrackEntry&) { Handle(nullptr); });
  }
  void OnDestroy() override { destroyedHook = true; }
  void OnTriggerEnter2D(Collider2D* other) override { Handle(other->GetGameObject()); }
  void OnTriggerStay2D(Collider2D* other) override {
    if (storm->Roll(20) == 0) Handle(other->GetGameObject());
  }
  void OnTriggerExit2D(Collider2D* other) override { Handle(other->GetGameObject()); }

 private:
  void Handle(GameObject* other) {
    // Counted before the early return, so late calls are caught in the calm phase and at full
    // depth too. The test checks the count after each frame.
    if (destroyedHook || IsDestroyed()) ++storm->handlersAfterDestroy;
    ++storm->handled;
    // Depths 0 to 3 go on to Act, so at most four calls of it are nested; a handler set off by the
    // fourth is only counted.
    if (storm->calm || storm->depth > 3) return;  // handlers that set off handlers: keep the chain short
    ++storm->depth;
    storm->Act(this, other ? other : storm->Pick());
    // Act may have destroyed this unit, so nothing of the unit itself is touched after it.
    --storm->depth;
  }
};

GameObject* Storm::Spawn(engine::Vector3 at) {
  // The size includes dead entries that Pick has not dropped yet. Callers ignore the null returned
  // at the limit.
  if (units.size() >= 90) return nullptr;
  auto* object = GameObject::Create("unit");
  object->SetTag(Roll(2) == 0 ? "Hero" : "Dog");
  object->GetTransform()->SetPosition(at);
  auto* skeleton = object->AddComponent<SkeletonAnimation>();
  skeleton->SetSkeletonData(rig);
  skeleton->Initialize();
  object->AddComponent<Unit>();
  Collider2D* collider;
  if (Roll(2) == 0) {
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.8f, 1.2f});
    collider = box;
  } else {
    auto* circle = object->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(0.5f);
    collider = circle;
  }
  collider->SetReportsContacts(Roll(3) != 0);  // a third are silent bodies
  units.emplace_back(object);
  return object;
}

void Storm::Act(Unit* self, GameObject* other) {
  GameObject* me = self->GetGameObject();
  if (!me) return;
  auto* skeleton = me->GetComponent<SkeletonAnimation>();
  static const char* const kAnimations[] = {"stand", "attack", "tick", "two"};
  // Draws 0 to 14, one value per case, so a new case needs a higher bound to be reached.
  switch (Roll(15)) {
    case 0:
      if (other) engine::Destroy(other);
      break;
    case 1:
      engine::Destroy(me);
      break;
    case 2:
      // other may be this same unit, since Pick draws from the whole list; then one object is
      // passed to Destroy twice.
      if (other) engine::Destroy(other);
      engine::Destroy(me);
      break;
    case 3:
      if (other) other->SetActive(false);
      break;
    case 4:
      me->SetActive(false);
      break;
    case 5:
      if (auto* collider = me->GetComponent<Collider2D>()) collider->SetEnabled(!collider->Enabled());
      break;
    case 6:
      Spawn(me->GetTransform()->Position());  // made inside an overlap
      break;
    case 7:
      me->GetTransform()->SetPosition({Place() * 10.f, Place(), 0.f});  // a jump across the field
      break;
    case 8:
      // Pick may return the acting unit, which must not become its own parent.
      if (other && other != me) me->GetTransform()->SetParent(other->GetTransform(), Roll(2) == 0);
      break;
    case 9:
      me->GetTransform()->SetParent(nullptr, true);
      break;
    case 10:
      me->SetTag(me->Tag() == "Hero" ? "Dog" : "Hero");
      break;
    case 11:
      if (other) {
        if (auto* theirs = other->GetComponent<SkeletonAnimation>()) {
          theirs->SetAnimation(Roll(2), kAnimations[Roll(4)], Roll(2) == 0);
        }
      }
      break;
    case 12:
      skeleton->SetAnimation(0, kAnimations[Roll(4)], Roll(2) == 0);
      break;
    case 13:
      me->GetTransform()->SetLocalScale(Roll(2) == 0 ? engine::Vector3{0.f, 0.f, 1.f} : engine::Vector3{1.f, 1.f, 1.f});
      break;
    case 14:
      if (auto* collider = me->GetComponent<Collider2D>()) collider->SetReportsContacts(!collider->ReportsContacts());
      break;
  }
}

class TriggerAnimationStressTest : public TestWorld {};

TEST_F(TriggerAnimationStressTest, HandlersThatDestroyDeactivateSpawnAndMoveStayOnLiveBehaviours) {
  Storm local;
  storm = &local;
  // Short animations, so that events and completions come often.
  local.rig = std::make_shared<const engine::SkeletonData>(engine::SkeletonDataDef{
      .name = "Test/storm",
      .startingAnimation = "tick",
      .startingLoop = true,
      .animations = {{"stand", 0.3f, {}},
                     {"attack", 0.2f, {{"attack", 0.1f}}},
                     {"tick", 0.15f, {{"tick", 0.05f}}},
                     {"two", 0.25f, {{"a", 0.05f}, {"b", 0.2f}}}},
  });
  // Places lie within 4 of the middle in x and 2 in y, so crowded that 50 units overlap from the
  // start.
  for (int i = 0; i < 50; ++i) local.Spawn({local.Place(), local.Place() * 0.5f, 0.f});

  for (int frame = 0; frame < 300; ++frame) {
    // Between frames: bring some hidden units back, move a few, keep the crowd topped up, and now
    // and then a long frame.
    for (int n = 0; n < 4; ++n) {
      if (GameObject* unit = local.Pick()) {
        if (!unit->ActiveSelf()) unit->SetActive(true);
        unit->GetTransform()->SetPosition({local.Place(), local.Place() * 0.5f, 0.f});
      }
    }
    // Follows the Pick calls, which drop dead entries, so the size is close to the number of
    // living units.
    for (int n = 0; n < 5 && local.units.size() < 40; ++n) local.Spawn({local.Place(), local.Place() * 0.25f, 0.f});
    // Frames 49, 99 and so on to 299 last half a second, longer than the longest animation at 0.3,
    // so even that one can pass its end within one step.
    engine::Engine::Get().Tick(frame % 50 == 49 ? 0.5f : kFrame);
    ASSERT_EQ(local.handlersAfterDestroy, 0) << "frame " << frame;
  }
  EXPECT_GT(local.handled, 1000) << "the storm must actually run its handlers";

  // Must be set before the loop: Handle then returns before Pick or Act can change units while the
  // list is being walked.
  local.calm = true;
  for (const auto& unit : local.units) {
    if (GameObject* object = unit.Get()) engine::Destroy(object);
  }
  // A frame runs before the counts are read, to let the colliders and skeletons of the destroyed
  // units leave their systems.
  RunFrames(1);
  EXPECT_EQ(local.handlersAfterDestroy, 0);
  auto& engineRef = engine::Engine::Get();
  EXPECT_EQ(engineRef.System<engine::TriggerSystem>().ColliderCount(), 0u);
  EXPECT_EQ(engineRef.System<engine::TriggerSystem>().ContactCount(), 0u);
  EXPECT_EQ(engineRef.System<engine::SkeletonSystem>().Count(), 0u);
  // local ends with this scope, so the pointer must not outlive it.
  storm = nullptr;
}

}  // namespace
