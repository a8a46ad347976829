/*
 * Passes the OK press to the HUD set by GetObject, if it exists.
 */
#include "battle/modes/PanelLoseChallenge.h"

#include "battle/hud/UIGameManager.h"

void PanelLoseChallenge::GetObject(UIGameManager* uiGame) { _UIGame = uiGame; }

void PanelLoseChallenge::ButtonOK() {
  if (UIGameManager* hud = _UIGame.Get()) hud->ButtonOKChallenge();
}
