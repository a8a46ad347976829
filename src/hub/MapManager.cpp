/*
 * Turns saved level progress into opened map buttons, and a pressed map button into that map's
 * level list. UnlockStages reads the progress from the state store and opens map after map up to
 * the newest; ButtonStage then records the picked map in StageNow and has MainManager and the
 * level list show it. While TutIndex is 1 or 2, Awake gives the tutorial target its canvas and
 * arrow, and picking map 1 removes the canvas.
 */
#include "hub/MapManager.h"

#include <algorithm>
#include <string>

#include "battle/modes/TutManager.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "hub/MainManager.h"
#include "hub/SelectMapManager.h"

namespace {

// Null for a destroyed tutorial too, so callers ask TutorialInFirstStages before they use the
// result unchecked.
TutManager* Tutorial() {
  TutManager* tut = TutManager::Instance.Value().get();
  return tut && !tut->IsDestroyed() ? tut : nullptr;
}

bool TutorialInFirstStages() {
  TutManager* tut = Tutorial();
  return tut && (tut->TutIndex == 1 || tut->TutIndex == 2);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

int MapManager::MapOfLevel(int level) {
  // Without this, level -9 would give -10 / 10 + 1 = 0, which is no map. The min guards the other
  // end: 61 gives 60 / 10 + 1 = 7, cut to 6.
  if (level < 1) return 1;
  return std::min((level - 1) / kLevelsPerMap + 1, kMaps);
}

void MapManager::Awake() {
  // A live map of the same scene wins; a map of a closed hub is replaced.
  const std::shared_ptr<MapManager>& current = Instance.Value();
  if (current && current.get() != this && !current->IsDestroyed()) {
    engine::Log::Debug("hub: a second world map in the scene destroys itself");
    engine::Destroy(GetGameObject());
    return;
  }
  if (current.get() != this) Instance = GetGameObject()->Share(this);
  if (TutorialInFirstStages()) {
    if (engine::GameObject* target = mapObjectTut.Get()) {
      Tutorial()->AddCanvas(target);
      Tutorial()->CreateArrowTut(target);
    }
  }
}

void MapManager::OnEnable() {
  // Opening the map leaves any PvP battle behind.
  if (MainManager* main = MainManager::Instance.Value().get()) main->isPvP = 0;
}

void MapManager::UnlockStages() {
  if (DataManager* store = DataManager::Instance.Value().get()) {
    MaxLevel = store->GetLevelGamePlay();
  } else {
    engine::Log::Debug("hub: the world map opens without a state store; level 1 is the newest");
    MaxLevel = 1;
  }
  // "LevelGamePlay" 10 still lies on map 1; 11 opens map 2.
  StageNow = MapOfLevel(MaxLevel);
  for (int map = 1; map <= StageNow; ++map) {
    const auto i = static_cast<std::size_t>(map - 1);
    if (engine::Button* button = btnStage[i].Get()) button->SetInteractable(true);
    SetShown(lockStage[i], false);
    SetShown(nameBoard[i], true);
  }
}

void MapManager::ActiveStage() { UnlockStages(); }
void MapManager::ActiveStageNextLevel() { UnlockStages(); }

void MapManager::SelectMapNextLevel() { ButtonStage(MapOfLevel(LevelNow + 1)); }

void MapManager::ButtonStage(int map) {
  if (map < 1 || map > kMaps) {
    engine::Log::Debug("hub: map " + std::to_string(map) + " is none of 1 to 6; nothing opens");
    return;
  }
  if (map == 1 && TutorialInFirstStages()) Tutorial()->RemoveCanvas();
  // Stored before the two calls below, so code they run already finds the new map; a number out of
  // range has returned above and leaves the old one.
  StageNow = map;
  if (MainManager* main = MainManager::Instance.Value().get()) main->ButtonOpenSelectMap();
  if (SelectMapManager* list = _SelectMap.Get()) list->SpawnButtonSelectMap();
}
