#pragma once
// Hero 13: alternating attacks, melee blows; its skill is a walking summon with an effect.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Resources.h"

class Hero_13 : public HeroKind<Hero_13> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::Alternating,
                                        .strike = HeroStrike::Melee,
                                        .skill = HeroSkill::Shape,
                                        .scales = false,
                                        .shakes = false};

  engine::Template skillPrefabs;                  // an effect that deals no damage
  engine::Template trooperPrefabs;                // the summon
  engine::Ref<engine::GameObject> trooperObject;  // the summon this hero made last

  void SpawnShape();
};
