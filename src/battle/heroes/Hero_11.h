#pragma once
// Hero 11: always attack 1, bullets; its skill is a heal of every ally, straight from the skill event.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Resources.h"

class Hero_11 : public HeroKind<Hero_11> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::First,
                                        .strike = HeroStrike::Bullet,
                                        .skill = HeroSkill::FromEvent,
                                        .scales = false,
                                        .shakes = false};

  engine::Template bulletPrefabs;               // the bullet of the "attack" event
  engine::Ref<engine::GameObject> bulletPoint;  // where bullets start, a child of the hero
  int healingValue = 100;                       // health the heal gives each ally

  using HeroControl::Healing;
  void SkillFromEvent() { Healing(); }
  void Healing();
};
