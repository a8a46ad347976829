/*
 * Runs the three stoves from two copies of one cook: the store's saved record, and idStove with
 * time on the screen. ShowUI loads the record into the fields and starts the tick; Cook writes a
 * new record and reads its start back. The tick only redraws, while both collect paths test the
 * saved record again through StoveIs before Collect pays. Collect returns record, fields and
 * display to idle, after which a new cook can start.
 */
#include "economy/PanelKitchen.h"

#include <cstdio>
#include <string>

#include "battle/modes/TutManager.h"
#include "data/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "hub/MainManager.h"

namespace {

// The constructor binds CoolDownTime under this name, and ShowUI and Cook start the repeating tick
// by it, so all three must use the same string.
constexpr const char* kTick = "CoolDownTime";

DataManager* Store() { return DataManager::Instance.Value().get(); }
MainManager* Hub() { return MainManager::Instance.Value().get(); }

// Gives the tutorial only while it stands at the given stage, so one null test covers both no
// tutorial and another stage.
TutManager* TutorialAt(int stage) {
  TutManager* tut = TutManager::Instance.Value().get();
  return tut && tut->TutIndex == stage ? tut : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// "mm:ss"; the minutes grow past two digits after a clock set back far enough.
std::string Clock(std::int64_t seconds) {
  char text[32];
  // Minutes are not carried into hours: 5399 seconds give "89:59".
  std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60));
  return text;
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

PanelKitchen::PanelKitchen() { BindInvoke(kTick, &PanelKitchen::CoolDownTime); }

void PanelKitchen::Awake() {
  ShowUI();
  if (TutManager* tut = TutorialAt(3)) {
    tut->RemoveCanvas();
    if (engine::GameObject* cook = buttonCookTut.Get()) {
      tut->AddCanvas(cook);
      tut->CreateArrowTut(cook);
    }
  }
}

void PanelKitchen::Start() {
  // Slides wait for Start: the hub places the screen after creating it.
  if (MainManager* main = Hub()) {
    main->SetMoveAnimTransition(bgKitchen.Get(), 0);
    main->SetMoveAnimTransition(bgDes.Get(), 1);
  }
}

void PanelKitchen::ShowUI() {
  for (const auto& cook : buttonCookObject) SetShown(cook, true);
  DataManager* store = Store();
  if (!store) {
    engine::Log::Error("kitchen: no state store; the stoves show idle");
    for (int id = 0; id < kStoves; ++id) ShowIdle(id);
    return;
  }
  const KitchenTime now = KitchenTime::At(store->kitchenSave, engine::Clock::Now());
  // Damage is only logged here. The stove number below decides whether the screen resets or
  // resumes.
  if (!now.damage.empty()) engine::Log::Error("kitchen: " + now.damage + "; it reads as idle");
  if (now.stove == 0) {
    ResetKitchen();
    return;
  }
  SetStoveFields(now.stove);
  // Must be set before CoolDownTime runs, which works the countdown out from idStove and time.
  time = store->kitchenSave.timeKitchen[static_cast<std::size_t>(idStove - 1)];
  ShowButtonReceiveByDiamond(idStove - 1);
  // Called once at once, so that the label is right on opening and a cook that ended while the
  // screen was closed offers its receive button without waiting for the first tick.
  CoolDownTime();
  InvokeRepeating(kTick, kTickSeconds, kTickSeconds);
}

// Takes a stove from 1 to 3, unchecked. Stove 2 gives 60 minutes, 0 seconds and a sumSecond of
// 3600. The countdown reads none of these three, only idStove and time.
void PanelKitchen::SetStoveFields(int stove) {
  idStove = stove;
  const auto& row = timeStove[static_cast<std::size_t>(stove - 1)];
  minutes = row[0];
  second = row[1];
  sumSecond = 60 * minutes + second;
}

void PanelKitchen::ClearStoveFields() {
  time = 0;
  // Zero means free: Cook accepts a new start, and a tick that still arrives returns at once.
  idStove = 0;
  minutes = 0;
  second = 0;
  sumSecond = 0;
}

// Resets the saved record as well as the display; without a store just the display and fields go
// idle. It does not stop the tick, which Collect does itself.
void PanelKitchen::ResetKitchen() {
  for (const auto& effect : effectCook) SetShown(effect, false);
  if (DataManager* store = Store()) store->ResetKitchen();
  for (int id = 0; id < kStoves; ++id) ShowIdle(id);
  ClearStoveFields();
}

void PanelKitchen::ShowIdle(int id) {
  const auto i = static_cast<std::size_t>(id);
  SetShown(buttonCookObject[i], true);
  SetShown(buttonReceiveByDiamondObject[i], false);
  SetShown(buttonReceiveObject[i], false);
  char text[16];
  // An idle stove's label shows its full cooking time, "30:00" for stove 1.
  std::snprintf(text, sizeof text, "%d:%02d", timeStove[i][0], timeStove[i][1]);
  SetLabel(kitchenTimeText[i], text);
}

void PanelKitchen::ShowButtonReceiveByDiamond(int id) {
  const auto i = static_cast<std::size_t>(id);
  SetShown(buttonCookObject[i], false);
  SetShown(buttonReceiveByDiamondObject[i], true);
  SetShown(buttonReceiveObject[i], false);
}

void PanelKitchen::ShowButtonReceive(int id) {
  const auto i = static_cast<std::size_t>(id);
  SetShown(buttonCookObject[i], false);
  SetShown(buttonReceiveByDiamondObject[i], false);
  SetShown(buttonReceiveObject[i], true);
  SetLabel(kitchenTimeText[i], "00:00");
}

// Works the remaining time out from the start and the clock instead of counting down, so late or
// skipped ticks cause no drift.
void PanelKitchen::CoolDownTime() {
  if (idStove < 1 || idStove > kStoves) return;
  // The screen's own copy of the cook, read by the same function as the saved record.
  Kitchen_Save cook;
  cook.idCooking = idStove;
  cook.timeKitchen[static_cast<std::size_t>(idStove - 1)] = time;
  const KitchenTime now = KitchenTime::At(cook, engine::Clock::Now());
  const auto at = static_cast<std::size_t>(idStove - 1);
  SetLabel(kitchenTimeText[at], Clock(now.remaining));
  for (std::size_t i = 0; i < effectCook.size(); ++i) SetShown(effectCook[i], i == at);
  // Runs after the label is set, because ShowButtonReceive replaces it with "00:00". The tick goes
  // on until the collect and repeats the same display.
  if (now.state != KitchenTime::State::Cooking) ShowButtonReceive(idStove - 1);
}

void PanelKitchen::Cook(int stove) {
  // A finished cook that is not yet collected still holds idStove, so it blocks a new start too.
  if (idStove != 0) {
    if (MainManager* main = Hub()) main->CreateDialogNotification(kCookingKey);
    return;
  }
  DataManager* store = Store();
  if (!store) {
    engine::Log::Error("kitchen: no state store; stove " + std::to_string(stove) + " does not start");
    return;
  }
  {
    // The start and the cooking mission's count are saved together.
    engine::PlayerPrefs::Batch batch;
    store->SetKitchen(stove);
    SetStoveFields(stove);
    // Read back after SetKitchen, so the screen counts from the very start that was saved.
    time = store->kitchenSave.timeKitchen[static_cast<std::size_t>(stove - 1)];
    // Until this first tick the label keeps the full time and the stove's effect stays as it was.
    InvokeRepeating(kTick, kFirstTickAfterCook, kTickSeconds);
    store->SetMission(4);
  }
  // At tutorial stage 3 the first stove's start moves the highlight and arrow from the cook button
  // to the hub's back button, which leads out of the kitchen.
  if (stove == 1) {
    if (TutManager* tut = TutorialAt(3)) {
      tut->RemoveCanvas();
      MainManager* main = Hub();
      if (engine::GameObject* back = main ? main->buttonBackObject.Get() : nullptr) {
        tut->AddCanvas(back);
        tut->CreateArrowTut(back);
      }
    }
  }
  ShowButtonReceiveByDiamond(stove - 1);
}

bool PanelKitchen::StoveIs(int idItem, KitchenTime::State wanted, const char* action) const {
  // Item 6 gives 6 - 5 + 1 = stove 2. Items outside 5 to 7 fall outside the stove range and are
  // refused below.
  const int stove = idItem - kFirstCookie + 1;
  DataManager* store = Store();
  if (!store || stove < 1 || stove > kStoves) {
    engine::Log::Error(std::string("kitchen: ") + action + " of item " + std::to_string(idItem) + " refused");
    return false;
  }
  const KitchenTime now = KitchenTime::At(store->kitchenSave, engine::Clock::Now());
  // A mismatch can come from ordinary play, such as a cook that ran out just before the
  // instant-finish tap, so it is logged as debug and not as an error.
  if (now.stove != stove || now.state != wanted) {
    engine::Log::Debug(std::string("kitchen: ") + action + " on stove " + std::to_string(stove) + ", which is not " +
                       (wanted == KitchenTime::State::Done ? "done" : "cooking") + "; nothing paid");
    return false;
  }
  return true;
}

void PanelKitchen::Receive(int idItem) {
  if (!StoveIs(idItem, KitchenTime::State::Done, "collect")) return;
  // The batch spans Collect, so the emptied stove and the cookies are saved together.
  engine::PlayerPrefs::Batch batch;
  Collect(idItem);
}

void PanelKitchen::ReceiveByDiamond(int idItem, int priceDiamond) {
  if (!StoveIs(idItem, KitchenTime::State::Cooking, "instant finish")) return;
  // Needs no null test: StoveIs has already refused a missing store.
  DataManager* store = Store();
  // Tested before anything changes, so a refused player keeps both the diamonds and the running
  // cook. Exactly the price is enough, such as 25 for stove 2.
  if (store->GetDiamond() < priceDiamond) {
    if (MainManager* main = Hub()) main->CreateDialogNotification(kNoDiamondKey);
    return;
  }
  engine::PlayerPrefs::Batch batch;
  store->SubDiamond(priceDiamond);
  Collect(idItem);
}

// Checks nothing itself: call it only after StoveIs has agreed, and inside a batch. The reset
// comes first, so a repeated tap finds the stove idle and is not paid again.
void PanelKitchen::Collect(int idItem) {
  ResetKitchen();
  CancelInvoke();
  // The + 1 lets kMaxCookies itself be drawn. The same n is paid and shown in the popup.
  const int n = engine::Random::RangeInt(kMinCookies, kMaxCookies + 1);
  if (DataManager* store = Store()) store->SetItemCookies(idItem, n);
  if (MainManager* main = Hub()) main->CreateDialogReward({idItem}, {n});
}

void PanelKitchen::ShowHelp() { SetShown(_dialogHelp, true); }
void PanelKitchen::CloseHelp() { SetShown(_dialogHelp, false); }
