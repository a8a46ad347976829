/*
 * Casts one object per skill level, 0.2 s apart, without a camera shake.
 */
#include "battle/heroes/Hero_21.h"

#include "battle/heroes/HeroSkillShapes.h"

namespace {
constexpr float kSeriesWait = 0.2f;
}

engine::Coroutine Hero_21::DelaySpawnSkill() {
  return hero_shapes::SkillSeries(*this, plusPointX, kSeriesWait, /*shakeAfter=*/false);
}
