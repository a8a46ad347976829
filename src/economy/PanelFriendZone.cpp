/*
 * Shows which hero groups are complete and pays each group's reward once. Unlock states and
 * claimed flags are read from the store whenever they are needed, and Claimable joins the two.
 * Awake sets up buttons and portraits, and ReceiveButton repeats the test before it pays, then
 * hides the button it served.
 */
#include "economy/PanelFriendZone.h"

#include "data/DataManager.h"
#include "data/HeroInfo_Save.h"
#include "economy/EconomyItems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "hub/HeroValues.h"
#include "hub/MainManager.h"

namespace {

DataManager* Store() { return DataManager::Instance.Value().get(); }
MainManager* Hub() { return MainManager::Instance.Value().get(); }

// Hero ids count from 1 and the roster from 0, so id 18 reads entry 17. Without a store, or with
// an id outside the roster, the hero counts as locked.
bool Unlocked(int idHero) {
  const DataManager* store = Store();
  if (!store || idHero < 1 || idHero > static_cast<int>(store->heroInfoSave.heroInfo.size())) return false;
  return store->heroInfoSave.heroInfo[static_cast<std::size_t>(idHero - 1)].isUnlock;
}

// A missing store, or a flag list too short for the index, reads as not claimed.
bool Claimed(int index) {
  const DataManager* store = Store();
  const std::vector<bool>& flags = store ? store->friendZoneSave.isReceive : std::vector<bool>{};
  return index >= 0 && static_cast<std::size_t>(index) < flags.size() && flags[static_cast<std::size_t>(index)];
}

}  // namespace

// There is no range check here: the index must be 0 to 4, which Claimable tests before it calls
// this.
const std::vector<int>& PanelFriendZone::Group(int index) const {
  const std::vector<int>* groups[kGroups] = {&group1, &group2, &group3, &group4, &group5};
  return *groups[index];
}

const std::vector<engine::Ref<engine::Image>>& PanelFriendZone::Images(int index) const {
  const std::vector<engine::Ref<engine::Image>>* images[kGroups] = {&groupImage1, &groupImage2, &groupImage3,
                                                                    &groupImage4, &groupImage5};
  return *images[index];
}

void PanelFriendZone::Awake() {
  CheckUnlockFriendZone();
  ShowUI();
}

// One locked hero fails the group; an empty list passes.
bool PanelFriendZone::checkUnlockHero(const std::vector<int>& group) const {
  for (int id : group) {
    if (!Unlocked(id)) return false;
  }
  return true;
}

bool PanelFriendZone::Claimable(int index) const {
  return index >= 0 && index < kGroups && checkUnlockHero(Group(index)) && !Claimed(index);
}

void PanelFriendZone::CheckUnlockFriendZone() {
  for (int i = 0; i < kGroups; ++i) {
    engine::Button* button = receiveBtn[static_cast<std::size_t>(i)].Get();
    // An incomplete group's button stays as the template has it: shown, unpressable.
    if (!button || !checkUnlockHero(Group(i))) continue;
    if (Claimed(i)) {
      button->GetGameObject()->SetActive(false);
      continue;
    }
    button->GetGameObject()->SetActive(true);
    if (auto* image = button->GetGameObject()->GetComponent<engine::Image>()) image->SetSprite(activeSprite);
    button->SetInteractable(true);
  }
}

// Only puts the grey on and never takes it off, so it relies on portraits that start in their
// normal material.
void PanelFriendZone::ShowUI() {
  MainManager* main = Hub();
  const engine::Material* gray = main ? main->grayMaterial : &engine::Material::Gray();
  for (int g = 0; g < kGroups; ++g) {
    const std::vector<int>& ids = Group(g);
    const std::vector<engine::Ref<engine::Image>>& images = Images(g);
    for (std::size_t k = 0; k < ids.size() && k < images.size(); ++k) {
      if (engine::Image* image = images[k].Get(); image && !Unlocked(ids[k])) image->SetMaterial(gray);
    }
  }
}

void PanelFriendZone::ReceiveButton(int index) {
  DataManager* store = Store();
  // The claim tests for itself, so a reward is never taken twice, whatever the button shows.
  if (!store || !Claimable(index)) return;
  static constexpr int kGems[3] = {13, 16, 10};
  // Groups 3 and 4 pay gold, so the index < 3 test has to come first: it keeps kGems from being
  // read past its end. The bag is tested before any write, so a full bag leaves the reward
  // unclaimed and the button in place for another try.
  if (index < 3 && !economy_items::BagHasRoomFor(kGems[index])) {
    if (MainManager* main = Hub()) main->CreateDialogNotification(kBagFullKey);
    return;
  }
  {
    // The reward and its claimed flag share one batch, so neither is written without the other.
    engine::PlayerPrefs::Batch batch;
    switch (index) {
      case 0:
      case 1:
      case 2:
        store->SetItemBag(kGems[index]);
        store->SetFriendZone(index);
        break;
      case 3:
        store->SetFriendZone(3);
        store->AddGold(5000);
        break;
      // Only index 4 gets here, since Claimable has refused anything outside 0 to 4.
      default:
        store->SetFriendZone(4);
        store->AddGold(10000);
        break;
    }
  }
  if (engine::Button* button = receiveBtn[static_cast<std::size_t>(index)].Get()) {
    button->GetGameObject()->SetActive(false);
  }
}

void PanelFriendZone::ButtonClose() {
  if (MainManager* main = Hub()) main->CheckRewardFriendZone();
  engine::Destroy(GetGameObject());
}
