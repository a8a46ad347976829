// The level list's reward preview and the heads of the chosen level's dogs.
#include <algorithm>
#include <string>
#include <utility>

#include "data/DataManager.h"
#include "data/StageRewards.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/HeadEnemyMap.h"
#include "hub/MapManager.h"
#include "hub/SelectMapManager.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

// The level's rewards by the progress the world map read ("LevelGamePlay" when it was opened). A
// list without the map reads the store's progress; without a store too, level 1 is the newest.
StageRewards RewardsOf(DataManager* store, int level) {
  // Empty tables used when there is no store. Being static, they are built once and outlive every
  // call that refers to them.
  static const StageData_Get kNoLevels;
  static const FragmentRewardGamePlay_Save kNothingPaid;
  int newest = 1;
  if (MapManager* map = MapManager::Instance.Value().get()) {
    newest = map->MaxLevel;
  } else if (store) {
    newest = store->GetLevelGamePlay();
  }
  return StageRewards::Of(level, store ? store->stageDataGet : kNoLevels,
                          store ? store->fragmentRewardGamePlay : kNothingPaid, newest);
}

// Levels count from 1 and rows from 0, so level 1 is row 0. A level outside the loaded table gives
// null, which callers must check.
const Stage_Get* LevelRow(const DataManager* store, int level) {
  if (!store || level < 1 || level > static_cast<int>(store->stageDataGet.lstStageGet.size())) return nullptr;
  return &store->stageDataGet.lstStageGet[static_cast<std::size_t>(level - 1)];
}

}  // namespace

// Writes the three reward statics along with the labels, so what the player sees and what the
// battle receives come from the same calculation. A level outside 1 to kLevels returns before
// either changes, leaving the previous level's rewards in place.
void SelectMapManager::ShowReward(int L) {
  if (L < 1 || L > kLevels) {
    engine::Log::Debug("hub: no reward preview for level " + std::to_string(L) + "; the preview stays");
    return;
  }
  DataManager* store = DataManager::Instance.Value().get();
  const StageRewards rewards = RewardsOf(store, L);
  fragmentReward = rewards.fragmentHero;
  // The fragment count alone decides whether both the fragment and the diamond boxes show; their
  // labels are refreshed only in that case.
  const bool firstClear = rewards.fragments > 0;
  SetShown(fragmentObject, firstClear);
  SetShown(diamondObject, firstClear);
  if (firstClear) {
    if (engine::Image* image = fragmentRewardImage.Get()) {
      const std::vector<Hero_Get>* heroes = store ? &store->heroDataGet.lstHeroGet : nullptr;
      const int hero = rewards.fragmentHero;
      // Hero ids start at 1, so hero 4 reads row 3. An id outside the table leaves the image's
      // current sprite.
      if (heroes && hero >= 1 && hero <= static_cast<int>(heroes->size())) {
        image->SetSprite((*heroes)[static_cast<std::size_t>(hero - 1)].fragment);
      }
    }
    SetLabel(numberFragmentText, std::to_string(rewards.fragments));
    SetLabel(numberDiamondText, std::to_string(rewards.diamonds));
  }
  goldReward = rewards.gold;
  cookiesReward = rewards.cookies;
  SetLabel(goldText, std::to_string(goldReward.Value()));
  SetLabel(materialText, std::to_string(cookiesReward.Value()));
}

void SelectMapManager::ShowHeadBoss(int L) {
  lstIDBoss.clear();
  for (const auto& head : lstHead) {
    if (engine::GameObject* o = head.Get()) {
      // Destroy takes effect at the end of the frame, so the old heads are switched off first to
      // keep them out of the Arrange call below.
      o->SetActive(false);
      engine::Destroy(o);
    }
  }
  lstHead.clear();

  const Stage_Get* row = LevelRow(DataManager::Instance.Value().get(), L);
  if (row) {
    for (const Stage& wave : row->lstStage) {
      for (int id : *wave.lstIdEnemy) {
        // Each enemy id is kept once, however many waves bring it: waves with 3, 16, 3 and 21 give
        // 3, 16, 21.
        if (std::find(lstIDBoss.begin(), lstIDBoss.end(), id) == lstIDBoss.end()) lstIDBoss.push_back(id);
      }
    }
  } else {
    engine::Log::Debug("hub: level " + std::to_string(L) + " has no row in the levels table; no enemy heads");
  }
  // Repeats single swaps until none is needed: 3, 16, 21 becomes 16, 3, 21, then 16, 21, 3, then
  // 21, 16, 3, and the fourth call returns false.
  while (DescendingArray()) {
  }
  for (int id : lstIDBoss) SpawnHeadBoss(id);
  if (engine::RectTransform* row_ = parentHead.Get()) {
    // Three heads give a width of 90 * 3 + 2 * 10 = 290; an empty list leaves just the padding,
    // 20.
    row_->SetSizeDelta({kHeadSpacing * static_cast<float>(lstIDBoss.size()) + 2.f * kHeadPadding, kHeadRowHeight});
    if (auto* layout = row_->GetGameObject()->GetComponent<engine::LayoutGroup>()) layout->Arrange();
  }
}

bool SelectMapManager::DescendingArray() {
  if (lstIDBoss.size() < 2) return false;
  for (std::size_t i = 0; i + 1 < lstIDBoss.size(); ++i) {
    // The strict comparison leaves equal neighbours alone; swapping them would keep the caller's
    // loop running forever.
    if (lstIDBoss[i] < lstIDBoss[i + 1]) {
      std::swap(lstIDBoss[i], lstIDBoss[i + 1]);
      return true;
    }
  }
  return false;
}

void SelectMapManager::SpawnHeadBoss(int idBoss) {
  engine::GameObject* object = headEnemyPrefabs ? engine::Instantiate(headEnemyPrefabs, parentHead.Get()) : nullptr;
  auto* head = object ? object->GetComponent<HeadEnemyMap>() : nullptr;
  // A failed head is logged and skipped, so the loop in ShowHeadBoss goes on with the remaining
  // ids.
  if (!head) {
    engine::Log::Error("hub: the enemy head template builds no enemy head");
    return;
  }
  object->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
  // Recorded here so that the next ShowHeadBoss can remove it.
  lstHead.emplace_back(object);
  head->GetObject(this, idBoss);
}
