/*
 * Gives each hero in OwnList() a buff of buffDamageValue for kBuffSeconds.
 */
#include "battle/Hero_12.h"

#include "battle/HeroSkillShapes.h"

void Hero_12::BuffDamage() {
  hero_shapes::ForEachHero(OwnList(), [this](HeroControl& ally) { ally.SetBuffDamage(buffDamageValue, kBuffSeconds); });
}
