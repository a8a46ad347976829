#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Frame times are floats: a 0.5 s tween over 30 frames of 1/60 s must end on the 30th frame.
constexpr double kTimeEpsilon = 1e-5;

// Ids are never reused, not even across engine resets, so a stale handle never finds a new tween.
std::uint64_t nextId = 1;

// Exactly `to` at the end (a + (b - a) * 1 can miss b by a rounding step); back eases pass 1 on
// the way and must not be cut there.
float Mix(float from, float to, float share) { return share == 1.f ? to : from + (to - from) * share; }
Vector3 Mix(Vector3 from, Vector3 to, float share) {
  return {Mix(from.x, to.x, share), Mix(from.y, to.y, share), Mix(from.z, to.z, share)};
}

// Moves `t` to world `value` along one axis (0 x, 1 y, 2 z). The other local axes are put back
// as they were: a trip through the world and back would round them, or zero them under a parent
// scaled to nothing on that axis (a popup growing in).
void SetWorldAxis(Transform* t, int axis, float value) {
  Vector3 before = t->LocalPosition();
  Vector3 world = t->Position();
  (axis == 0 ? world.x : axis == 1 ? world.y : world.z) = value;
  t->SetPosition(world);
  Vector3 after = t->LocalPosition();
  if (axis != 0) after.x = before.x;
  if (axis != 1) after.y = before.y;
  if (axis != 2) after.z = before.z;
  t->SetLocalPosition(after);
}

// The rounded integer of a share of the way, held within int (back eases swell past the end).
int RoundedInt(double value) {
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  return static_cast<int>(std::lround(std::clamp(value, kLow, kHigh)));
}

}  // namespace

Tween TweenSystem::Add(Entry entry) {
  entry.id = nextId++;
  entry.delayLeft = entry.def.delay > 0.f ? entry.def.delay : 0.0;
  std::uint32_t slot;
  if (!freeSlots.empty()) {
    slot = freeSlots.back();
    freeSlots.pop_back();
    slots[slot] = std::move(entry);
  } else {
    slot = static_cast<std::uint32_t>(slots.size());
    slots.push_back(std::move(entry));
  }
  active.push_back(slot);
  return Tween(slots[slot].id, slot);
}

TweenSystem::Entry* TweenSystem::Find(std::uint64_t id, std::uint32_t slot) {
  if (id == 0 || slot >= slots.size()) return nullptr;
  Entry& entry = slots[slot];
  if (entry.id != id || entry.dead) return nullptr;
  return &entry;
}

std::size_t TweenSystem::ActiveCount() const {
  std::size_t count = 0;
  for (std::uint32_t slot : active) {
    const Entry& entry = slots[slot];
    if (!entry.dead && entry.target.Get()) ++count;
  }
  return count;
}

void TweenSystem::Step(FramePhase /*phase*/) {
  const Engine& engine = Engine::Get();
  const double scaled = engine.deltaTime;
  const double unscaled = engine.unscaledDeltaTime;
  // Tweens added by callbacks during this walk wait for the next frame.
  const std::size_t count = active.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = slots[active[i]];
    if (entry.dead) continue;
    Advance(entry, entry.def.unscaled ? unscaled : scaled);
  }
  Compact();
}

void TweenSystem::Advance(Entry& entry, double dt) {
  if (!entry.target.Get()) {
    entry.dead = true;  // the target is gone: end silently
    return;
  }
  if (!entry.started) {
    if (entry.delayLeft > 0.0) {
      entry.delayLeft -= dt;
      if (entry.delayLeft > kTimeEpsilon) return;
      dt = entry.delayLeft < 0.0 ? -entry.delayLeft : 0.0;  // what the frame had left after the delay
      entry.delayLeft = 0.0;
    }
    Begin(entry);
    if (entry.dead || !entry.target.Get()) return;
  }
  const double duration = entry.def.duration;
  // A length within the frame-time tolerance counts as none: looping on it would never catch up.
  if (duration <= kTimeEpsilon) {
    if (entry.def.loops < 0) {
      Apply(entry, 1.f);  // an endless loop of no length just holds the end value
      return;
    }
    Finish(entry);
    return;
  }
  entry.elapsed += dt;
  while (entry.elapsed >= duration - kTimeEpsilon) {
    bool lastLoop = entry.def.loops >= 0 && entry.loopsDone + 1 >= entry.def.loops;
    if (lastLoop) {
      Finish(entry);
      return;
    }
    ++entry.loopsDone;
    entry.elapsed -= duration;
    if (entry.elapsed < 0.0) entry.elapsed = 0.0;
  }
  Apply(entry, EaseValue(entry.def.ease, static_cast<float>(entry.elapsed / duration)));
}

