/*
 * Sells hero draws for diamonds or cookies. Outside the lesson a draw is paid for and settled at
 * once: the popup is built hidden and given its result, and a coroutine merely reveals it once the
 * animation has had its time. hiddenPopups lists the popups not yet revealed, so that OnDisable
 * can show them if the dial goes away first. At tutorial stage 1 the price is still taken at once,
 * but the fixed hero is handed out after the wait and the dial then destroys itself.
 */
#include "economy/PanelDial.h"

#include <algorithm>
#include <string>

#include "battle/modes/TutManager.h"
#include "data/DataManager.h"
#include "data/ItemCookies_Save.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "economy/HeroGrant.h"
#include "economy/PanelRewardDial100.h"
#include "economy/PanelRewardDial900.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/MainManager.h"

namespace {

constexpr const char* kNoDiamondKey = "Notification/notifi_not_enough_diamond";
constexpr const char* kNoCookiesKey = "Notification/notifi_not_enough_material";

DataManager* Store() { return DataManager::Instance.Value().get(); }
MainManager* Hub() { return MainManager::Instance.Value().get(); }
TutManager* Tutorial() { return TutManager::Instance.Value().get(); }

void Toast(const char* key) {
  if (MainManager* main = Hub()) main->CreateDialogNotification(key);
}

// The cookie count of item 5, 6 or 7 as saved now (the dial reads the key itself).
int SavedCookies(int idItem) {
  // A record that cannot be read counts as a default one.
  const ItemCookies_Save save =
      SavedRecords::Read<ItemCookies_Save>(SaveKeys::kItemCookies).value_or(ItemCookies_Save{});
  // Item 5 is index 0 and item 7 index 2. An id below 5 turns into a huge unsigned number, so the
  // single check against the size covers both ends.
  const auto i = static_cast<std::size_t>(idItem - 5);
  return i < save.cookies.size() ? save.cookies[i] : 0;
}

}  // namespace

bool PanelDial::TutorialAt(int stage) {
  TutManager* tut = Tutorial();
  // True only when the tutorial manager exists, which is why callers use Tutorial() without a null
  // check after it.
  return tut && tut->TutIndex == stage;
}

void PanelDial::Start() {
  // In Start, not Awake: the hub lowers its own dial button right after creating the dial, and
  // that lowering must not take this raise with it.
  if (!TutorialAt(1)) return;
  if (engine::GameObject* button = buttonOpenTut.Get()) {
    Tutorial()->AddCanvas(button);
    Tutorial()->CreateArrowTut(button);
  }
}

void PanelDial::OnEnable() { RefreshCountFlowerAndFlour(); }

void PanelDial::OnDisable() {
  // Their draws are already settled, so they are shown now instead of staying hidden with the dial
  // gone.
  for (const auto& popup : hiddenPopups) Reveal(popup.Get());
  hiddenPopups.clear();
}

void PanelDial::RefreshCountFlowerAndFlour() {
  if (engine::Text* flower = _countFlower.Get()) flower->SetText(std::to_string(SavedCookies(kFlowerItem)));
  if (engine::Text* flour = _countFlour.Get()) flour->SetText(std::to_string(SavedCookies(kFlourItem)));
}

void PanelDial::EnableAnim() {
  if (engine::SkeletonGraphic* figure = animDream.Get()) figure->SetAnimation(0, kFigureAnimation, false);
}

void PanelDial::StartEffect() {
  engine::SkeletonGraphic* effect = animEffect.Get();
  if (!effect) return;
  effect->SetStartingAnimation(kEffectAnimation, false);
  effect->Initialize();
}

engine::GameObject* PanelDial::SpawnByResource(const std::string& path, engine::Transform* parent) {
  engine::GameObject* screen = engine::Instantiate(engine::Resources::Load(path), parent);
  if (!screen) return nullptr;
  engine::Transform* transform = screen->GetTransform();
  transform->SetLocalScale({1.f, 1.f, 1.f});
  transform->SetLocalPosition({0.f, 0.f, 0.f});
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) {
    // Zero offsets put the edges on the anchors, undoing any offset the popup was built with.
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
  }
  TempPanelReward = screen;
  return screen;
}

engine::GameObject* PanelDial::SpawnHidden(const std::string& path) {
  MainManager* main = Hub();
  // Without a hub (a test of the dial alone) the popup lies beside the dial.
  engine::Transform* parent = main && main->mainParent ? main->mainParent.Get() : GetTransform()->Parent();
  // The popup goes under the hub or beside the dial, never inside it, so it can outlive a dial
  // that closes during the animation.
  engine::GameObject* popup = SpawnByResource(path, parent);
  if (!popup) {
    engine::Log::Error("dial: no popup at " + path + "; the draw is granted unshown");
    return nullptr;
  }
  popup->SetActive(false);
  hiddenPopups.push_back(popup);
  return popup;
}

void PanelDial::Reveal(engine::GameObject* popup) {
  // Does nothing for a missing, destroyed or already visible popup, so a popup revealed early does
  // not play the sound again.
  if (!popup || popup->IsDestroyed() || popup->ActiveSelf()) return;
  popup->SetActive(true);
  engine::AudioManager::PlaySound("Button", "receive_reward");
}

// ---- Draws -------------------------------------------------------------------------------------

