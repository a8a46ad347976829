#pragma once
// Steers the battle camera: five times a second it follows the front-most living hero, it plays
// the shake presets of skills (0) and special skills (1), it can switch the follow off (PvP) and
// it holds the rooms that confine the view in a boss challenge.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ObjectGameManager;
namespace engine {
class CameraFollow;
class CameraRooms;
}  // namespace engine

class CameraControl : public engine::Behaviour {
 public:
  static constexpr float kPeriod = 0.2f;  // seconds between two follow steps
  static constexpr float kBlendIn = 0.5f;
  static constexpr float kHorizontalOffset = 0.35f;

  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Ref<engine::CameraRooms> rooms;
  engine::Ref<engine::CameraFollow> proCamera;

  void Awake() override;
  void Start() override;

  void SetCameraTarget();
  void ShakeCameraOfSkill();
  void ShakeCameraOfSpecialSkill();
  void DisableProCamera();
  void RemoveRooms();

 private:
  void Shake(int preset);
};
