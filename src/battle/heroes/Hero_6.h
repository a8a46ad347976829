#pragma once
// Hero 6: alternating attacks, bullets; its skill is a series of skill objects, started as a delayed-step sequence.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Resources.h"

class Hero_6 : public HeroKind<Hero_6> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::Alternating,
                                        .strike = HeroStrike::Bullet,
                                        .skill = HeroSkill::Shape,
                                        .scales = true,
                                        .shakes = false};

  engine::Template bulletPrefabs;               // the bullet of the "attack" event
  engine::Ref<engine::GameObject> bulletPoint;  // where bullets start, a child of the hero
  engine::Template skillPrefabs;                // the skill object
  float plusPointX = 0.f;                       // step along x between the objects of a series
  float delayTimeLimitSkill = 0.f;              // seconds after each object of a series

  void SpawnShape() { StartCoroutine(DelaySpawnSkill()); }
  engine::Coroutine DelaySpawnSkill();
};
