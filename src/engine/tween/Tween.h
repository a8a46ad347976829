#pragma once
// Tweens: a value of an engine object moved from its current value to an end value over time.
//
// Made by the factories below and stepped by the TweenSystem once a frame, before the scripts'
// Update, on scaled time unless told otherwise (paused at time scale 0). The start value is read
// when the tween starts (after its delay), so a script may place the object first or just after.
// Each tween holds a Ref to its target and dies silently, without its completion callback, once
// the target is destroyed. A one-axis tween writes only its axis each step, so a script that
// writes the other axes every frame (depth from height) keeps them.
//
// The returned Tween is a weak handle: dropping it leaves the tween running; once the tween has
// ended (completed or killed) every call on the handle does nothing and IsActive() is false.
// Callbacks run on the main thread inside the tween step and may create, complete or kill tweens
// and destroy objects; a tween made inside a callback takes its first step next frame.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenDef.h"

namespace engine {

class Object;
class Transform;
class Image;
class RectTransform;

class Tween {
 public:
  Tween() = default;

  // Transform: world position (whole or one axis), local position, local scale.
  static Tween Move(Transform* target, Vector3 end, const TweenDef& def = {});
  static Tween MoveX(Transform* target, float end, const TweenDef& def = {});
  static Tween MoveY(Transform* target, float end, const TweenDef& def = {});
  static Tween MoveZ(Transform* target, float end, const TweenDef& def = {});
  static Tween LocalMove(Transform* target, Vector3 end, const TweenDef& def = {});
  static Tween Scale(Transform* target, Vector3 end, const TweenDef& def = {});
  // All three axes to `end`.
  static Tween Scale(Transform* target, float end, const TweenDef& def = {});

  // UI: an image's fill amount, a rectangle's anchored position (whole or x).
  static Tween FillAmount(Image* target, float end, const TweenDef& def = {});
  static Tween AnchorPos(RectTransform* target, Vector2 end, const TweenDef& def = {});
  static Tween AnchorPosX(RectTransform* target, float end, const TweenDef& def = {});

  // Any float or Vector2 of `target` (a component or object), through a getter and a setter. Both
  // are called only while `target` is alive.
  static Tween ToFloat(Object* target, std::function<float()> get, std::function<void(float)> set, float end,
                       const TweenDef& def = {});
  static Tween ToVector2(Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                         const TweenDef& def = {});

  // An integer counted from `from` to `to` (rounded to the nearest); `onStep` gets the value at
  // the first step and whenever it changes, and always the end value. `owner` bounds its life.
  static Tween Int(Object* owner, int from, int to, std::function<void(int)> onStep, const TweenDef& def = {});

  // The same with only a duration (seconds) and the default settings.
  static Tween Move(Transform* t, Vector3 end, float duration) { return Move(t, end, TweenDef{.duration = duration}); }
  static Tween MoveX(Transform* t, float end, float duration) { return MoveX(t, end, TweenDef{.duration = duration}); }
  static Tween MoveY(Transform* t, float end, float duration) { return MoveY(t, end, TweenDef{.duration = duration}); }
  static Tween MoveZ(Transform* t, float end, float duration) { return MoveZ(t, end, TweenDef{.duration = duration}); }
  static Tween LocalMove(Transform* t, Vector3 end, float duration) {
    return LocalMove(t, end, TweenDef{.duration = duration});
  }
  static Tween Scale(Transform* t, Vector3 end, float duration) {
    return Scale(t, end, TweenDef{.duration = duration});
  }
  static Tween Scale(Transform* t, float end, float duration) { return Scale(t, end, TweenDef{.duration = duration}); }
  static Tween FillAmount(Image* image, float end, float duration) {
    return FillAmount(image, end, TweenDef{.duration = duration});
  }
  static Tween AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return AnchorPos(rect, end, TweenDef{.duration = duration});
  }
  static Tween AnchorPosX(RectTransform* rect, float end, float duration) {
    return AnchorPosX(rect, end, TweenDef{.duration = duration});
  }
  static Tween Int(Object* owner, int from, int to, std::function<void(int)> onStep, float duration) {
    return Int(owner, from, to, std::move(onStep), TweenDef{.duration = duration});
  }

  // True while the tween runs or waits out its delay.
  bool IsActive() const;
  // Ends the tween now; with `complete`, first jumps to the end value and runs the callback.
  void Kill(bool complete = false);
  // Jumps to the end value (of the last loop) and runs the completion callback.
  void Complete();

  // Setters return the handle for chaining; on an ended tween they do nothing.
  // `fn` runs once when the last loop ends or the tween is completed; not when killed or when its
  // target dies.
  Tween& OnComplete(std::function<void()> fn);
  Tween& SetLoops(int loops);
  // Only before the tween has started.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  Tween& SetUnscaled(bool unscaled);

 private:
  friend class TweenSystem;
  Tween(std::uint64_t id, std::uint32_t slot) : id(id), slot(slot) {}

  std::uint64_t id = 0;  // 0: no tween
  std::uint32_t slot = 0;
};

}  // namespace engine
