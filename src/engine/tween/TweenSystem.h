#pragma once
// Runs every tween: stepped by the engine in FramePhase::Tweens, before the scripts' Update, so a
// script's own limit on a value has the last word in the frame. Game code makes tweens through
// the Tween factories and never talks to the system itself.
//
// Tweens live in slots that are reused; stepping walks an index list and allocates nothing. Slots
// sit in a deque so that a tween made inside a callback does not move the one being stepped.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDef.h"

namespace engine {

class Transform;

class TweenSystem : public EngineSystem {
 public:
  enum class Property : std::uint8_t {
    Position,
    PositionX,
    PositionY,
    PositionZ,
    LocalPosition,
    Scale,
    Float,
    Vector2,
    Int
  };

  // One tween. The factories fill what they need; the system owns the rest.
  struct Entry {
    Property property = Property::Float;
    Ref<Object> target;
    Transform* transform = nullptr;  // the target itself for transform tweens
    Vector3 given;                   // the end value as asked (an offset when relative)
    Vector3 start;
    Vector3 end;
    int intFrom = 0;
    int intTo = 0;
    int intLast = 0;
    bool intReported = false;
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<Vector2()> getVector2;
    std::function<void(Vector2)> setVector2;
    std::function<void(int)> onStep;
    std::function<void()> onComplete;
    TweenDef def;
    double delayLeft = 0.0;
    double elapsed = 0.0;  // seconds into the current loop
    int loopsDone = 0;
    bool started = false;
    bool dead = false;
    std::uint64_t id = 0;  // 0: a free slot
  };

  unsigned Phases() const override { return PhaseBit(FramePhase::Tweens); }
  void Step(FramePhase phase) override;

  Tween Add(Entry entry);
  // The live entry behind a handle, or nullptr once it has ended.
  Entry* Find(std::uint64_t id, std::uint32_t slot);
  void Complete(Entry& entry);
  void Kill(Entry& entry) { entry.dead = true; }

  // Tweens running or waiting for their delay.
  std::size_t ActiveCount() const;

 private:
  void Advance(Entry& entry, double dt);
  void Begin(Entry& entry);
  void Apply(Entry& entry, float share);
  void Finish(Entry& entry);
  void Compact();

  std::deque<Entry> slots;
  std::vector<std::uint32_t> active;  // slots in creation order
  std::vector<std::uint32_t> freeSlots;
};

}  // namespace engine
