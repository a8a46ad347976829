/*
 * Keeps a dog's links to its registry and HUD; a repeated call replaces both.
 */
#include "battle/EnemyControl.h"

#include "battle/ObjectGameManager.h"
#include "battle/UIGameManager.h"

void EnemyControl::GetObject(ObjectGameManager* objectGame, UIGameManager* uiGame) {
  _ObjectGame = objectGame;
  _UIGame = uiGame;
}
