#pragma once
// Hero 14: always attack 1, bullets; its skill is an armour buff of every ally.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Resources.h"

class Hero_14 : public HeroKind<Hero_14> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::First,
                                        .strike = HeroStrike::Bullet,
                                        .skill = HeroSkill::Shape,
                                        .scales = false,
                                        .shakes = false};

  engine::Template bulletPrefabs;               // the bullet of the "attack" event
  engine::Ref<engine::GameObject> bulletPoint;  // where bullets start, a child of the hero
  int buffArmorValue = 0;                       // armour the buff gives each ally
  float timeBuffArmor = 5.f;                    // seconds the armour buff lasts

  void SpawnShape() { BuffArmor(); }
  void BuffArmor();
};
