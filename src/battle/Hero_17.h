#pragma once
// Hero 17: alternating attacks, melee blows; its skill is one skill object whose trigger comes on a little later.
#include "battle/HeroKind.h"
#include "engine/core/Resources.h"

class Hero_17 : public HeroKind<Hero_17> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::Alternating,
                                        .strike = HeroStrike::Melee,
                                        .skill = HeroSkill::Shape,
                                        .scales = false,
                                        .shakes = false};

  engine::Template skillPrefabs;  // the skill object

  void SpawnShape() { DelayEnableBox(SpawnSkillObject()); }
  void DelayEnableBox(engine::GameObject* temp);
};
