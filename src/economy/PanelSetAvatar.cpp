/*
 * Fills the avatar row and the name field when the screen starts, then keeps the picked hero in
 * idHeroNow until OK stores it. A tap on an avatar changes just the hub's corner; the store is
 * written in ButtonOK, so closing leaves the saved profile alone. Sign-in arrives through a
 * handler registered in Start and dropped in OnDestroy. Each button also moves the lesson one step
 * on while the tutorial is at stage 1.
 */
#include "economy/PanelSetAvatar.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/modes/TutManager.h"
#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "economy/ButtonAvatar.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "hub/MainManager.h"
#include "online/PanelSyncData.h"
#include "online/SyncController.h"

namespace {

DataManager* Store() { return DataManager::Instance.Value().get(); }
MainManager* Hub() { return MainManager::Instance.Value().get(); }

// The tutorial at stage 1, or null: every lesson step here belongs to that stage.
TutManager* LessonAtStageOne() {
  // The instance may still be held after the object is destroyed, so both are checked before
  // TutIndex is read.
  TutManager* tut = TutManager::Instance.Value().get();
  return tut && !tut->IsDestroyed() && tut->TutIndex == 1 ? tut : nullptr;
}

// Raises the target and points the arrow at it, or does nothing for a null target. It doesn't
// lower what was raised before: callers moving on from an earlier step call RemoveCanvas first.
void RaiseAndPoint(TutManager* tut, engine::GameObject* target) {
  if (!target) return;
  tut->AddCanvas(target);
  tut->CreateArrowTut(target);
}

}  // namespace

void PanelSetAvatar::Start() {
  _PanelSetAvatar = this;
  if (engine::InputField* field = randomNameText.Get()) {
    field->SetCharacterLimit(kNameLimit);
    const DataManager* store = Store();
    const std::string saved = store ? store->heroInfoSave.nameUser : std::string();
    field->SetText(saved.empty() ? kDefaultName : saved);
  }
  SpawnButtonAvatar();
  // The handler holds a Ref instead of a bare this, so a sign-in that ends after the screen has
  // gone finds null and does nothing.
  engine::Ref<PanelSetAvatar> self(this);
  loginHandlerId = SyncController::OnLoginResult->Add([self](bool result) {
    if (PanelSetAvatar* panel = self.Get()) panel->OnLoginHandler(result);
  });
}

void PanelSetAvatar::OnDestroy() {
  // An id of 0 means that nothing is registered: Start never ran, or the event has already raised
  // and OnLoginHandler cleared the id.
  if (loginHandlerId != 0) SyncController::OnLoginResult->Remove(loginHandlerId);
  loginHandlerId = 0;
}

void PanelSetAvatar::SpawnButtonAvatar() {
  DataManager* store = Store();
  engine::Transform* parent = parentButtonAvatar.Get();
  if (!store || !parent || !buttonAvatar) {
    engine::Log::Error("profile: no store, list or avatar-button template; the avatar list stays empty");
    return;
  }
  const std::vector<Sort>& views = store->sortHero.lstIDHero;
  std::vector<engine::GameObject*> unlocked;
  // View 0 holds the unlocked heroes and is laid first. Heroes of view 1 get a button too but stay
  // out of `unlocked`, so the lesson can't point at them. The size test covers a store with fewer
  // than two views.
  for (std::size_t view = 0; view < 2 && view < views.size(); ++view) {
    for (int id : views[view].lstAllHero) {
      engine::GameObject* made = engine::Instantiate(buttonAvatar, parent);
      if (!made) continue;
      made->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
      if (auto* entry = made->GetComponent<ButtonAvatar>()) entry->GetObject(this, id);
      if (view == 0) unlocked.push_back(made);
    }
  }
  TutManager* tut = LessonAtStageOne();
  // The arrow belongs to the first step alone; reopening the screen later in the lesson leaves the
  // tutorial as it is.
  if (!tut || tut->countTut != 0) return;
  if (unlocked.empty()) {
    engine::Log::Error("profile: no unlocked hero to point the lesson at");
    return;
  }
  // A roster with fewer than three unlocked heroes (a damaged save) points at its last one.
  RaiseAndPoint(tut, unlocked[std::min<std::size_t>(kTutorialAvatar, unlocked.size() - 1)]);
  // The row is held still so that the raised avatar can't be scrolled away from its arrow.
  if (engine::ScrollView* view = scr.Get()) view->SetHorizontal(false);
}

