/*
 * Shows one daily mission at a time, chosen by count, which indexes the targets, the rewards and
 * the store's saved record alike. Start picks the first claimable mission, the arrows move count
 * round the list, and ShowUI redraws everything from the store. ButtonReceive pays and flags the
 * shown mission, then counts the claim towards mission 5. ButtonGo closes the screen and opens the
 * place where the mission is played.
 */
#include "economy/PanelMission.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "economy/EconomyItems.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/MainManager.h"
#include "hub/PanelHero.h"

namespace {

DataManager* Store() { return DataManager::Instance.Value().get(); }
MainManager* Hub() { return MainManager::Instance.Value().get(); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// With no store, or a saved list too short for the index, the count reads as 0. The targets are
// all at least 1, so such a mission cannot be claimed.
int PanelMission::CountOf(int index) {
  const DataManager* store = Store();
  if (!store || index < 0 || static_cast<std::size_t>(index) >= store->missionSave.mission.size()) return 0;
  return store->missionSave.mission[static_cast<std::size_t>(index)];
}

bool PanelMission::ClaimedOf(int index) {
  const DataManager* store = Store();
  if (!store || index < 0 || static_cast<std::size_t>(index) >= store->missionSave.isReceived.size()) return false;
  return store->missionSave.isReceived[static_cast<std::size_t>(index)];
}

// The index must be 0 to 5, since the target lookup is unchecked. Mission 0 has target 5: a count
// of 4 is not enough, 5 or more is.
bool PanelMission::Claimable(int index) const {
  return !ClaimedOf(index) && CountOf(index) >= maxTimesReward[static_cast<std::size_t>(index)];
}

void PanelMission::Start() {
  if (MainManager* main = Hub()) {
    main->SetMoveAnimTransition(bgMission.Get(), 0);
    main->SetMoveAnimTransition(bgDes.Get(), 1);
  }
  // Mission 5 is left out of the search: it follows from claiming the others.
  for (int i = 0; i < kMissions - 1; ++i) {
    if (Claimable(i)) {
      // The first match wins; with none, count keeps its starting 0.
      count = i;
      break;
    }
  }
  ShowUI();
}

void PanelMission::ShowRedPoint() {
  DataManager* store = Store();
  SetShown(redPoint, store && store->CheckShowRedPointMission());
}

void PanelMission::ShowUI() {
  ShowRedPoint();
  const auto row = static_cast<std::size_t>(count);
  for (std::size_t cell = 0; cell < 2; ++cell) {
    if (engine::Image* icon = iconImage[cell].Get()) icon->SetSprite(economy_items::IconPath(idItemReward[row][cell]));
    if (engine::Text* number = numberText[cell].Get()) number->SetText(std::to_string(numberReward[row][cell]));
  }
  const int target = maxTimesReward[row];
  const bool claimed = ClaimedOf(count);
  const bool complete = CountOf(count) >= target;
  if (engine::Text* text = descriptionText.Get()) {
    if (DataManager* store = Store()) {
      // Keys count from 1, so mission 0 reads "mission_btn_des_1". This must come before the
      // progress is appended, which builds on the text set here.
      store->ShowUITextType1(text, kDescriptionKeyPrefix + std::to_string(count + 1));
    }
    // Capped at the target: a count of 7 against 5 shows "(5 / 5)".
    text->SetText(text->GetText() + " (" + std::to_string(std::min(CountOf(count), target)) + " / " +
                  std::to_string(target) + ")");
    // Claimed is tested first because a claimed mission normally still has its full count.
    text->SetColor(claimed ? kClaimedColor : complete ? kClaimableColor : kCountingColor);
  }
  // The three conditions exclude one another, so exactly one control shows: go-to while counting,
  // receive when complete, the mark once claimed.
  SetShown(buttonGo, !claimed && !complete);
  SetShown(buttonReceive, !claimed && complete);
  SetShown(receivedObject, claimed);
}

void PanelMission::ButtonUp() {
  // Wraps round: up from mission 0 leads to 5, and down from 5 leads to 0.
  count = count - 1 < 0 ? kMissions - 1 : count - 1;
  ShowUI();
}

void PanelMission::ButtonDown() {
  count = count + 1 > kMissions - 1 ? 0 : count + 1;
  ShowUI();
}

void PanelMission::ButtonReceive() {
  DataManager* store = Store();
  MainManager* main = Hub();
  // The claim tests for itself: a second tap within the frame, or a stale button, pays nothing.
  if (!store || !Claimable(count)) return;
  const auto row = static_cast<std::size_t>(count);
  const int id2 = idItemReward[row][1];
  const int number2 = numberReward[row][1];
  // Checked before anything is paid or flagged, so a player with a full bag can make room and
  // claim later.
  if (!economy_items::BagHasRoomFor(id2)) {
    if (main) main->CreateDialogNotification(kBagFullKey);
    return;
  }
  if (main) main->CreateDialogReward({idItemReward[row][0], id2}, {numberReward[row][0], number2});
  const int claimed = count;
  {
    // Rewards, claim flag and mission 5's progress are saved together.
    engine::PlayerPrefs::Batch batch;
    // The first reward is paid as gold whatever id its cell holds; changing that id would change
    // the icon but not the grant.
    store->AddGold(numberReward[row][0]);
    // A new kind of second reward needs a case here: the default merely logs, and the mission is
    // still flagged as claimed below.
    switch (id2) {
      case 1: store->AddEnergy(number2); break;
      case 3: store->AddDiamond(number2); break;
      case 5:
      case 6:
      case 7: store->SetItemCookies(id2, number2); break;
      // Adds a gem without passing number2, so the table's count for item 8 has to stay 1.
      case 8: store->SetItemBag(8); break;
      default: engine::Log::Debug("missions: reward item " + std::to_string(id2) + " grants nothing"); break;
    }
    // Flagged before ShowUI, so the redraw already shows the claimed mark.
    store->SetReceiveMission(claimed);
    ShowUI();
    store->SetMission(5);
  }
  store->GetMisson();
}

void PanelMission::ButtonGo() {
  MainManager* main = Hub();
  if (!main) return;
  // Copied first, because the next call closes this screen.
  const int target = count;
  main->ButtonClosePanelMission();
  // Emptied so that case 3 can find only a screen opened after this point.
  main->TempPanelBot = nullptr;
  // The cases follow the mission order of the reward tables, so reordering those means reordering
  // these. Mission 5 has no place of its own and opens the missions again.
  switch (target) {
    case 0: main->ButtonPlayOpenMap(); break;
    case 1: main->ButtonOpenPanelChallenge(); break;
    case 2: main->ButtonOpenPanelPvP(); break;
    case 3:
      main->ButtonOpenPanelHero();
      if (engine::GameObject* screen = main->TempPanelBot.Get()) {
        if (auto* hero = screen->GetComponent<PanelHero>()) hero->ButtonOpenStats_2();
      }
      break;
    case 4: main->ButtonOpenPanelKitchen(); break;
    default: main->ButtonOpenPanelMission(); break;
  }
}