void TweenSystem::Begin(Entry& entry) {
  entry.started = true;
  const bool relative = entry.def.relative;
  Transform* t = entry.transform;
  auto axis = [&](float current, float given) { return relative ? current + given : given; };
  switch (entry.property) {
    case Property::Position:
      entry.start = t->Position();
      entry.end = relative ? entry.start + entry.given : entry.given;
      break;
    case Property::PositionX:
      entry.start.x = t->Position().x;
      entry.end.x = axis(entry.start.x, entry.given.x);
      break;
    case Property::PositionY:
      entry.start.x = t->Position().y;
      entry.end.x = axis(entry.start.x, entry.given.x);
      break;
    case Property::PositionZ:
      entry.start.x = t->Position().z;
      entry.end.x = axis(entry.start.x, entry.given.x);
      break;
    case Property::LocalPosition:
      entry.start = t->LocalPosition();
      entry.end = relative ? entry.start + entry.given : entry.given;
      break;
    case Property::Scale:
      entry.start = t->LocalScale();
      entry.end = relative ? entry.start + entry.given : entry.given;
      break;
    case Property::Float:
      entry.start.x = entry.getFloat();
      entry.end.x = axis(entry.start.x, entry.given.x);
      break;
    case Property::Vector2: {
      Vector2 v = entry.getVector2();
      entry.start = {v.x, v.y, 0.f};
      entry.end = {axis(v.x, entry.given.x), axis(v.y, entry.given.y), 0.f};
      break;
    }
    case Property::Int:
      break;
  }
}

void TweenSystem::Apply(Entry& entry, float share) {
  Transform* t = entry.transform;
  switch (entry.property) {
    case Property::Position:
      t->SetPosition(Mix(entry.start, entry.end, share));
      break;
    case Property::PositionX:
      SetWorldAxis(t, 0, Mix(entry.start.x, entry.end.x, share));
      break;
    case Property::PositionY:
      SetWorldAxis(t, 1, Mix(entry.start.x, entry.end.x, share));
      break;
    case Property::PositionZ:
      SetWorldAxis(t, 2, Mix(entry.start.x, entry.end.x, share));
      break;
    case Property::LocalPosition:
      t->SetLocalPosition(Mix(entry.start, entry.end, share));
      break;
    case Property::Scale:
      t->SetLocalScale(Mix(entry.start, entry.end, share));
      break;
    case Property::Float:
      entry.setFloat(Mix(entry.start.x, entry.end.x, share));
      break;
    case Property::Vector2:
      entry.setVector2({Mix(entry.start.x, entry.end.x, share), Mix(entry.start.y, entry.end.y, share)});
      break;
    case Property::Int: {
      // In double: gold counts pass the exact range of a float.
      double from = entry.intFrom;
      double to = entry.intTo;
      int value = share == 1.f ? entry.intTo : RoundedInt(from + (to - from) * share);
      if (!entry.intReported || value != entry.intLast) {
        entry.intReported = true;
        entry.intLast = value;
        if (entry.onStep) entry.onStep(value);
      }
      break;
    }
  }
}

void TweenSystem::Finish(Entry& entry) {
  Apply(entry, 1.f);
  entry.dead = true;
  // Moved out first: the callback may complete or kill this very tween again, or make new ones.
  std::function<void()> done = std::move(entry.onComplete);
  entry.onComplete = nullptr;
  if (done) done();
}

void TweenSystem::Complete(Entry& entry) {
  if (entry.dead) return;
  if (!entry.target.Get()) {
    entry.dead = true;
    return;
  }
  if (!entry.started) Begin(entry);
  Finish(entry);
}

void TweenSystem::Compact() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < active.size(); ++i) {
    std::uint32_t slot = active[i];
    Entry& entry = slots[slot];
    if (!entry.dead) {
      active[kept++] = slot;
      continue;
    }
    entry = Entry{};  // drops the callbacks and what they captured
    freeSlots.push_back(slot);
  }
  active.resize(kept);
}

}  // namespace engine
