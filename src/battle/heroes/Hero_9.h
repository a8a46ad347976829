#pragma once
// Hero 9: always attack 2, bullets; its skill is one skill object, scaled by level.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Resources.h"

class Hero_9 : public HeroKind<Hero_9> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::Second,
                                        .strike = HeroStrike::Bullet,
                                        .skill = HeroSkill::SingleObject,
                                        .scales = true,
                                        .shakes = false};

  engine::Template bulletPrefabs;               // the bullet of the "attack" event
  engine::Ref<engine::GameObject> bulletPoint;  // where bullets start, a child of the hero
  engine::Template skillPrefabs;                // the skill object
};
