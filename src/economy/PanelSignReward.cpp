/*
 * Shows the week's seven rewards and pays today's once. Each day button goes through Tick, which
 * alone decides whether the day may be taken and marks it in the store; payment follows only when
 * it returns true. Conditions that would lose a reward, a full bag or no hero popup, are therefore
 * tested before Tick. Week and day are read from the store through WeekShown and DayShown, so
 * array indices stay in range even with odd saved values.
 */
#include "economy/PanelSignReward.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/HeroData_Get.h"
#include "economy/EconomyItems.h"
#include "economy/PanelRewardDial100.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/HeroValues.h"
#include "hub/MainManager.h"

namespace {

DataManager* Store() { return DataManager::Instance.Value().get(); }
MainManager* Hub() { return MainManager::Instance.Value().get(); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

int PanelSignReward::WeekShown() {
  const DataManager* store = Store();
  return store ? std::clamp(store->signRewardSave.numberWeek, 0, kWeeks - 1) : 0;
}

int PanelSignReward::DayShown() {
  const DataManager* store = Store();
  return store ? std::clamp(store->signRewardSave.tickDay, 0, kDays) : 0;
}

void PanelSignReward::Start() {
  DataManager* store = Store();
  MainManager* main = Hub();
  // Reads the raw week, because WeekShown never exceeds 3 and couldn't tell that the four weeks
  // are over.
  if (store && store->signRewardSave.numberWeek >= kWeeks) {
    if (main) main->CreateDialogNotification(kEndKey);
    engine::Destroy(GetGameObject());
    return;
  }
  if (main) main->SetScaleAnimTransition(bgParent.Get());
  ShowUI();
}

void PanelSignReward::ShowUI() {
  DataManager* store = Store();
  if (!store) return;
  for (std::size_t day = 0; day < dataSignReward.size(); ++day) {
    // Day 1 holds {2, 500}, so its label is built from the key "Item/item_name_2" and the suffix "
    // x500".
    store->ShowUITextType2(nameText[day].Get(), "Item/item_name_" + std::to_string(dataSignReward[day][0]),
                           "  x" + std::to_string(dataSignReward[day][1]));
  }
  // Day 7 has no row in dataSignReward; its name and icon come from the week's hero, for example
  // hero 7 when WeekShown is 2.
  const int hero = idHero[static_cast<std::size_t>(WeekShown())];
  if (engine::Image* icon = iconImage[kDays - 1].Get()) {
    if (const Hero_Get* row = hero_values::Row(hero)) icon->SetSprite(row->avatar);
    icon->SetNativeSize();
  }
  store->ShowUITextType1(nameText[kDays - 1].Get(), "Hero/hero_name_" + std::to_string(hero));

  const int today = DayShown();
  // On day 0 only the first mask shows. The return also guards the code below, where today - 1
  // would be a negative index.
  if (today <= 0) {
    for (const auto& mask : bgMask) SetShown(mask, false);
    SetShown(bgMask[0], true);
    return;
  }
  // Earlier days are ticked by position alone, as the save has a single isTicked flag, for today.
  // On day 3, days 1 and 2 get a tick, day 3 gets one only if isTicked is set, and only the third
  // mask shows.
  for (int day = 1; day < today; ++day) SetShown(tickedObject[static_cast<std::size_t>(day - 1)], true);
  if (store->signRewardSave.isTicked) SetShown(tickedObject[static_cast<std::size_t>(today - 1)], true);
  for (int day = 1; day <= kDays; ++day) SetShown(bgMask[static_cast<std::size_t>(day - 1)], day == today);
}

// Here `id` counts from 0 while the saved day counts from 1: on day 3 only id 2 passes. A refusal
// returns false and changes nothing, and the caller must then pay nothing.
bool PanelSignReward::Tick(int id) {
  DataManager* store = Store();
  if (!store || id < 0 || id >= kDays) return false;
  if (store->signRewardSave.isTicked) return false;
  const int today = DayShown();
  // Before the first day reset (day 0) any day is taken as today's.
  if (today != id + 1 && today != 0) return false;
  store->SetSignReward();
  SetShown(tickedObject[static_cast<std::size_t>(id)], true);
  return true;
}

void PanelSignReward::ButtonGoods(int day) {
  DataManager* store = Store();
  MainManager* main = Hub();
  if (!store) return;
  // `day` must be 1 to 6, as dataSignReward has six rows and the index isn't checked.
  const auto row = static_cast<std::size_t>(day - 1);
  const int id = dataSignReward[row][0];
  const int number = dataSignReward[row][1];
  // A gem with no room in its list is refused before today is spent; the day stays open.
  if (!store->signRewardSave.isTicked && !economy_items::BagHasRoomFor(id)) {
    if (main) main->CreateDialogNotification(kBagFullKey);
    return;
  }
  // Opened before Tick and alive until the method returns, so the mark and the payment fall in the
  // same batch.
  engine::PlayerPrefs::Batch batch;
  if (!Tick(day - 1)) return;
  if (main) main->CreateDialogReward({id}, {number});
  switch (day) {
    case 1:
    case 4: store->AddGold(number); break;
    case 2: store->AddDiamond(number); break;
    case 3:
    case 6: store->SetItemBag(id); break;
    // Cookies are added by count, 10 of item 5. The bag items of days 3 and 6 are added by id
    // alone, which matches their count of 1 in the table.
    case 5: store->SetItemCookies(id, number); break;
    default: break;
  }
}

void PanelSignReward::ButtonDay7() {
  MainManager* main = Hub();
  // Without the popup the hero could not be given: today stays open.
  if (!main || !engine::Resources::Has(strDialogReward100)) {
    engine::Log::Error("sign-in: no hero popup at " + strDialogReward100 + "; day 7 is not taken");
    return;
  }
  engine::PlayerPrefs::Batch batch;
  if (!Tick(kDays - 1)) return;
  engine::GameObject* popup = main->SpawnByResource_3(strDialogReward100, main->mainParent.Get());
  PanelRewardDial100* reward = popup ? popup->GetComponent<PanelRewardDial100>() : nullptr;
  // GetObject grants the hero as well as showing it, so it runs once, and only after Tick has
  // accepted the day.
  if (reward) reward->GetObject(idHero[static_cast<std::size_t>(WeekShown())]);
}

void PanelSignReward::ButtonClose() { engine::Destroy(GetGameObject()); }
