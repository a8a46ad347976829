#pragma once
// Hero 28: always attack 1, bullets; its skill is one skill object, scaled by level, then a camera shake.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Resources.h"

class Hero_28 : public HeroKind<Hero_28> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::First,
                                        .strike = HeroStrike::Bullet,
                                        .skill = HeroSkill::SingleObject,
                                        .scales = true,
                                        .shakes = true};

  engine::Template bulletPrefabs;               // the bullet of the "attack" event
  engine::Ref<engine::GameObject> bulletPoint;  // where bullets start, a child of the hero
  engine::Template skillPrefabs;                // the skill object
};
