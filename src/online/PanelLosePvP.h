#pragma once
// The PvP loss panel, loaded from "Game/PanelLosePvP"; its OK button calls the HUD's
// ButtonOKPvP. Still to be written beyond the HUD it keeps.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UIGameManager;

class PanelLosePvP : public engine::Behaviour {
 public:
  engine::Ref<UIGameManager> _UIGame;
};
