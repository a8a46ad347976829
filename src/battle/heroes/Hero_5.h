#pragma once
// Hero 5: always attack 1, melee blows; its skill is one skill object, scaled by level, then a camera shake.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Resources.h"

class Hero_5 : public HeroKind<Hero_5> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::First,
                                        .strike = HeroStrike::Melee,
                                        .skill = HeroSkill::SingleObject,
                                        .scales = true,
                                        .shakes = true};

  engine::Template skillPrefabs;  // the skill object
};
