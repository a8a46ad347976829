/*
 * Start finds the camera once, and Update measures the sweep's limits from its current position
 * every frame.
 */
#include "battle/skills/Skill_Lw_08.h"

#include "battle/CameraControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void Skill_Lw_08::Start() {
  _Cam = engine::FindObjectOfType<CameraControl>();
  if (!_Cam) engine::Log::Error("battle: no battle camera; the whirlwind stays where it was made");
}

void Skill_Lw_08::Update() {
  auto* camera = _Cam.Get();
  if (!camera) return;
  float c = camera->GetTransform()->Position().x;
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  // With the camera at x = 10 the turns come at 15 and 5. The direction is set, not flipped, so an
  // object left outside by a camera move keeps heading back in.
  if (at.x >= c + kSweep) {
    dir = {-1.f, 0.f};
  } else if (at.x <= c - kSweep) {
    dir = {1.f, 0.f};
  }
  float step = speed * engine::Time::DeltaTime();
  transform->SetPosition({at.x + dir.x * step, at.y + dir.y * step, at.z});
}
