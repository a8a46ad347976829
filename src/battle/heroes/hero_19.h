#pragma once
// Hero 19: alternating attacks, melee blows; its skill is one skill object, scaled by level, then a camera shake.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Resources.h"

class hero_19 : public HeroKind<hero_19> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::Alternating,
                                        .strike = HeroStrike::Melee,
                                        .skill = HeroSkill::SingleObject,
                                        .scales = true,
                                        .shakes = true};

  engine::Template skillPrefabs;  // the skill object
};
