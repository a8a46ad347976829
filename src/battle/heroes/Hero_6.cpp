/*
 * SpawnShape starts this sequence; the shared series is given no closing shake.
 */
#include "battle/heroes/Hero_6.h"

#include "battle/heroes/HeroSkillShapes.h"

engine::Coroutine Hero_6::DelaySpawnSkill() {
  return hero_shapes::SkillSeries(*this, plusPointX, delayTimeLimitSkill, /*shakeAfter=*/false);
}
