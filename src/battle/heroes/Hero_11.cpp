/*
 * Heals each living hero in OwnList by healingValue, walking a copy.
 */
#include "battle/heroes/Hero_11.h"

#include "battle/heroes/HeroSkillShapes.h"

void Hero_11::Healing() {
  hero_shapes::ForEachHero(OwnList(), [this](HeroControl& ally) { ally.Healing(healingValue); });
}
