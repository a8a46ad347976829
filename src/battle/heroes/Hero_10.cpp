#include "battle/heroes/Hero_10.h"

#include "battle/heroes/HeroSkillShapes.h"

namespace {
constexpr float kBurstWait = 0.2f;
constexpr float kLowest = 0.5f;  // the burst's heights run from here to skillPoint.y above it
}  // namespace

engine::Coroutine Hero_10::DelaySpawnSkill() {
  int count = hero_shapes::BurstCount(levelSkillHero, 2, 0);
  return hero_shapes::SkillBurst(*this, count, kLowest, skillPoint.y + kLowest, kBurstWait);
}
