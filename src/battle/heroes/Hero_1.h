#pragma once
// Hero 1: alternating attacks, melee blows; its skill is one skill object, scaled by level.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Resources.h"

class Hero_1 : public HeroKind<Hero_1> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::Alternating,
                                        .strike = HeroStrike::Melee,
                                        .skill = HeroSkill::SingleObject,
                                        .scales = true,
                                        .shakes = false};

  engine::Template skillPrefabs;  // the skill object
};
