/*
 * Builds the SkillSeries coroutine that SpawnShape starts; no shake follows it.
 */
#include "battle/Hero_6.h"

#include "battle/HeroSkillShapes.h"

engine::Coroutine Hero_6::DelaySpawnSkill() {
  return hero_shapes::SkillSeries(*this, plusPointX, delayTimeLimitSkill, /*shakeAfter=*/false);
}
