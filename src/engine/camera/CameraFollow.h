#pragma once
// The 2D follow controller, a behaviour on the camera object. In LateUpdate (scaled time, after
// the units have moved) it places the camera's Transform at the influence-weighted average of its
// targets' points (target position + the target's offset + the overall horizontal offset),
// clamped to the rooms of a CameraRooms on the same object when that one is enabled, plus the
// offset of a CameraShake on the same object. The camera's z is never changed.
//
// An axis whose influences are all 0 is not followed (the camera keeps that coordinate). A new
// target blends in over its blend-in time: the camera glides from where it was to the target.
// The targets added before it blend out over that same time and then leave, so the camera hands
// over to the newest target; adding a transform that is already a target refreshes its settings
// and keeps it. A destroyed target just leaves.
// Disabled, the controller moves nothing (also no shake); its targets wait for it.
#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

struct CameraTargetDef {
  float horizontalInfluence = 1.f;  // 0..1, weight of the target in the camera's x
  float verticalInfluence = 1.f;    // 0..1, weight in y
  Vector2 offset{};                 // world units added to the target's position
  float blendInDuration = 0.f;      // seconds to reach full weight; 0: at once
};

class CameraFollow : public Behaviour {
 public:
  void AddTarget(Transform* target, const CameraTargetDef& def = {});
  // Drops the target (or every target) at once: the camera stays where it is.
  void RemoveTarget(Transform* target);
  void RemoveAllTargets();
  // Targets followed, counting those still blending out.
  std::size_t TargetCount() const { return targets.size(); }

  // World units added to every target's x.
  float HorizontalOffset() const { return horizontalOffset; }
  void SetHorizontalOffset(float value) { horizontalOffset = value; }

  // Half the world size the camera shows; rooms keep this much of the view inside their bounds.
  Vector2 ViewHalfSize() const { return viewHalfSize; }
  void SetViewHalfSize(Vector2 value) { viewHalfSize = value; }

  // The camera's world position, shake included.
  Vector3 Position() const;

  void LateUpdate() override;

 private:
  struct Target {
    Ref<Transform> transform;
    CameraTargetDef def;
    float weight = 0.f;  // 0..1 of its influence
    float rate = 0.f;    // weight change per second: > 0 blending in, < 0 blending out
  };
  void FadeOthers(const Transform* kept, float duration);
  Vector3 RestPoint() const;

  std::vector<Target> targets;
  float horizontalOffset = 0.f;
  Vector2 viewHalfSize{8.889f, 5.f};  // a 16:9 view ten units high
  Vector3 rest;                       // the last follow point, without the shake
  Vector3 anchor;                     // where the camera was when the newest target came
  Vector3 written;                    // what the controller last wrote into the transform
  bool hasWritten = false;
};

}  // namespace engine
