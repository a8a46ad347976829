#pragma once
// The boss challenge's loss panel, loaded from "Game/PanelLoseChallenge"; its OK button calls the
// HUD's ButtonOKChallenge. Still to be written beyond the HUD it keeps.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UIGameManager;

class PanelLoseChallenge : public engine::Behaviour {
 public:
  engine::Ref<UIGameManager> _UIGame;
};
