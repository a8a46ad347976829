#pragma once
// A skeleton with known timings and a journal of what its state reports, for the animation tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

// stand: 1 s, no events, the start (looping). attack: 0.6 s, "attack" at 0.3 s.
// tick: 0.5 s, "tick" at 0.25 s. two: 1 s, "a" at 0.2 s and "b" at 0.7 s.
inline std::shared_ptr<const engine::SkeletonData> TestRigData(std::string name = "Test/rig") {
  return std::make_shared<const engine::SkeletonData>(engine::SkeletonDataDef{
      .name = std::move(name),
      .skins = {"default", "red", "blue"},
      .startingAnimation = "stand",
      .startingLoop = true,
      .animations = {{"stand", 1.f, {}},
                     {"attack", 0.6f, {{"attack", 0.3f}}},
                     {"tick", 0.5f, {{"tick", 0.25f}}},
                     {"two", 1.f, {{"a", 0.2f}, {"b", 0.7f}}}},
  });
}

class AnimTest : public TestWorld {
 protected:
  std::vector<std::string> journal;
  std::shared_ptr<const engine::SkeletonData> rig = TestRigData();

  // An active object with a started-on-next-frame skeleton whose notifications go to `journal`
  // as "event <name>" and "complete <animation>".
  engine::SkeletonAnimation* MakeSkeleton(const std::string& objectName = "unit") {
    auto* object = engine::GameObject::Create(objectName);
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(rig);
    skeleton->Initialize();
    Listen(skeleton);
    return skeleton;
  }
  void Listen(engine::SkeletonBehaviour* skeleton) {
    skeleton->State().AddEventListener(nullptr, [this](const engine::TrackEntry&, const engine::AnimationEvent& e) {
      journal.push_back("event " + e.name);
    });
    skeleton->State().AddCompleteListener(
        nullptr, [this](const engine::TrackEntry& entry) { journal.push_back("complete " + entry.AnimationName()); });
  }
  static void Tick(float dt) { engine::Engine::Get().Tick(dt); }
};
