/*
 * Turns a tap on the shared back button into the MainManager close operation chosen by the static
 * idButton, which other hub code sets beforehand.
 */
#include "hub/ButtonBackControl.h"

#include "hub/MainManager.h"

// The id is read and not cleared here, so a further tap repeats the same operation unless the
// operation itself changes the id.
void ButtonBackControl::ButtonClick() {
  MainManager* main = _Main.Get();
  if (!main) return;
  switch (idButton.Value()) {
    case 1:
      main->ButtonBackMapToMain();
      break;
    case 2:
      main->ButtonBackSelectMapToMap();
      break;
    case 3:
      main->ButtonBackSelectHeroToSelectMap();
      break;
    case 11:
      main->ClosePanelHero();
      break;
    case 13:
      main->ClosePanelGroupHero();
      break;
    case 16:
      main->ButtonClosePanelDial();
      break;
    case 17:
      main->ButtonClosePanelKitchen();
      main->CheckCookFinish();  // the stove may have finished while the kitchen was open
      break;
    case 18:
      main->ButtonClosePanelMission();
      break;
    case 19:
      main->ButtonCloseMerge();
      break;
    case 20:
      main->ButtonBackSelectHeroToChallenge();
      break;
    case 21:
      main->ButtonClosePanelKitchenAndOpenSummon();
      break;
    default:
      break;  // 0 and unknown ids: nothing to close
  }
}
