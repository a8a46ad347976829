/*
 * Shows a hero's stats and upgrade costs and carries out the two ways to raise its level. ShowUI
 * draws the stats and ends in ShowUIUpgrade, which stores the level, the gold price and the cookie
 * counts in fields. The button handlers test and spend those fields, so a ShowUI must come before
 * them and again after each purchase. Everything kept goes through the state store, while the hero
 * in question comes from the owning PanelHero.
 */
#include "hub/PanelStats.h"

#include <string>

#include "data/DataManager.h"
#include "data/HeroRecipe.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "hub/HeroLesson.h"
#include "hub/HeroValues.h"
#include "hub/MainManager.h"
#include "hub/PanelHero.h"

namespace {

constexpr engine::Color kShort{1.f, 0.f, 0.f, 1.f};
constexpr engine::Color kEnough{0.f, 1.f, 0.f, 1.f};
constexpr int kLevelUpMission = 3;
constexpr const char* kNotUnlockKey = "Notification/notifi_not_unlock_hero";
constexpr const char* kMaxLevelKey = "Notification/notifi_max_level";

// May be null; each caller tests it before use.
DataManager* Store() { return DataManager::Instance.Value().get(); }

void Toast(std::string_view key) {
  if (MainManager* main = MainManager::Instance.Value().get()) main->CreateDialogNotification(key);
}

// Health, damage and rage as whole numbers; crit and agile in hundredths.
std::string StatText(int stat, int value) {
  return stat == HeroRecipe::kCrit || stat == HeroRecipe::kAgile ? hero_values::Hundredths(value)
                                                                 : std::to_string(value);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

// Having exactly the needed number counts as enough: 5 of 5 is green, 4 of 5 is red.
void ShowCount(const engine::Ref<engine::Text>& owned, const engine::Ref<engine::Text>& needed, int have, int need) {
  SetText(owned, std::to_string(have));
  if (engine::Text* t = owned.Get()) t->SetColor(have < need ? kShort : kEnough);
  SetText(needed, "/" + std::to_string(need));
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Enabled with no material, or disabled and grey.
void SetUsable(const engine::Ref<engine::Button>& button, bool usable) {
  engine::Button* b = button.Get();
  if (!b) return;
  b->SetInteractable(usable);
  if (auto* image = b->GetGameObject()->GetComponent<engine::Image>()) {
    image->SetMaterial(usable ? nullptr : &engine::Material::Gray());
  }
}

// The kind here is a position in the saved list, not a material id: ids 5, 6 and 7 are held at 0,
// 1 and 2. A list too short for the kind counts as owning none.
int Owned(const DataManager& store, std::size_t kind) {
  return kind < store.itemCookies.cookies.size() ? store.itemCookies.cookies[kind] : 0;
}

}  // namespace

// Without an owning panel, hero 1 stands in, so the tab still has a hero to draw.
int PanelStats::IdHeroNow() const { return _PanelHero ? _PanelHero->idHeroNow : 1; }

void PanelStats::GetObject(PanelHero* panelHero) {
  if (MainManager* main = MainManager::Instance.Value().get()) {
    engine::Button* left = panelHero ? panelHero->buttonLeftRight[0].Get() : nullptr;
    engine::Button* right = panelHero ? panelHero->buttonLeftRight[1].Get() : nullptr;
    main->SetMoveAnimTransition_2(bgStats.Get(), 0, left, right);
    main->SetScaleAnimTransition(bgBot.Get());
  }
  // Must be set before ShowUI, since IdHeroNow and the panel calls within ShowUI read it.
  _PanelHero = panelHero;
  if (panelHero) panelHero->ShowInfoAll_2();
  ShowUI(IdHeroNow());
  if (hero_lesson::On()) hero_lesson::RaiseAndPoint(buttonLevelUpTut.Get());
}

// Draws whatever data is there: the type picture needs only the hero's table row, the stats need
// both a saved hero and the recipe. ShowUIUpgrade takes its hero from IdHeroNow, so idHero has to
// be that same hero, as it is in each call here.
void PanelStats::ShowUI(int idHero) {
  PanelHero* panel = _PanelHero.Get();
  if (panel) panel->ShowFragmentHero(fragmentImage.Get(), numberFragmentText.Get());
  if (const Hero_Get* row = hero_values::Row(idHero); row && typeImage) {
    typeImage->SetSprite(row->typeImage);
    typeImage->SetNativeSize();
  }
  const HeroInfo* hero = hero_values::Saved(idHero);
  const HeroRecipe* recipe = HeroRecipe::Instance.Value().get();
  if (hero && recipe) {
    const int level = hero_values::HeldLevel(*hero, idHero);
    const int star = hero_values::HeldStar(*hero, idHero);
    const HeroRecipe::Stats now = recipe->GetHeroProperty(idHero, level, star, hero->slot);
    // At level 30 this asks for level 31, but the result is not shown: the text becomes kMaxText
    // instead.
    const HeroRecipe::Stats next = recipe->GetHeroProperty(idHero, level + 1, star, hero->slot);
    // The full length of each bar, taken with the hero's present star and slot, so only the level
    // separates it from the current value. A stat of 50 now and 200 at the top fills 0.25 of its
    // bar.
    const HeroRecipe::Stats top = recipe->GetHeroProperty(idHero, maxLevel, star, hero->slot);
    for (int i = 0; i < kStats; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      SetText(statsText[k], StatText(i, now[k]));
      SetText(statsLevelUpText[k], level >= maxLevel ? kMaxText : StatText(i, next[k]));
      // A stat whose level-30 value is 0 has an empty bar.
      const float fill = top[k] == 0 ? 0.f : static_cast<float>(now[k]) / static_cast<float>(top[k]);
      if (engine::Image* bar = statsBarImage[k].Get()) bar->SetFillAmount(fill);
    }
    SetText(powerText, std::to_string(recipe->ReturnPowerHero(idHero, level, star, hero->slot)));
    if (panel) panel->ShowInfoAll_2();
    // Star-up closes at the highest star, and the skill button closes once the skill is unlocked.
    SetUsable(starUpButton, star < hero_values::kMaxStar);
    SetUsable(activeSkillButton, !hero->isUnlockSkill);
  } else if (panel) {
    panel->ShowInfoAll_2();
  }
  // Runs without a saved hero too, and then shows the costs of level 1.
  ShowUIUpgrade();
}

void PanelStats::ShowUIUpgrade() {
  const int idHero = IdHeroNow();
  const HeroInfo* hero = hero_values::Saved(idHero);
  DataManager* store = Store();
  LevelHero = hero ? hero_values::HeldLevel(*hero, idHero) : 1;
  // The cost arrays start at level 1, so level 20 reads entry 19: 3131 gold and 20 cookies of the
  // first kind. Indexing is unchecked, so the level must stay within 1 to 30.
  const std::size_t at = static_cast<std::size_t>(LevelHero - 1);
  PriceGoldUpgrade = priceGold[at];
  SetText(priceUpgradeText, std::to_string(PriceGoldUpgrade));
  idMaterial1 = kMaterial1;
  NumberMaterial1 = store ? Owned(*store, 0) : 0;
  MaxNumberMaterial1 = numberCookies1[at];
  ShowCount(numberMaterialText1, maxNumberMaterialText1, NumberMaterial1, MaxNumberMaterial1);
  // Zeroed first so that levels without a second material pass the test in ButtonLevelUp (0 < 0 is
  // false) and keep no count from a hero shown earlier.
  idMaterial2 = 0;
  NumberMaterial2 = 0;
  MaxNumberMaterial2 = 0;
  if (LevelHero < 20) {
    SetShown(parentMaterial, true);
    SetShown(materialObject2, false);
    return;
  }
  if (LevelHero >= maxLevel) {
    SetShown(parentMaterial, false);
    return;
  }
  SetShown(parentMaterial, true);
  SetShown(materialObject2, true);
  // Level 22 takes material 6, the owned count at position 1 and entry 2 of numberCookies2, so 3
  // cookies. Level 27 takes material 7, position 2 and entry 2 of numberCookies3, also 3.
  const bool low = LevelHero < 25;
  idMaterial2 = low ? kMaterial2Low : kMaterial2High;
  NumberMaterial2 = store ? Owned(*store, low ? 1 : 2) : 0;
  MaxNumberMaterial2 = low ? numberCookies2[static_cast<std::size_t>(LevelHero - 20)]
                           : numberCookies3[static_cast<std::size_t>(LevelHero - 25)];
  if (engine::Image* icon = iconMaterialImage2.Get(); icon && store) {
    // Material ids count from 1 and the produce list from 0, so id 6 is row 5. With a shorter list
    // the icon keeps its picture.
    const std::size_t row = static_cast<std::size_t>(idMaterial2 - 1);
    if (row < store->produceDataGet.lstProduce.size()) {
      icon->SetSprite(store->produceDataGet.lstProduce[row].pathAsset);
      icon->SetNativeSize();
    }
  }
  ShowCount(numberMaterialText2, maxNumberMaterialText2, NumberMaterial2, MaxNumberMaterial2);
}

// A hero with no saved record counts as locked.
bool PanelStats::UnlockedOrToast() const {
  const HeroInfo* hero = hero_values::Saved(IdHeroNow());
  if (hero && hero->isUnlock) return true;
  Toast(kNotUnlockKey);
  return false;
}

// The checks run in a fixed order, unlock, top level, gold, then cookies, and the first to fail
// shows its own toast and ends the call with nothing spent.
void PanelStats::ButtonLevelUp() {
  DataManager* store = Store();
  if (!store || !UnlockedOrToast()) return;
  if (LevelHero >= maxLevel) {
    Toast(kMaxLevelKey);
    return;
  }
  if (store->GetGold() < PriceGoldUpgrade) {
    Toast("Notification/notifi_not_enough_gold");
    return;
  }
  if (NumberMaterial1 < MaxNumberMaterial1 || NumberMaterial2 < MaxNumberMaterial2) {
    Toast("Notification/notifi_not_enough_material");
    return;
  }
  const int idHero = IdHeroNow();
  engine::AudioManager::PlaySound("Button", "upgrade");
  // The level, its price and the mission count are saved together: never free, never half paid.
  engine::PlayerPrefs::Batch batch;
  store->SetLevelHeroInfo(idHero);
  store->SubGold(PriceGoldUpgrade);
  store->SubItemCookies(idMaterial1, MaxNumberMaterial1);
  store->SubItemCookies(idMaterial2, MaxNumberMaterial2);
  // Has to follow the payments: it reloads the price and count fields. Called earlier at level 1,
  // it would replace the price of 220 with the 253 of level 2 before the gold is taken.
  ShowUI(idHero);
  if (PanelHero* panel = _PanelHero.Get()) panel->EffectLevelUp();
  store->SetMission(kLevelUpMission);
  // While the lesson runs, the pointer moves on from the level-up button to the star upgrade.
  if (hero_lesson::On()) {
    hero_lesson::Lower();
    hero_lesson::RaiseAndPoint(buttonUpgradeStar.Get());
  }
}

// Only opens the dialog and writes the price; nothing is spent until ButtonUpgradeMaxLevel. From
// level 10 the price is entry 9, 474 diamonds.
void PanelStats::ButtonMaxLevel() {
  if (!UnlockedOrToast()) return;
  if (LevelHero >= maxLevel) {
    Toast(kMaxLevelKey);
    return;
  }
  SetShown(panelDialogUpgrateMaxLevel, true);
  SetText(priceUpgradeMaxLevelText, std::to_string(priceDiamondMaxlevel[static_cast<std::size_t>(LevelHero - 1)]));
}

void PanelStats::ButtonUpgradeMaxLevel() {
  DataManager* store = Store();
  const int idHero = IdHeroNow();
  const HeroInfo* hero = hero_values::Saved(idHero);
  // Tests the saved level rather than LevelHero, so a confirmation that comes when the hero
  // already stands at the top spends nothing.
  if (!store || !hero || !hero->isUnlock || hero_values::HeldLevel(*hero, idHero) >= maxLevel) {
    engine::Log::Debug("hero screen: level-30 jump confirmed for hero " + std::to_string(idHero) +
                       " while locked or at level 30; nothing spent");
    ButtonCloseDialogUpgradeMaxLevel();
    return;
  }
  // The price of the level the dialog was opened at, as its text shows it.
  const int price = priceDiamondMaxlevel[static_cast<std::size_t>(LevelHero - 1)];
  if (store->GetDiamond() < price) {
    Toast("Notification/notifi_not_enough_diamond");
  } else {
    engine::AudioManager::PlaySound("Button", "upgrade");
    engine::PlayerPrefs::Batch batch;  // the diamonds, the level and the mission count together
    store->SubDiamond(price);
    store->SetMaxLevelHero(idHero);
    ShowUI(idHero);
    store->SetMission(kLevelUpMission);
    if (PanelHero* panel = _PanelHero.Get()) panel->EffectLevelUp();
  }
  // Reached after a refusal for lack of diamonds as well as after a purchase, so the dialog closes
  // either way.
  ButtonCloseDialogUpgradeMaxLevel();
}

void PanelStats::ButtonCloseDialogUpgradeMaxLevel() { SetShown(panelDialogUpgrateMaxLevel, false); }

// This and the next two only pass the tap to the owning panel, and do nothing without one.
void PanelStats::ButtonStarUp() {
  if (PanelHero* panel = _PanelHero.Get()) panel->ButtonOpenPanelStarUp();
}

void PanelStats::ButtonActiveSkill() {
  if (PanelHero* panel = _PanelHero.Get()) panel->ButtonOpenPanelActiveSkill();
}

void PanelStats::ButtonInfo() {
  if (PanelHero* panel = _PanelHero.Get()) panel->ButtonOpenPanelInfoHero();
}
