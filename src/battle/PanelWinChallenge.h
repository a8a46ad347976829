#pragma once
// The boss challenge's win panel, loaded from "Game/PanelWinChallenge". So far it only keeps the HUD
// it is given; showing and paying the challenge rewards is still to be written.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UIGameManager;

class PanelWinChallenge : public engine::Behaviour {
 public:
  engine::Ref<UIGameManager> _UIGame;

  void GetObject(UIGameManager* uiGame) { _UIGame = uiGame; }
};
