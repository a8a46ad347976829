#include "battle/CameraControl.h"

#include "battle/modes/ObjectGameManager.h"
#include "engine/camera/CameraFollow.h"
#include "engine/camera/CameraRooms.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Log.h"

void CameraControl::Awake() { BindInvoke("SetCameraTarget", &CameraControl::SetCameraTarget); }

void CameraControl::Start() { InvokeRepeating("SetCameraTarget", 0.f, kPeriod); }

void CameraControl::SetCameraTarget() {
  auto* follow = proCamera.Get();
  auto* registry = _ObjectGame.Get();
  if (!follow || !registry) return;
  engine::GameObject* front = nullptr;
  for (const auto& entry : registry->lstHero) {
    engine::GameObject* hero = entry.Get();
    // Strictly greater: on a tie the hero earlier in the list stays followed.
    if (hero && (!front || hero->GetTransform()->Position().x > front->GetTransform()->Position().x)) front = hero;
  }
  if (!front) {
    follow->RemoveAllTargets();
    follow->SetHorizontalOffset(0.f);
    return;
  }
  // The follow controller refreshes a target it already follows and blends the others out, so
  // adding the front hero every step keeps the list to the heroes recently in front.
  follow->AddTarget(
      front->GetTransform(),
      {.horizontalInfluence = 1.f, .verticalInfluence = 0.f, .offset = {0.3f, 0.f}, .blendInDuration = kBlendIn});
  follow->SetHorizontalOffset(kHorizontalOffset);
}

void CameraControl::Shake(int preset) {
  auto* follow = proCamera.Get();
  auto* shake = follow ? follow->GetComponent<engine::CameraShake>() : nullptr;
  if (!shake) {
    engine::Log::Error("battle: the camera has no shake presets");
    return;
  }
  shake->Shake(static_cast<std::size_t>(preset));
}

void CameraControl::ShakeCameraOfSkill() { Shake(0); }

void CameraControl::ShakeCameraOfSpecialSkill() { Shake(1); }

void CameraControl::DisableProCamera() {
  if (auto* follow = proCamera.Get()) follow->SetEnabled(false);
}

void CameraControl::RemoveRooms() {
  if (auto* confine = rooms.Get()) confine->RemoveRoom("0");
}
