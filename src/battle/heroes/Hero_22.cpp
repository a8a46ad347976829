#include "battle/heroes/Hero_22.h"

#include "battle/heroes/HeroSkillShapes.h"

void Hero_22::SpawnShape() {
  engine::Vector2 offset{hero_shapes::Side(*this) * skillPoint.x, skillPoint.y};
  hero_shapes::EffectAt(*this, skillPrefabs, offset);
  // The caster's own gauge rose when its cast was queued.
  hero_shapes::ForEachHero(OwnList(), [this](HeroControl& ally) {
    if (&ally != this) ally.SetRage(levelSkillHero);
  });
}
