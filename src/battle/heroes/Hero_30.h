#pragma once
// Hero 30: alternating attacks, melee blows; its skill is a striking summon fed each frame.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Resources.h"

class Hero_30 : public HeroKind<Hero_30> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::Alternating,
                                        .strike = HeroStrike::Melee,
                                        .skill = HeroSkill::Shape,
                                        .scales = false,
                                        .shakes = false};

  engine::Template trooperPrefabs;                // the summon
  engine::Ref<engine::GameObject> trooperObject;  // the summon this hero made last

  void SpawnShape();
  void FeedTrooper();
};
