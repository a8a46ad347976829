/*
 * Raises the damage of each living hero in OwnList for 4 s.
 */
#include "battle/heroes/Hero_12.h"

#include "battle/heroes/HeroSkillShapes.h"

void Hero_12::BuffDamage() {
  hero_shapes::ForEachHero(OwnList(), [this](HeroControl& ally) { ally.SetBuffDamage(buffDamageValue, kBuffSeconds); });
}
