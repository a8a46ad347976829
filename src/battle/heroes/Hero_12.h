#pragma once
// Hero 12: always attack 1, bullets; its skill is a damage buff of every ally, straight from the skill event.
#include "battle/heroes/HeroKind.h"
#include "engine/core/Resources.h"

class Hero_12 : public HeroKind<Hero_12> {
 public:
  static constexpr HeroKindStyle kStyle{.attack = HeroAttack::First,
                                        .strike = HeroStrike::Bullet,
                                        .skill = HeroSkill::FromEvent,
                                        .scales = false,
                                        .shakes = false};

  engine::Template bulletPrefabs;               // the bullet of the "attack" event
  engine::Ref<engine::GameObject> bulletPoint;  // where bullets start, a child of the hero
  int buffDamageValue = 0;                      // damage the buff adds to each ally
  static constexpr float kBuffSeconds = 4.f;

  void SkillFromEvent() { BuffDamage(); }
  void BuffDamage();
};
