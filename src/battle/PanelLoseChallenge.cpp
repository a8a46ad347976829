/*
 * Forwards the OK click to the HUD handed in, if it still lives.
 */
#include "battle/PanelLoseChallenge.h"

#include "battle/UIGameManager.h"

void PanelLoseChallenge::GetObject(UIGameManager* uiGame) { _UIGame = uiGame; }

void PanelLoseChallenge::ButtonOK() {
  if (UIGameManager* hud = _UIGame.Get()) hud->ButtonOKChallenge();
}
