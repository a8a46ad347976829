#pragma once
// The animated area skill: stays where it was made and lives as long as its one animation, named
// after the caster ("TX_hero_N"); every foe entering it is hit once per entry.
#include "battle/skills/SkillControl.h"

namespace engine {
class Collider2D;
class SkeletonAnimation;
}  // namespace engine

class Skill_2 : public SkillControl {
 public:
  static constexpr int kPvPFirstHit = 101;  // the opposing side's area skill strikes this first

  engine::Ref<engine::SkeletonAnimation> anim;  // set on the template

  void Start() override;
  void AnimComplete(const engine::TrackEntry& entry) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
