/*
 * Builds the skill as a shared series of objects and asks for a closing shake.
 */
#include "battle/heroes/Hero_3.h"

#include "battle/heroes/HeroSkillShapes.h"

engine::Coroutine Hero_3::DelaySpawnSkill() {
  return hero_shapes::SkillSeries(*this, plusPointX, delayTimeLimitSkill, /*shakeAfter=*/true);
}
