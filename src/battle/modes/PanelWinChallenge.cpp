/*
 * Shows the challenge's rewards and pays them in the same pass. GetObject stores the HUD and runs
 * ShowUI at once, and each run of ShowUI pays again, so the panel should be given its HUD a single
 * time.
 */
#include "battle/modes/PanelWinChallenge.h"

#include <string>

#include "battle/hud/UIGameManager.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "hub/SelectHeroManager.h"

namespace {

// Whether the bag has room for one more gem `id`; false for an id that is not a gem.
bool BagTakes(DataManager& store, int id) {
  // The item's kind, 1 to 3, selects the list to measure; a list already holding kMaxPerKind
  // entries has no room.
  const ItemBags_Save& bags = store.itemBags;
  const std::vector<Item>* list = nullptr;
  switch (store.CheckIdItem(id)) {
    case 1:
      list = &bags.lstItem1;
      break;
    case 2:
      list = &bags.lstItem2;
      break;
    case 3:
      list = &bags.lstItem3;
      break;
    default:
      return false;
  }
  return list->size() < static_cast<std::size_t>(ItemBags_Save::kMaxPerKind);
}

void Show(engine::Component* part) {
  if (part) part->GetGameObject()->SetActive(true);
}

}  // namespace

void PanelWinChallenge::GetObject(UIGameManager* uiGame) {
  _UIGame = uiGame;
  ShowUI();
}

void PanelWinChallenge::ShowUI() {
  engine::PlayerPrefs::Batch batch;  // the gems and the gold are paid together
  DataManager* store = DataManager::Instance.Value().get();
  if (!store) engine::Log::Error("battle: no state store; the challenge rewards are not paid");
  // Slots 0 and 1 hold gem ids, while the last slot pays gold and uses its id just for the icon.
  const std::array<int, 3> items = SelectHeroManager::idItemChallenge;
  for (int i = 0; i < kSlots; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    const int id = items[slot];
    engine::Image* icon = iconImage[slot].Get();
    engine::Text* count = numberText[slot].Get();
    const auto* rows = store ? &store->produceDataGet.lstProduce : nullptr;
    if (icon) {
      // Item ids count from 1, so id 1 reads row 0. A missing icon does not stop the payment
      // below.
      if (rows && id >= 1 && id <= static_cast<int>(rows->size())) {
        icon->SetSprite((*rows)[static_cast<std::size_t>(id - 1)].pathAsset);
        icon->SetNativeSize();
      } else {
        engine::Log::Error("battle: challenge reward " + std::to_string(id) + " is not in the items table; no icon");
        icon->SetSprite("");
      }
    }
    Show(icon);
    Show(count);
    if (i == kSlots - 1) {
      const int gold = SelectHeroManager::numberGoldReward;
      if (count) count->SetText(std::to_string(gold));
      if (store) store->AddGold(gold);
    } else if (store && BagTakes(*store, id)) {
      if (count) count->SetText("1");
      store->SetItemBag(id);
    } else {
      // The panel never claims a gem the bag did not take.
      engine::Log::Error("battle: challenge gem " + std::to_string(id) + " has no room in the bag; not paid");
      if (count) count->SetText("0");
      if (icon) icon->SetMaterial(&engine::Material::Gray());
    }
    // The slot appears last, once its icon and number are set.
    if (engine::GameObject* item = itemObject[slot].Get()) item->SetActive(true);
  }
}

void PanelWinChallenge::ButtonOK() {
  if (UIGameManager* hud = _UIGame.Get()) hud->ButtonOKChallenge();
}
