#pragma once
// Easing curves: progress t (0..1 of the duration) to the share of the way covered. The back
// curves leave 0..1 on purpose (a small swell before or after the end).
namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,  // the default of every tween
  InOutQuad,
  InBack,   // swells slightly the wrong way, then shoots to the end
  OutBack,  // overshoots the end slightly, then settles
};

// The curve's value at t; t is clamped to 0..1, so 0 gives 0 and 1 gives 1 for every curve.
float EaseValue(Ease ease, float t);

}  // namespace engine
