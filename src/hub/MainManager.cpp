// The hub controller's creation, start sequence, energy countdown, talking cat, free gift, return
// routing and developer keys. Screens: MainManager_Screens.cpp; buttons: MainManager_Buttons.cpp.
#include "hub/MainManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/DataManager.h"
#include "data/HeroData_Get.h"
#include "economy/DialogFreeGift.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "hub/App.h"
#include "hub/ButtonBackControl.h"
#include "hub/MapManager.h"
#include "hub/PanelHero.h"
#include "online/SyncController.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/UrlForm.h"
#include "platform/http/Web.h"
#include "platform/services/Services.h"
#include "platform/settings/GameSettings.h"

namespace {

// Brings the hub controller to life and runs its timed work. Awake settles which controller holds
// the shared Instance and rolls the free gift; Start then fills the hub from the store and follows
// the route that the last battle or screen left behind. The energy countdown goes round in a loop:
// StartEnergyTick arms a named repeating call, CoolDownTimeEnergy measures against the saved
// stamp, and at the end of a period it grants a point and arms the next one. The store is looked
// up afresh in each method and may be null.
DataManager* Store() { return DataManager::Instance.Value().get(); }

}  // namespace

MainManager::MainManager() {
  // These names must match the strings given to Invoke, InvokeRepeating and CancelInvoke below; a
  // further timed method needs its own binding here.
  BindInvoke("CoolDownTimeEnergy", &MainManager::CoolDownTimeEnergy);
  BindInvoke("HideTalkCat", &MainManager::HideTalkCat);
}

// ---- Creation and start ------------------------------------------------------------------------

void MainManager::Awake() {
  // The scene's builder registers its controller before any creation hook runs, so that the store
  // reaches this one; a further controller in the same scene only removes itself.
  const std::shared_ptr<MainManager>& current = Instance.Value();
  // Instance is strong, so it can still hold the controller of a hub that has closed. The
  // IsDestroyed test keeps such a leftover from blocking the new hub.
  if (current && current.get() != this && !current->IsDestroyed()) {
    engine::Log::Debug("hub: a second hub controller in the scene destroys itself");
    engine::Destroy(GetGameObject());
    return;
  }
  if (current.get() != this) Instance = GetGameObject()->Share(this);

  // The upper bound is exclusive, so both rolls give 0 or 1. typeGift also indexes the two entries
  // of _iconFreeGift, so a wider range needs more icons.
  typeGift = engine::Random::RangeInt(0, 2);
  typeGem = engine::Random::RangeInt(0, 2);
  if (engine::Image* icon = _buttonFreeGift.Get()) {
    icon->SetSprite(_iconFreeGift[static_cast<std::size_t>(typeGift)]);
    icon->SetNativeSize();
  }
  // The gift stays hidden until Start finds a rewarded ad ready.
  SetShown(_FreeGift, false);
  platform::Services::Ads().LoadRewardedAd();
  if (App* app = Singleton<App>::Instance) app->Init();
}

void MainManager::Start() {
  if (Instance.Value().get() != this) return;  // a second controller on its way out
  // Past its level gate, ButtonOpenPanelPvP clears isEndPvP itself, so the lobby reopens once and
  // not at each later hub start.
  if (isEndPvP) ButtonOpenPanelPvP();
  isPvP = 0;
  CheckShowPackage();
  if (DataManager* store = Store()) {
    store->ShowEnergy();
    store->ShowGold();
    store->ShowDiamond();
    store->ShowTicket();
  }
  ShowAvatar();
  CheckRewardFriendZone();
  // Both routes call ResetNextLevel, so the request is used up here and the following hub start
  // opens plainly.
  if (DataManager* store = Store()) {
    switch (store->GetNextLevel()) {
      case 2:
        OpenUpgradeHero();
        break;
      case 1:
        OpenSelectMapInNextLevel();
        break;
      default:
        break;
    }
  }
  ShowUIEnergy();
  if (platform::Services::Ads().IsRewardedAdReady()) {
    SetShown(_FreeGift, true);
  } else {
    platform::Services::Ads().LoadRewardedAd();
  }
  CheckCookFinish();
  if (engine::Text* tickets = pointPvPText.Get()) {
    DataManager* store = Store();
    tickets->SetText(std::to_string(store ? store->GetTicket() : 0));
  }
  engine::AudioManager::ChangePlaylistByName(kMusicPlaylist);
  if (!engine::AudioManager::IsClipPlaying(kMusicClip)) engine::AudioManager::TriggerPlaylistClip(kMusicClip);
  SpeakOrHideCat();
}

