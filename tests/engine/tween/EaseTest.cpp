/*
 * Checks the easing curves as pure functions of time. A table pins sampled values, a loop over the
 * curves pins the ends and the clamping outside 0 to 1, and a sweep measures how far the back
 * curves swell. Nothing is shared between the tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, CurvesHaveTheirKnownValues) {
  const EasePoint points[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::Linear, 0.5f, 0.5f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InQuad, 0.25f, 0.0625f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      // The back curves swell past their ends by about a tenth.
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InBack, 0.5f, -0.0876975f},
  };
  for (const EasePoint& p : points) {
    SCOPED_TRACE("ease " + std::to_string(static_cast<int>(p.ease)) + " at " + std::to_string(p.t));
    // InBack mirrors OutBack, so the two half-way values add up to 1: 1.0876975 and -0.0876975.
    EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f);
  }
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InBack, Ease::OutBack}) {
    SCOPED_TRACE(static_cast<int>(ease));
    // Exact comparison, because a tween that ends must land on its target without a rounding
    // remainder.
    EXPECT_EQ(EaseValue(ease, 0.f), 0.f);
    EXPECT_EQ(EaseValue(ease, 1.f), 1.f);
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.f);
    EXPECT_EQ(EaseValue(ease, 2.f), 1.f);
  }
}

TEST(EaseTest, BackCurvesLeaveTheRangeOnTheirSwellSide) {
  float maxOut = 0.f;
  float minIn = 0.f;
  // The ends are left out, so the extremes come from 99 samples strictly inside the range.
  for (int i = 1; i < 100; ++i) {
    float t = i / 100.f;
    maxOut = std::max(maxOut, EaseValue(Ease::OutBack, t));
    minIn = std::min(minIn, EaseValue(Ease::InBack, t));
  }
  EXPECT_GT(maxOut, 1.05f);
  EXPECT_LT(minIn, -0.05f);
}

}  // namespace
