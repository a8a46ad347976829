/*
 * Builds a SkillSeries coroutine from plusPointX and delayTimeLimitSkill, without a shake.
 */
#include "battle/Hero_4.h"

#include "battle/HeroSkillShapes.h"

engine::Coroutine Hero_4::DelaySpawnSkill() {
  return hero_shapes::SkillSeries(*this, plusPointX, delayTimeLimitSkill, /*shakeAfter=*/false);
}
