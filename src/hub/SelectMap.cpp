/*
 * Fills one level button and handles its tap. GetObject stores the values and must run before
 * SetUI, called from Start, draws them. A tap moves MapManager::LevelNow to this level and has the
 * owning list refresh its rewards, enemy heads and chosen mark.
 */
#include "hub/SelectMap.h"

#include <string>

#include "battle/modes/TutManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/MapManager.h"
#include "hub/SelectMapManager.h"

void SelectMap::GetObject(SelectMapManager* list, int stage_, int level, int levelMap_, int numberFish_) {
  _SelectMap = list;
  stage = stage_;
  levelShow = level;
  levelMap = levelMap_;
  numberFish = numberFish_;
}

void SelectMap::SetUI() {
  if (engine::Text* t = levelText.Get()) t->SetText(std::to_string(stage) + " - " + std::to_string(levelShow));
  if (engine::Text* t = numberFishText.Get()) t->SetText(std::to_string(numberFish));
  MapManager* map = MapManager::Instance.Value().get();
  // With MaxLevel 12, level 12 is open and level 13 locked. Without a world map the button is
  // locked.
  const bool locked = !map || map->MaxLevel < levelMap;
  if (engine::Button* b = btnSelectMap.Get()) b->SetInteractable(!locked);
  if (engine::Image* ground = selectMapImage.Get()) {
    SelectMapManager* list = _SelectMap.Get();
    if (list) ground->SetSprite(list->sprGroundSelectMap[locked ? 1 : 0]);
  }
}

void SelectMap::ButtonClick() {
  // Tapping the level already chosen skips rebuilding the preview.
  if (levelMap == MapManager::LevelNow) return;
  MapManager::LevelNow = levelMap;
  if (SelectMapManager* list = _SelectMap.Get()) {
    list->ShowReward(levelMap);
    list->ShowHeadBoss(levelMap);
    list->MarkChosen(this);
  }
  TutManager* tut = TutManager::Instance.Value().get();
  if (tut && !tut->IsDestroyed() && tut->TutIndex == 1) tut->RemoveCanvas();
}
