#pragma once
// Hero 24: always attack 1, bullets; its skill is a burst of skill objects at random heights, started as a
// delayed-step sequence.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Resources.h"

class Hero_24 : public HeroKind<Hero_24> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::First,
                                        .strike = HeroStrike::Bullet,
                                        .skill = HeroSkill::Shape,
                                        .scales = false,
                                        .shakes = false};

  engine::Template bulletPrefabs;               // the bullet of the "attack" event
  engine::Ref<engine::GameObject> bulletPoint;  // where bullets start, a child of the hero
  engine::Template skillPrefabs;                // the skill object

  void SpawnShape() { StartCoroutine(DelaySpawnSkill()); }
  engine::Coroutine DelaySpawnSkill();
};
