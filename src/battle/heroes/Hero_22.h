#pragma once
// Hero 22: always attack 1, bullets; its skill is an effect and rage for the other allies.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Resources.h"

class Hero_22 : public HeroKind<Hero_22> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::First,
                                        .strike = HeroStrike::Bullet,
                                        .skill = HeroSkill::Shape,
                                        .scales = false,
                                        .shakes = false};

  engine::Template bulletPrefabs;               // the bullet of the "attack" event
  engine::Ref<engine::GameObject> bulletPoint;  // where bullets start, a child of the hero
  engine::Template skillPrefabs;                // an effect that deals no damage

  void SpawnShape();
};
