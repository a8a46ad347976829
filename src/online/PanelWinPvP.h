#pragma once
// The PvP win panel, loaded from "Game/PanelWinPvP"; its OK button calls the HUD's
// ButtonOKPvP. Still to be written beyond the HUD it keeps.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UIGameManager;

class PanelWinPvP : public engine::Behaviour {
 public:
  engine::Ref<UIGameManager> _UIGame;
};
