/*
 * Healing() passes healingValue to the inherited one-argument Healing of each hero in OwnList().
 */
#include "battle/Hero_11.h"

#include "battle/HeroSkillShapes.h"

void Hero_11::Healing() {
  hero_shapes::ForEachHero(OwnList(), [this](HeroControl& ally) { ally.Healing(healingValue); });
}
