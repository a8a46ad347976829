/*
 * Picks the controller that runs the battle and counts living units for it. Awake tests the modes
 * in a fixed order: tutorial stage 0 first, then PvP, then a nonzero battle mode, and the stage
 * battle if none of these applies.
 */
#include "battle/modes/ObjectGameManager.h"

#include "battle/BattleHandOver.h"
#include "battle/modes/ChallengeManager.h"
#include "battle/modes/GameManager.h"
#include "battle/modes/TutGameManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "online/PvPManager.h"

namespace {

// Enables a chosen controller; a controller missing from the scene is named in the log.
template <class T>
void EnableController(const engine::Ref<T>& controller, const char* name) {
  if (T* found = controller.Get()) {
    found->SetEnabled(true);
  } else {
    engine::Log::Error(std::string("battle: the scene has no ") + name + " to run this battle");
  }
}

}  // namespace

// Spawners append the unit's id to these prefixes, so hero 4 loads from "HeroPrefabs/Cat_4".
ObjectGameManager::ObjectGameManager()
    : lstHeroDied{0, 0, 0}, strHero("HeroPrefabs/Cat_"), strEnemy("EnemyPrefabs/Dog_") {}

void ObjectGameManager::Awake() {
  engine::AudioManager::PausePlaylist();
  if (BattleHandOver::TutorialStage() == 0) {
    EnableController(_TutGame, "TutGameManager");
    engine::AudioManager::ChangePlaylistByName("GameMusic_1");
    if (!engine::AudioManager::IsClipPlaying("gj_1")) engine::AudioManager::TriggerPlaylistClip("gj_1");
    // Returning here keeps the PvP and mode values from enabling a second controller during the
    // first battle.
    return;
  }
  if (BattleHandOver::IsPvP() == 1) {
    EnableController(_PvPGame, "PvPManager");
  } else if (BattleHandOver::BattleMode() != 0) {
    EnableController(_ChallengeGame, "ChallengeManager");
  } else {
    EnableController(_Game, "GameManager");
  }
}

// Counts without erasing dead entries, so the positions handed to heroes as their index stay
// valid.
int ObjectGameManager::CountLive(const std::vector<engine::Ref<engine::GameObject>>& list) {
  int live = 0;
  for (const auto& entry : list) {
    if (entry) ++live;
  }
  return live;
}
