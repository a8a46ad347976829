/*
 * Gives each living hero in OwnList buffArmorValue armour for timeBuffArmor seconds.
 */
#include "battle/heroes/Hero_14.h"

#include "battle/heroes/HeroSkillShapes.h"

void Hero_14::BuffArmor() {
  hero_shapes::ForEachHero(OwnList(), [this](HeroControl& ally) { ally.SetBuffArmor(buffArmorValue, timeBuffArmor); });
}
