/*
 * Builds the skill as a shared series of objects, with no shake asked for.
 */
#include "battle/heroes/Hero_4.h"

#include "battle/heroes/HeroSkillShapes.h"

engine::Coroutine Hero_4::DelaySpawnSkill() {
  return hero_shapes::SkillSeries(*this, plusPointX, delayTimeLimitSkill, /*shakeAfter=*/false);
}
