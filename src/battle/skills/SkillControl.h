#pragma once
// A hero's skill object: made by the caster's kind, which hands it the caster, the hero id and the
// damage of one hit right after creating it. Its trigger deals that damage to every foe entering
// it. Two kinds exist: the travelling Skill_1 and the animated area Skill_2.
#include <string>

#include "engine/anim/TrackEntry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HeroControl;

class SkillControl : public engine::Behaviour {
 public:
  static constexpr float kInFrontOfCaster = 0.01f;

  engine::Ref<engine::GameObject> hero;  // the caster
  std::string strSkill;                  // "TX_hero_" + id: the area skill's animation
  int damageSkill = 0;
  bool isBoss = false;  // the caster is on the opposing side in PvP

  void GetObject(HeroControl* _hero, int idHero, int damageSkill_);
  virtual void AnimComplete(const engine::TrackEntry& /*entry*/) {}

 protected:
  // The caster's hero unit while its object lives, else nullptr.
  HeroControl* Caster() const;
};
