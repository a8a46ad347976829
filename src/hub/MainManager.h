#pragma once
// The hub controller. Only the hand-over fields and the calls the state store makes exist so far;
// the hub's screens, red dots and routing are still to be written.
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatic.h"

class MainManager : public engine::Behaviour {
 public:
  // The hub controller of the last hub scene; strong, so the battle can still use it.
  static inline engine::GameStatic<std::shared_ptr<MainManager>> Instance;
  // The next hub start reopens the PvP lobby.
  static inline engine::GameStatic<bool> isEndPvP{false};

  int isPvP = 0;  // 1 while a PvP battle is being started or fought

  // Stubs until the hub controller is written: the missions red dot, the hero-collection
  // reward check and the 7-day sign-in screen.
  void ShowRedPoint() {}
  void HideRedPointMission() {}
  void CheckRewardFriendZone() {}
  void ButtonOpenPanelSignReward() {}

  // Loads the screen at `path` and places it stretched under `parent`, keeping earlier screens;
  // returns it. A path with no screen writes one debug line and returns null. It uses no state of
  // the hub scene, so the battle uses it after the hub has closed.
  engine::GameObject* SpawnByResource_3(std::string_view path, engine::Transform* parent);
};
