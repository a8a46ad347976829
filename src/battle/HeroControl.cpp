/*
 * Stores a hero's battle context, team slot and side in one call; a later call overwrites all five
 * values.
 */
#include "battle/HeroControl.h"

#include "battle/CameraControl.h"
#include "battle/ObjectGameManager.h"
#include "battle/UIGameManager.h"

void HeroControl::GetObject(ObjectGameManager* objectGame, UIGameManager* uiGame, CameraControl* cam, int idInList_,
                            bool isBoss_) {
  _ObjectGame = objectGame;
  _UIGame = uiGame;
  _Cam = cam;
  idInList = idInList_;
  isBoss = isBoss_;
}
