/*
 * Buffs each hero in OwnList() by buffArmorValue for the adjustable timeBuffArmor.
 */
#include "battle/Hero_14.h"

#include "battle/HeroSkillShapes.h"

void Hero_14::BuffArmor() {
  hero_shapes::ForEachHero(OwnList(), [this](HeroControl& ally) { ally.SetBuffArmor(buffArmorValue, timeBuffArmor); });
}
