/*
 * Maps progress to a share of the way with one polynomial per curve; both ends are answered before
 * the switch, so rounding in the polynomials never shows there.
 */
#include "engine/tween/Ease.h"

namespace engine {
namespace {
// The usual back constant: about a 10% overshoot.
constexpr float kBack = 1.70158f;
}  // namespace

float EaseValue(Ease ease, float t) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.f - t);
    case Ease::InOutQuad: {
      if (t < 0.5f) return 2.f * t * t;
      // At t = 0.75, u is 0.5 and the result is 0.875.
      float u = -2.f * t + 2.f;
      return 1.f - u * u * 0.5f;
    }
    case Ease::InBack:
      return (kBack + 1.f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1.f;
      return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
    }
  }
  return t;
}

}  // namespace engine
