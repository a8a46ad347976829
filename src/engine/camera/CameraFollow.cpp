/*
 * Each LateUpdate fades the target weights, averages the targets' points per axis, holds the
 * result in the rooms, then adds the shake and writes the transform. The point without the shake
 * is kept in rest, so one frame's shake does not feed into the next frame's follow. AddTarget sets
 * the fade rates and the anchor that the averaging uses later; it does not move the camera itself.
 */
#include "engine/camera/CameraFollow.h"

#include <algorithm>

#include "engine/camera/CameraRooms.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A 0.5 second blend gives 2 or -2 per second. A duration of 0 gives 0, and the callers then set
// or drop the target at once.
float Rate(float duration, float sign) { return duration > 0.f ? sign / duration : 0.f; }

}  // namespace

void CameraFollow::AddTarget(Transform* target, const CameraTargetDef& def) {
  if (!target) {
    Log::Error("camera: no transform to follow; target not added");
    return;
  }
  CameraTargetDef clean = def;
  clean.horizontalInfluence = Mathf::Clamp01(def.horizontalInfluence);
  clean.verticalInfluence = Mathf::Clamp01(def.verticalInfluence);
  FadeOthers(target, clean.blendInDuration);
  for (Target& existing : targets) {
    if (existing.transform.Get() != target) continue;
    existing.def = clean;
    if (clean.blendInDuration <= 0.f) {
      existing.weight = 1.f;
      existing.rate = 0.f;
    } else if (existing.weight < 1.f) {
      existing.rate = Rate(clean.blendInDuration, 1.f);  // it was fading out: it comes back from where it is
    }
    return;
  }
  // Taken only for a new target and without the shake, so the glide starts from the steady point.
  // Refreshing a target keeps the old anchor.
  anchor = RestPoint();
  Target added{.transform = Ref<Transform>(target), .def = clean};
  added.weight = clean.blendInDuration > 0.f ? 0.f : 1.f;
  added.rate = Rate(clean.blendInDuration, 1.f);
  targets.push_back(added);
}

void CameraFollow::FadeOthers(const Transform* kept, float duration) {
  if (duration <= 0.f) {
    std::erase_if(targets, [kept](const Target& t) { return t.transform.Get() != kept; });
    return;
  }
  for (Target& other : targets) {
    if (other.transform.Get() != kept) other.rate = Rate(duration, -1.f);
  }
}

void CameraFollow::RemoveTarget(Transform* target) {
  std::erase_if(targets, [target](const Target& t) { return t.transform.Get() == target; });
}

void CameraFollow::RemoveAllTargets() { targets.clear(); }

Vector3 CameraFollow::RestPoint() const {
  Vector3 current = Position();
  return hasWritten && current == written ? rest : current;
}

Vector3 CameraFollow::Position() const {
  Transform* self = GetTransform();
  return self ? self->Position() : Vector3{};
}

void CameraFollow::LateUpdate() {
  Transform* self = GetTransform();
  const float dt = Time::DeltaTime();
  const Vector3 current = self->Position();
  // A script (or a scene) that placed the camera itself sets the point the follow starts from.
  rest = RestPoint();

  for (Target& t : targets) {
    t.weight = Mathf::Clamp01(t.weight + t.rate * dt);
    if (t.rate > 0.f && t.weight >= 1.f) t.rate = 0.f;
  }
  // Targets whose transform is gone must leave here, because the loop below uses the pointer
  // unchecked.
  std::erase_if(targets, [](const Target& t) { return !t.transform.Get() || (t.rate < 0.f && t.weight <= 0.f); });

  // Per axis: the targets' weighted points, topped up with the anchor while the weights sum to
  // less than 1, so a target blending in pulls the camera a growing share of the way from there.
  float wx = 0.f, sx = 0.f, wy = 0.f, sy = 0.f;
  for (const Target& t : targets) {
    Vector3 p = t.transform.Get()->Position();
    float hx = t.weight * t.def.horizontalInfluence;
    float hy = t.weight * t.def.verticalInfluence;
    wx += hx;
    sx += hx * (p.x + t.def.offset.x + horizontalOffset);
    wy += hy;
    sy += hy * (p.y + t.def.offset.y);
  }
  Vector3 goal = rest;
  if (wx > 0.f) {
    // One target at x 8 with weight 0.25 and anchor 0 gives keep 0.75 and goal.x 2. Two full
    // targets at 0 and 8 give keep 0 and goal.x 4. A lone target with influence 0.5 stays halfway
    // to the anchor even after its blend.
    float keep = std::max(0.f, 1.f - wx);
    goal.x = (sx + keep * anchor.x) / (wx + keep);
  }
  if (wy > 0.f) {
    float keep = std::max(0.f, 1.f - wy);
    goal.y = (sy + keep * anchor.y) / (wy + keep);
  }

  if (auto* rooms = GetComponent<CameraRooms>(); rooms && rooms->Enabled()) {
    Vector2 clamped = rooms->Clamp({goal.x, goal.y}, viewHalfSize);
    goal.x = clamped.x;
    goal.y = clamped.y;
  }
  rest = goal;

  Vector2 shake;
  if (auto* shaker = GetComponent<CameraShake>()) {
    // Advanced before the offset is read, so a shake that ends this frame adds nothing.
    shaker->Advance(dt);
    shake = shaker->Offset();
  }
  written = {goal.x + shake.x, goal.y + shake.y, current.z};
  self->SetPosition(written);
  hasWritten = true;
}

}  // namespace engine
