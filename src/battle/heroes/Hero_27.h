#pragma once
// Hero 27: alternating attacks, melee blows; its skill is an area strike without an object, straight from the skill
// event.
#include "battle/heroes/HeroKind.h"

class Hero_27 : public HeroKind<Hero_27> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::Alternating,
                                        .strike = HeroStrike::Melee,
                                        .skill = HeroSkill::FromEvent,
                                        .scales = false,
                                        .shakes = false};

  void SkillFromEvent() { SetDamageSkill(); }
  void SetDamageSkill();

 private:
  bool InArea(engine::Vector3 there) const;
};
