#pragma once
// Hero 26: always attack 1, bullets; its skill is one skill object.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Resources.h"

class Hero_26 : public HeroKind<Hero_26> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::First,
                                        .strike = HeroStrike::Bullet,
                                        .skill = HeroSkill::SingleObject,
                                        .scales = false,
                                        .shakes = false};

  engine::Template bulletPrefabs;               // the bullet of the "attack" event
  engine::Ref<engine::GameObject> bulletPoint;  // where bullets start, a child of the hero
  engine::Template skillPrefabs;                // the skill object
};
