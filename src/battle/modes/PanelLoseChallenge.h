#pragma once
// The boss challenge's loss panel, loaded from "Game/PanelLoseChallenge": its OK button leads back
// to the hub through the HUD.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UIGameManager;

class PanelLoseChallenge : public engine::Behaviour {
 public:
  engine::Ref<UIGameManager> _UIGame;

  void GetObject(UIGameManager* uiGame);
  void ButtonOK();
};