void PanelDial::ButtonOpen100() {
  DataManager* store = Store();
  if (!store) return;
  if (store->GetDiamond() < kPriceOne) {
    Toast(kNoDiamondKey);
    return;
  }
  StartEffect();
  // The lesson's price is taken here, but its hero comes from DelayOpen100Tut after the wait, so
  // this path skips SettleOne.
  if (TutorialAt(1)) {
    store->SubDiamond(kPriceOne);
    StartCoroutine(DelayOpen100Tut());
    Tutorial()->RemoveCanvas();
    return;
  }
  // Lives to the end of the method and so covers both the payment and the draw settled in
  // SettleOne.
  engine::PlayerPrefs::Batch batch;
  store->SubDiamond(kPriceOne);
  SettleOne();
}

void PanelDial::OpenWithFlower() {
  DataManager* store = Store();
  if (!store) return;
  if (SavedCookies(kFlowerItem) >= kFlowerPrice) {
    StartEffect();
    if (TutorialAt(1)) {
      // The price is passed as a negative amount, which takes cookies away.
      store->SetItemCookies(kFlowerItem, -kFlowerPrice);
      StartCoroutine(DelayOpen100Tut());
      Tutorial()->RemoveCanvas();
    } else {
      engine::PlayerPrefs::Batch batch;
      store->SetItemCookies(kFlowerItem, -kFlowerPrice);
      SettleOne();
    }
  } else {
    Toast(kNoCookiesKey);
  }
  // Runs after a refusal too, so the labels match the save in either case.
  RefreshCountFlowerAndFlour();
}

void PanelDial::ButtonOpen900() {
  DataManager* store = Store();
  if (!store) return;
  if (store->GetDiamond() < kPriceTen) {
    Toast(kNoDiamondKey);
    return;
  }
  {
    // The block closes the batch after payment and draws, before the effect starts.
    engine::PlayerPrefs::Batch batch;
    store->SubDiamond(kPriceTen);
    SettleTen();
  }
  StartEffect();
}

void PanelDial::OpenWithFlour() {
  DataManager* store = Store();
  if (!store) return;
  if (SavedCookies(kFlourItem) >= kFlourPrice) {
    {
      engine::PlayerPrefs::Batch batch;
      store->SetItemCookies(kFlourItem, -kFlourPrice);
      SettleTen();
    }
    StartEffect();
  } else {
    Toast(kNoCookiesKey);
  }
  RefreshCountFlowerAndFlour();
}

void PanelDial::SettleOne() {
  const int hero = ReturnIDHero(engine::Random::RangeFloat(0.f, 1.f));
  engine::GameObject* popup = SpawnHidden(strDialogReward100);
  // Stays null when the popup is missing or lacks the component; the dial then grants the hero
  // itself, so a drawn hero is not lost with its popup.
  PanelRewardDial100* result = popup ? popup->GetComponent<PanelRewardDial100>() : nullptr;
  if (result) {
    result->GetObject(hero);
  } else {
    GrantHero(hero);
  }
  // `popup` may be null here: the figure still plays, and Reveal ignores it.
  StartCoroutine(DelayOpen100(popup));
}

void PanelDial::SettleTen() {
  engine::GameObject* popup = SpawnHidden(strDialogReward900);
  PanelRewardDial900* result = popup ? popup->GetComponent<PanelRewardDial900>() : nullptr;
  if (result) {
    // Receives the dial instead of a hero. Without this popup, the loop below makes a separate
    // roll for each of the kDraws heroes.
    result->GetObject(this);
  } else {
    for (int n = 0; n < PanelRewardDial900::kDraws; ++n) GrantHero(ReturnIDHero(engine::Random::RangeFloat(0.f, 1.f)));
  }
  StartCoroutine(DelayOpen900(popup));
}

// The reference is taken by value on purpose: a coroutine copies such a parameter into its frame,
// whereas a reference to the caller's variable would dangle after the wait.
engine::Coroutine PanelDial::DelayOpen100(engine::Ref<engine::GameObject> popup) {
  EnableAnim();
  co_await engine::WaitForSeconds{kDrawSeconds};
  Reveal(popup.Get());
  // Once shown, the popup leaves the list; otherwise OnDisable could bring back one that was
  // switched off in the meantime.
  std::erase(hiddenPopups, popup);
}

engine::Coroutine PanelDial::DelayOpen900(engine::Ref<engine::GameObject> popup) {
  EnableAnim();
  co_await engine::WaitForSeconds{kDrawSeconds};
  Reveal(popup.Get());
  std::erase(hiddenPopups, popup);
}

engine::Coroutine PanelDial::DelayOpen100Tut() {
  EnableAnim();
  co_await engine::WaitForSeconds{kDrawSeconds};
  // The lesson always gives hero 1; no draw is made.
  MainManager* main = Hub();
  // The popup is placed under the hub or beside the dial because the dial is destroyed a few lines
  // below and would take a child with it. It is spawned visible and never enters hiddenPopups, as
  // the wait is already over.
  engine::Transform* parent = main && main->mainParent ? main->mainParent.Get() : GetTransform()->Parent();
  if (engine::GameObject* popup = SpawnByResource(strDialogReward100, parent)) {
    if (auto* result = popup->GetComponent<PanelRewardDial100>()) result->GetObject(1);
  }
  if (main) main->HidePanelTop();
  // Comes last, since nothing after it may use the dial.
  engine::Destroy(GetGameObject());
}

void PanelDial::ButtonOpenPanelKitchen() {
  if (MainManager* main = Hub()) main->ButtonOpenPanelKitchenFromSummon();
}

void PanelDial::ButtonClose() {
  MainManager* main = Hub();
  // As the hub's back button does, so the top bar and the back button's screen follow.
  if (main && main->TempPanelBot.Get() == GetGameObject()) {
    main->ButtonClosePanelDial();
  } else {
    // Reached without a hub, or when the hub's current bottom panel is not this dial.
    engine::Destroy(GetGameObject());
  }
}
