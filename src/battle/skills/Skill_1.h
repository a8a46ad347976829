#pragma once
// The travelling skill: flies straight ahead at a fixed speed for a fixed distance and pierces,
// hitting every foe once per entry (hero 24's stops at its first hit).
#include "battle/skills/SkillControl.h"
#include "engine/core/Math.h"

namespace engine {
class Collider2D;
}

class Skill_1 : public SkillControl {
 public:
  static constexpr int kStopsAtFirstHit = 24;

  int idSkill = 0;  // the hero whose skill this is, set on the template
  float speed = 4.5f;
  float startPosX = 0.f;
  float maxDistanceMoveX = 13.f;
  engine::Vector2 dir;

  void Start() override;
  void Update() override { Move(); }
  void Move();
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
