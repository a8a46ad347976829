/*
 * Pages through the boss battles, checks whether the shown one may be started and sells a refresh
 * of its turns. All of it hangs on `count`: the arrows change it and redraw, and the reward
 * tables, the saved turns and the level gate are read by it. ButtonStart passes the battle on
 * through static fields of SelectHeroManager, which have to be filled before the team selection
 * opens.
 */
#include "economy/PanelChallenge.h"

#include <algorithm>

#include "data/DataManager.h"
#include "economy/EconomyItems.h"
#include "engine/anim/SkeletonDataLibrary.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/MainManager.h"
#include "hub/SelectHeroManager.h"

namespace {

DataManager* Store() { return DataManager::Instance.Value().get(); }
MainManager* Hub() { return MainManager::Instance.Value().get(); }

void Toast(std::string_view key) {
  if (MainManager* main = Hub()) main->CreateDialogNotification(key);
}

}  // namespace

void PanelChallenge::Start() {
  ShowUI();
  if (MainManager* main = Hub()) main->SetScaleAnimTransition(bgChallenge.Get());
}

int PanelChallenge::Used() const {
  const DataManager* store = Store();
  // With no store, or a save that has no entry for this challenge, nothing counts as used and both
  // turns are left.
  if (!store || static_cast<std::size_t>(count) >= store->challengeSave.challenge.size()) return 0;
  return store->challengeSave.challenge[static_cast<std::size_t>(count)];
}

// The clamp absorbs odd records: 3 used gives -1 and shows 0, while -1 used gives 3 and shows 2.
int PanelChallenge::TurnsLeft() const { return std::clamp(kTurnsPerDay - Used(), 0, kTurnsPerDay); }

void PanelChallenge::ShowTurns() {
  // The 2 is written out, so it has to change together with kTurnsPerDay.
  if (engine::Text* text = startNumberText.Get()) text->SetText(std::to_string(TurnsLeft()) + " / 2");
}

void PanelChallenge::ShowUI() {
  const auto row = static_cast<std::size_t>(count);
  if (engine::SkeletonGraphic* view = animHero.Get()) {
    view->SetSkeletonData(engine::SkeletonDataLibrary::Load(strEnemyAsset[row]));
    view->Initialize();
  }
  if (DataManager* store = Store()) {
    store->ShowUITextType1(desText.Get(), kDescriptionKeyPrefix + std::to_string(count + 1));
  }
  for (std::size_t i = 0; i < itemImage.size(); ++i) {
    if (engine::Image* icon = itemImage[i].Get()) {
      icon->SetSprite(economy_items::IconPath(itemReward[row][i]));
      icon->SetNativeSize();
    }
  }
  ShowTurns();
}

void PanelChallenge::ButtonLeft() {
  // Wraps round: left from 0 goes to 5, and right from 5 goes to 0.
  count = count - 1 < 0 ? kChallenges - 1 : count - 1;
  ShowUI();
}

void PanelChallenge::ButtonRight() {
  count = count + 1 > kChallenges - 1 ? 0 : count + 1;
  ShowUI();
}

int PanelChallenge::ReturnResult() const {
  DataManager* store = Store();
  const int level = store ? store->GetLevelGamePlay() : 1;
  const int gate = 10 * (count + 1);
  // The level has to be above the gate: the first challenge has gate 10, so level 10 is still
  // refused and 11 gets in; the sixth needs 61. Without a store the level counts as 1 and every
  // challenge is closed.
  return level <= gate ? gate : 0;
}

void PanelChallenge::ButtonStart() {
  if (TurnsLeft() <= 0) {
    Toast(kOutOfTurnKey);
    return;
  }
  if (const int gate = ReturnResult(); gate != 0) {
    Toast(kRequestKeyPrefix + std::to_string(gate));
    return;
  }
  const auto row = static_cast<std::size_t>(count);
  SelectHeroManager::idItemChallenge = itemReward[row];
  SelectHeroManager::numberGoldReward = numberGoldReward[row];
  SelectHeroManager::idMode = 1;
  // Bosses run from 15 to 20, in step with the npc numbers in strEnemyAsset, while the map number
  // below runs from 1 to 6.
  SelectHeroManager::idBoss = count + kFirstBoss;
  SelectHeroManager::idMapChallenge = count + 1;
  if (MainManager* main = Hub()) main->ButtonOpenPanelSlectHeroInChallenge();
}

void PanelChallenge::ButtonRefresh() {
  DataManager* store = Store();
  if (!store) return;
  if (store->GetDiamond() < kRefreshPrice) {
    Toast(kNotEnoughDiamondKey);
    return;
  }
  // A refresh is sold only once both turns are gone.
  if (Used() < kTurnsPerDay) {
    Toast(kFullTurnKey);
    return;
  }
  {
    // The batch spans both the payment and the reset and ends before the label is redrawn.
    engine::PlayerPrefs::Batch batch;
    store->SubDiamond(kRefreshPrice);
    store->ResetOneMapChallenge(count + 1);
  }
  ShowTurns();
}

void PanelChallenge::ButtonClose() { engine::Destroy(GetGameObject()); }
