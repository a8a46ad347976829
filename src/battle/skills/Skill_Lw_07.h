#pragma once
// Special skill 7's ball: rolls right along the ground.
#include "battle/skills/Skill_Lw_Control.h"

class Skill_Lw_07 : public Skill_Lw_Control {
 public:
  float speed = 5.f;

  void Update() override;
};
