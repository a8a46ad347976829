/*
 * Scales the rightward step by frame time, so the pace doesn't depend on frame rate.
 */
#include "battle/skills/Skill_Lw_07.h"

#include "engine/core/Time.h"

void Skill_Lw_07::Update() {
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  transform->SetPosition({at.x + speed * engine::Time::DeltaTime(), at.y, at.z});
}