void MainManager::OnDestroy() {
  // OnLoginResult is static and outlives this controller, so its handlers are taken off by id.
  for (int id : loginHandlers) SyncController::OnLoginResult->Remove(id);
  loginHandlers.clear();
}

// ---- Avatar ------------------------------------------------------------------------------------

void MainManager::ShowAvatar() {
  DataManager* store = Store();
  if (!store) return;
  SetAvatar(store->heroInfoSave.idAvatar);
  if (engine::Text* name = userNameText.Get()) {
    // A player's name is shown as typed: its tags never apply.
    const std::string& saved = store->heroInfoSave.nameUser;
    name->SetText(saved.empty() ? "Your Name" : engine::RichText::Literal(saved));
  }
}

void MainManager::SetAvatar(int idHero) {
  DataManager* store = Store();
  engine::Image* image = avatarImage.Get();
  if (!store || !image) return;
  const std::vector<Hero_Get>& heroes = store->heroDataGet.lstHeroGet;
  // Hero ids count from 1 while the roster counts from 0: id 3 reads heroes[2]. An id out of range
  // falls back to hero 1.
  if (idHero < 1 || idHero > static_cast<int>(heroes.size())) {
    engine::Log::Debug("hub: avatar of hero " + std::to_string(idHero) + " is outside the roster; hero 1 shown");
    idHero = 1;
  }
  // The fallback above also yields 1 for an empty roster, so this check must stand between it and
  // the indexing.
  if (heroes.empty()) return;
  image->SetSprite(heroes[static_cast<std::size_t>(idHero - 1)].avatar);
}

// ---- Energy countdown --------------------------------------------------------------------------

long long MainManager::SecondsSince(std::int64_t stamp) {
  // The cast drops the fraction: 59.9 s gives 59. A stamp in the future gives a negative count,
  // which CoolDownTimeEnergy handles.
  return static_cast<long long>((engine::Clock::Now() - engine::DateTime::FromBinary(stamp)).TotalSeconds());
}

void MainManager::SetEnergyLabels(long long remaining) {
  // A tick that arrives late would give a negative rest; it shows as 00:00. 125 seconds show as
  // 02:05.
  remaining = std::max(remaining, 0LL);
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", remaining / 60, remaining % 60);
  for (const auto& label : timeEnergyText) {
    if (engine::Text* t = label.Get()) t->SetText(text);
  }
}

void MainManager::SetEnergyLabelsShown(bool shown) {
  for (const auto& label : timeEnergyText) {
    if (engine::Text* t = label.Get()) t->GetGameObject()->SetActive(shown);
  }
}

// Recomputes the period from timeEnergy, {3, 0} giving 3 * 60 + 0 = 180 seconds, and starts the
// repeating tick. The first tick comes after 1.1 s, so the callers set the labels for that gap
// themselves.
void MainManager::StartEnergyTick() {
  minutesEnergy = timeEnergy[0];
  secondsEnergy = timeEnergy[1];
  summTimeEnergy = minutesEnergy * 60 + secondsEnergy;
  InvokeRepeating("CoolDownTimeEnergy", 1.1f, 1.f);
}

void MainManager::ShowUIEnergy() {
  DataManager* store = Store();
  // Without a store the energy counts as full: the labels are hidden and no tick starts.
  const bool full = !store || store->GetEnergy() >= DataManager::kMaxEnergy;
  for (const auto& label : timeEnergyText) {
    engine::Text* t = label.Get();
    if (!t) continue;
    if (full) {
      t->GetGameObject()->SetActive(false);
    } else {
      t->SetText("");
    }
  }
  if (full) return;
  StartEnergyTick();
}

void MainManager::CoolDownTimeEnergy() {
  DataManager* store = Store();
  if (!store) {
    CancelInvoke("CoolDownTimeEnergy");
    return;
  }
  // The rest is worked out from the saved stamp on each tick, not counted down, so a skipped tick
  // does no harm. With a period of 180 and a stamp 70 s old, 110 remains and the labels read
  // 01:50.
  long long elapsed = SecondsSince(store->timeEnergySave);
  if (elapsed < 0) {
    // A clock set back would hold the countdown above a full period until it caught up.
    engine::Log::Debug("hub: the energy stamp lies in the future; the period starts again now");
    store->SetTimeEnergy();
    elapsed = 0;
  }
  SetEnergyLabels(summTimeEnergy - elapsed);
  if (elapsed < summTimeEnergy) return;

  // The old repeat must end before StartEnergyTick below arms another, or two would run side by
  // side. If the new point fills the energy, the countdown stays stopped and hidden.
  CancelInvoke("CoolDownTimeEnergy");
  SetEnergyLabelsShown(false);
  engine::PlayerPrefs::Batch batch;  // the point and the next period's stamp together
  store->AddEnergy(1);
  if (store->GetEnergy() >= DataManager::kMaxEnergy) return;
  SetEnergyLabelsShown(true);
  store->SetTimeEnergy();
  StartEnergyTick();
  // Must follow StartEnergyTick, which refreshes summTimeEnergy; it shows the full period at once
  // instead of leaving 00:00 until the first tick.
  SetEnergyLabels(summTimeEnergy);
}

