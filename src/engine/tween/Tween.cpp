/*
 * Creates tweens as entries of the TweenSystem and steers them afterwards through small handles.
 * Each factory checks its arguments, fills an Entry and passes it to Add; a refused call logs an
 * error and returns a default Tween. The handle's methods look the entry up again by id and slot
 * on every call and change it in place, so they do nothing when no entry is found. The setters
 * return the handle either way, which keeps a chain of calls valid even after a refused factory
 * call.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

using Property = TweenSystem::Property;

// May give null, so each caller tests the result before it calls Find.
TweenSystem* Running() { return Engine::Get().FindSystem<TweenSystem>(); }

Tween OnTransform(Transform* target, Property property, Vector3 given, const TweenDef& def) {
  if (!target) {
    Log::Error("tween: no target transform; the tween is not made");
    return {};
  }
  TweenSystem::Entry entry;
  entry.property = property;
  // The object is recorded both as a Ref<Object>, which IsActive tests, and as the Transform whose
  // property is to change.
  entry.target = Ref<Object>(target);
  entry.transform = target;
  entry.given = given;
  entry.def = def;
  return Engine::Get().System<TweenSystem>().Add(std::move(entry));
}

}  // namespace

Tween Tween::Move(Transform* target, Vector3 end, const TweenDef& def) {
  return OnTransform(target, Property::Position, end, def);
}
Tween Tween::MoveX(Transform* target, float end, const TweenDef& def) {
  return OnTransform(target, Property::PositionX, {end, 0.f, 0.f}, def);
}
Tween Tween::MoveY(Transform* target, float end, const TweenDef& def) {
  // A single-axis end travels in x whatever the axis, and the property alone tells which one is
  // meant: MoveY to 5 stores {5, 0, 0}.
  return OnTransform(target, Property::PositionY, {end, 0.f, 0.f}, def);
}
Tween Tween::MoveZ(Transform* target, float end, const TweenDef& def) {
  return OnTransform(target, Property::PositionZ, {end, 0.f, 0.f}, def);
}
Tween Tween::LocalMove(Transform* target, Vector3 end, const TweenDef& def) {
  return OnTransform(target, Property::LocalPosition, end, def);
}
Tween Tween::Scale(Transform* target, Vector3 end, const TweenDef& def) {
  return OnTransform(target, Property::Scale, end, def);
}
Tween Tween::Scale(Transform* target, float end, const TweenDef& def) {
  return OnTransform(target, Property::Scale, {end, end, end}, def);
}

Tween Tween::ToFloat(Object* target, std::function<float()> get, std::function<void(float)> set, float end,
                     const TweenDef& def) {
  // An empty std::function throws when called, so a missing getter or setter is refused here,
  // before an entry exists.
  if (!target || !get || !set) {
    Log::Error("tween: a value tween needs a target, a getter and a setter; the tween is not made");
    return {};
  }
  TweenSystem::Entry entry;
  entry.property = Property::Float;
  entry.target = Ref<Object>(target);
  entry.getFloat = std::move(get);
  entry.setFloat = std::move(set);
  entry.given = {end, 0.f, 0.f};
  entry.def = def;
  return Engine::Get().System<TweenSystem>().Add(std::move(entry));
}

Tween Tween::ToVector2(Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                       const TweenDef& def) {
  if (!target || !get || !set) {
    Log::Error("tween: a value tween needs a target, a getter and a setter; the tween is not made");
    return {};
  }
  TweenSystem::Entry entry;
  entry.property = Property::Vector2;
  entry.target = Ref<Object>(target);
  entry.getVector2 = std::move(get);
  entry.setVector2 = std::move(set);
  entry.given = {end.x, end.y, 0.f};
  entry.def = def;
  return Engine::Get().System<TweenSystem>().Add(std::move(entry));
}

Tween Tween::Int(Object* owner, int from, int to, std::function<void(int)> onStep, const TweenDef& def) {
  if (!owner) {
    Log::Error("tween: an integer tween needs an owner; the tween is not made");
    return {};
  }
  TweenSystem::Entry entry;
  entry.property = Property::Int;
  entry.target = Ref<Object>(owner);
  // The bounds stay integers instead of going through given, because a float cannot hold each int
  // beyond 16777216.
  entry.intFrom = from;
  entry.intTo = to;
  entry.onStep = std::move(onStep);
  entry.def = def;
  return Engine::Get().System<TweenSystem>().Add(std::move(entry));
}

bool Tween::IsActive() const {
  TweenSystem* system = Running();
  TweenSystem::Entry* entry = system ? system->Find(id, slot) : nullptr;
  // An entry can still be found after its target is gone; such a tween counts as inactive.
  return entry && entry->target.Get();
}

void Tween::Kill(bool complete) {
  TweenSystem* system = Running();
  TweenSystem::Entry* entry = system ? system->Find(id, slot) : nullptr;
  if (!entry) return;
  if (complete) {
    system->Complete(*entry);
  } else {
    system->Kill(*entry);
  }
}

void Tween::Complete() { Kill(true); }

Tween& Tween::OnComplete(std::function<void()> fn) {
  TweenSystem* system = Running();
  // The entry holds one callback, so a second call replaces the first.
  if (TweenSystem::Entry* entry = system ? system->Find(id, slot) : nullptr) entry->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::SetLoops(int loops) {
  TweenSystem* system = Running();
  if (TweenSystem::Entry* entry = system ? system->Find(id, slot) : nullptr) entry->def.loops = loops;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TweenSystem* system = Running();
  TweenSystem::Entry* entry = system ? system->Find(id, slot) : nullptr;
  // Once the tween has started, a new delay is ignored. Before that, the wait is set to the whole
  // new value, whatever was left of the old one.
  if (entry && !entry->started) {
    entry->def.delay = seconds;
    // A negative delay means no wait: -1 leaves delayLeft at 0.
    entry->delayLeft = seconds > 0.f ? seconds : 0.0;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  TweenSystem* system = Running();
  if (TweenSystem::Entry* entry = system ? system->Find(id, slot) : nullptr) entry->def.ease = ease;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  TweenSystem* system = Running();
  if (TweenSystem::Entry* entry = system ? system->Find(id, slot) : nullptr) entry->def.unscaled = unscaled;
  return *this;
}

}  // namespace engine
