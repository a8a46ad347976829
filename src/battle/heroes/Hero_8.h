#pragma once
// Hero 8: always attack 1, bullets; its skill is a stun of every foe.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Resources.h"

class Hero_8 : public HeroKind<Hero_8> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::First,
                                        .strike = HeroStrike::Bullet,
                                        .skill = HeroSkill::Shape,
                                        .scales = false,
                                        .shakes = false};

  engine::Template bulletPrefabs;               // the bullet of the "attack" event
  engine::Ref<engine::GameObject> bulletPoint;  // where bullets start, a child of the hero

  void SpawnShape() { SpawnStun(); }
  void SpawnStun();
};