// ---- Free gift and the talking cat -------------------------------------------------------------

void MainManager::ShowGift() {
  SetShown(_FreeGift, false);
  if (!freeGiftTemplate) {
    engine::Log::Debug(std::string("hub: no free-gift dialog at ") + kFreeGiftPath + "; nothing opens");
    return;
  }
  engine::GameObject* dialog = engine::Instantiate(freeGiftTemplate, posDialog.Get());
  if (!dialog) return;
  if (auto* gift = dialog->GetComponent<DialogFreeGift>()) {
    // Hands over the kinds rolled in Awake, so the dialog matches the icon on the button.
    gift->RefreshUI(typeGift, typeGem);
  } else {
    engine::Log::Debug(std::string("hub: '") + kFreeGiftPath +
                       "' has no DialogFreeGift; the gift kind is not handed over");
  }
}

void MainManager::HideTalkCat() { SetShown(_talkCat, false); }

void MainManager::SpeakOrHideCat() {
  // At 2 or below the cat stays hidden and the counter is kept; at 3 it speaks and the counter
  // returns to 0.
  if (App::timeLevelStart.Value() <= 2) {
    HideTalkCat();
    return;
  }
  SetShown(_talkCat, true);
  if (engine::Text* content = _talkContent.Get()) {
    const int line = engine::Random::RangeInt(1, kCatLines + 1);
    content->SetText(engine::Localization::Get(std::string(kCatKeyPrefix) + std::to_string(line)));
  }
  Invoke("HideTalkCat", kTalkCatSeconds);
  App::timeLevelStart = 0;
}

// ---- Return routing ----------------------------------------------------------------------------

void MainManager::OpenUpgradeHero() {
  // The hero screen must be opened first, because TempPanelBot is read right after it to reach the
  // PanelHero.
  ButtonOpenPanelHero();
  if (engine::GameObject* screen = TempPanelBot.Get()) {
    if (auto* hero = screen->GetComponent<PanelHero>()) hero->ButtonOpenStats_2();
  }
  if (DataManager* store = Store()) store->ResetNextLevel();
}

void MainManager::OpenSelectMapInNextLevel() {
  SetShown(panelMap, true);
  SetShown(panelTopMap, true);
  // Sets id 2, as ButtonOpenSelectMap does, not the 1 of ButtonPlayOpenMap.
  ButtonBackControl::SetIDBackButton(2);
  if (DataManager* store = Store()) store->ResetNextLevel();
  if (MapManager* map = _Map.Get()) {
    map->ActiveStageNextLevel();
    map->SelectMapNextLevel();
  }
}

// ---- Developer keys ----------------------------------------------------------------------------

void MainManager::Update() {
  if (Instance.Value().get() != this) return;
  // Only on a developer's build, and never while a name is being typed: a digit would switch the
  // language and 9 would post to the live game server.
  if (!platform::GameSettings::Current().DeveloperKeysOn() || engine::UiInput::FocusedField()) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) {
    engine::Localization::SetLanguage("VietNamese");
  } else if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2)) {
    engine::Localization::SetLanguage("English");
  } else if (engine::Input::GetKeyDown(engine::KeyCode::Alpha9)) {
    StartCoroutine(ClearData());
  }
}

engine::Coroutine MainManager::ClearData() {
  CreatePanelLoadData();
  platform::HttpResult result = co_await platform::Web::Fetch(platform::HttpRequest::PostForm(
      platform::GameSettings::Current().pvpServerUrl + "/Tavrell/PVPMode.php", platform::UrlForm{}));
  // Runs before the result is looked at, so the loading panel also goes away after a failed
  // request.
  DestroyPanelLoadData_PvP();
  engine::Log::Debug(result.WentThrough() ? "hub: PvP server says: " + result.body
                                          : "hub: PvP server request failed: " + result.error);
}
