/*
 * Passes the loss panel's click to the HUD given in GetObject; without a live HUD it only logs.
 */
#include "online/PanelLosePvP.h"

#include "battle/hud/UIGameManager.h"
#include "engine/core/Log.h"

void PanelLosePvP::GetObject(UIGameManager* uiGame) { _UIGame = uiGame; }

void PanelLosePvP::ButtonClick() {
  if (UIGameManager* hud = _UIGame.Get()) {
    hud->ButtonOKPvP();
  } else {
    engine::Log::Debug("battle: the PvP result panel has no HUD to leave through");
  }
}
