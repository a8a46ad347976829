#pragma once
// Special skill 8's whirlwind: sweeps back and forth between 5 units either side of the camera,
// following it as it moves.
#include "battle/skills/Skill_Lw_Control.h"
#include "engine/core/Math.h"

class CameraControl;

class Skill_Lw_08 : public Skill_Lw_Control {
 public:
  static constexpr float kSweep = 5.f;

  engine::Ref<CameraControl> _Cam;
  float speed = 5.f;
  engine::Vector2 dir{1.f, 0.f};

  void Start() override;
  void Update() override;
};
