#include "battle/heroes/Hero_24.h"

#include "battle/heroes/HeroSkillShapes.h"

namespace {
constexpr float kBurstWait = 0.1f;
constexpr float kSpread = 0.5f;  // the burst's heights run from skillPoint.y to this above it
}  // namespace

engine::Coroutine Hero_24::DelaySpawnSkill() {
  int count = hero_shapes::BurstCount(levelSkillHero, 2, 3);
  return hero_shapes::SkillBurst(*this, count, skillPoint.y, skillPoint.y + kSpread, kBurstWait);
}
