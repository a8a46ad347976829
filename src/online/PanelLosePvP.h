#pragma once
// The PvP loss panel, loaded from "Game/PanelLosePvP" by the HUD, which keeps itself in _UIGame;
// its one button leaves the battle through the HUD (ButtonOKPvP), and the hub reopens the lobby.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UIGameManager;

class PanelLosePvP : public engine::Behaviour {
 public:
  engine::Ref<UIGameManager> _UIGame;

  void GetObject(UIGameManager* uiGame);
  // The OK button: does nothing once the HUD is gone.
  void ButtonClick();
};
