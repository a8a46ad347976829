#pragma once
// A special skill's striking object (skills 7, 8 and 9): it hits every foe entering its trigger,
// once per entry, while it lives; its subclass decides how it moves. The special skill destroys it
// after a fixed time.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HeroControl;
namespace engine {
class Collider2D;
}

class Skill_Lw_Control : public engine::Behaviour {
 public:
  static constexpr int kPercentageHit = 7;  // this object hits a share of the foe's maximum health

  int id = 0;  // the special skill of the template
  int damageHero = 0;
  engine::Ref<engine::GameObject> hero;  // the caster

  void GetObject(int damageHero_, HeroControl* _hero);
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  // The share of `maxHealth` that id 7's hit takes, or -1 when the caster carries no special skill.
  int PercentageHit(int maxHealth) const;
};
