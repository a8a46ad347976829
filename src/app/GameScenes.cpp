#include "app/GameScenes.h"

#include "battle/BattleContent.h"
#include "hub/HubContent.h"
#include "tools/botupload/BotUploadContent.h"

void RegisterGameScenes() {
  // The splash, the first loading screen, the loading screen and the hub, then the battle, then
  // the operator's tool scene.
  RegisterHub();
  RegisterBattle();
  RegisterBotUpload();
}