void PanelSetAvatar::ButtonClick(int idHero) {
  if (MainManager* main = Hub()) main->SetAvatar(idHero);
  idHeroNow = idHero;
  if (TutManager* tut = LessonAtStageOne()) {
    tut->RemoveCanvas();
    RaiseAndPoint(tut, buttonnRandomNameObject.Get());
  }
}

void PanelSetAvatar::ButtonRandomName() {
  DataManager* store = Store();
  engine::InputField* field = randomNameText.Get();
  if (store && field) {
    const int pick = engine::Random::RangeInt(0, static_cast<int>(store->RandomNames.size()));
    field->SetText(store->RandomNames[static_cast<std::size_t>(pick)]);
  }
  if (TutManager* tut = LessonAtStageOne()) {
    // Two objects are raised here but one gets the arrow: the name field stays reachable for
    // typing while the arrow points at OK.
    tut->RemoveCanvas();
    if (field) tut->AddCanvas(field->GetGameObject());
    RaiseAndPoint(tut, buttonOkObject.Get());
  }
}

void PanelSetAvatar::ButtonOK() {
  DataManager* store = Store();
  MainManager* main = Hub();
  const std::string name = randomNameText ? randomNameText->GetText() : std::string();
  if (store) {
    engine::PlayerPrefs::Batch batch;
    // Without a pick, idHeroNow is 0 and the saved avatar must stay, so ChangeIDAvatar is skipped
    // and the corner is set from the store.
    if (idHeroNow > 0) {
      store->ChangeIDAvatar(idHeroNow);
      store->ChageNameUser(idHeroNow, name);
      if (main) main->SetAvatar(idHeroNow);
    } else {
      store->ChageNameUser(idHeroNow, name);
      if (main) main->SetAvatar(store->heroInfoSave.idAvatar);
    }
  }
  // The corner's name follows the saved one at once, as the avatar does.
  if (main) main->ShowAvatar();
  if (TutManager* tut = LessonAtStageOne()) {
    tut->RemoveCanvas();
    RaiseAndPoint(tut, tut->buttonDialObject.Get());
  }
  engine::Destroy(GetGameObject());
}

void PanelSetAvatar::ButtonClose() {
  if (MainManager* main = Hub()) main->ShowAvatar();
  engine::Destroy(GetGameObject());
}

void PanelSetAvatar::ButtonSaveData() {
  // A stored user id is enough to fetch, even without a live session. With neither, the sign-in
  // panel opens and OnLoginHandler does the fetch once sign-in succeeds.
  if (!engine::PlayerPrefs::GetString(SaveKeys::kUserID).empty() || SyncController::IsLoggedIn()) {
    FetchCloud();
    return;
  }
  if (MainManager* main = Hub()) main->CreatePanelLogin();
}

void PanelSetAvatar::OnLoginHandler(bool result) {
  loginHandlerId = 0;  // the event forgets every handler once it has raised
  if (result) FetchCloud();
}

void PanelSetAvatar::FetchCloud() { SyncController::GetDataFromServer(CloudFetchCallback()); }

std::function<void(bool)> PanelSetAvatar::CloudFetchCallback() {
  // The count is shared because std::function may be copied, and each copy must see the same
  // number. Reports false, true show the overlay, then open the comparison and remove it; false,
  // false show it and take it away again.
  auto falseReports = std::make_shared<int>(0);
  return [falseReports](bool result) {
    MainManager* main = Hub();
    if (!main) return;
    if (result) {
      main->CreatePanelSyncData(static_cast<int>(PanelSyncData::SyncType::Save));
      main->DestroyPanelLoadData_PvP();
      return;
    }
    if ((*falseReports)++ == 0) {
      main->CreatePanelLoadData();
    } else {
      main->DestroyPanelLoadData_PvP();
    }
  };
}
