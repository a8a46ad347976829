#pragma once
// Hero 20: always attack 1, bullets; its skill is one skill object, scaled by level.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Resources.h"

class Hero_20 : public HeroKind<Hero_20> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::First,
                                        .strike = HeroStrike::Bullet,
                                        .skill = HeroSkill::SingleObject,
                                        .scales = true,
                                        .shakes = false};

  engine::Template bulletPrefabs;               // the bullet of the "attack" event
  engine::Ref<engine::GameObject> bulletPoint;  // where bullets start, a child of the hero
  engine::Template skillPrefabs;                // the skill object
};
