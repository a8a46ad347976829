#include "app/GameScenes.h"

#include "battle/BattleContent.h"
#include "hub/HubContent.h"

void RegisterGameScenes() {
  // The splash, the first loading screen, the loading screen and the hub, then the battle.
  RegisterHub();
  RegisterBattle();
}
