#pragma once
// Hero 17: alternating attacks, melee blows; its skill is one skill object whose trigger comes on a little later.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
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
  static constexpr float kBoxDelay = 0.6f;  // seconds before the skill object can hit

  // Switches the object's trigger on after kBoxDelay, if the object is still there.
  void DelayEnableBox(engine::GameObject* temp);

 private:
  engine::Coroutine EnableBoxLater(engine::Ref<engine::GameObject> temp);
};
