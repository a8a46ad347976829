/*
 * Shows one special skill and lets the player buy it or put it to use. GetObject stores what the
 * entry stands for and calls ShowUI, which works out the state afresh from the slot flag and the
 * hero's saved data. ButtonBuy and ButtonUse write to the store first and redraw afterwards, so
 * the screen follows the save.
 */
#include "hub/ButtonSpecialSkill.h"

#include <string>

#include "data/DataManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/HeroLesson.h"
#include "hub/HeroValues.h"
#include "hub/MainManager.h"
#include "hub/PanelHero.h"
#include "hub/PanelSpecialSkill.h"

void ButtonSpecialSkill::GetObject(PanelHero* panelHero, PanelSpecialSkill* panelSpecialSkill, int idSkill_, int id_,
                                   bool isUnlockSkill_) {
  _PanelHero = panelHero;
  _PanelSpecialSkill = panelSpecialSkill;
  idSkill = idSkill_;
  id = id_;
  isUnlockSkill = isUnlockSkill_;
  ShowUI();
}

void ButtonSpecialSkill::ShowUI() {
  DataManager* store = DataManager::Instance.Value().get();
  const std::string skill = std::to_string(idSkill);
  if (store) {
    store->ShowUITextType1(nameSkilText.Get(), "SpecialSkill/special_skill_name_" + skill);
    store->ShowUITextType1(descriptionText.Get(), "SpecialSkill/special_skill_des_" + skill);
    // Skill ids start at 1 and rows at 0, so skill 5 reads row 4. Id 0 would wrap to a huge row;
    // the idSkill >= 1 test rejects it.
    const std::size_t row = static_cast<std::size_t>(idSkill - 1);
    if (idSkill >= 1 && row < store->skillHeroData_Lw_Get.lstSkill_Lw_Get.size() && iconImage) {
      iconImage->SetSprite(store->skillHeroData_Lw_Get.lstSkill_Lw_Get[row].strSkillImage);
    }
  }
  const int idHero = _PanelHero ? _PanelHero->idHeroNow : 0;
  const HeroInfo* hero = hero_values::Saved(idHero);
  // With no saved hero, or a position outside buySkill, the skill counts as not bought.
  const bool bought = hero && id >= 0 && id < static_cast<int>(hero->buySkill.size()) &&
                      hero->buySkill[static_cast<std::size_t>(id)] != 0;
  // The order matters: a closed slot shows as locked even when the skill is already bought.
  if (!isUnlockSkill) {
    shownState = kLocked;
  } else if (!bought) {
    shownState = kBuy;
  } else if (hero && hero->idSkill_Lw == idSkill) {
    shownState = kInUse;
  } else {
    shownState = kUse;
  }
  // The objects are indexed by State, so one at most is active.
  for (std::size_t i = 0; i < buttonObject.size(); ++i) {
    if (engine::GameObject* object = buttonObject[i].Get()) object->SetActive(static_cast<int>(i) == shownState);
  }
  if (engine::Text* price = priceText.Get()) {
    price->SetText(shownState == kLocked || shownState == kBuy ? std::to_string(kPrice) : "0");
  }
  // Buying calls ShowUI again, so the lesson's pointer moves from the buy button to the use
  // button.
  if (id == 3 && hero_lesson::On()) {
    if (shownState == kBuy) hero_lesson::Point(buyButtonTut.Get());
    if (shownState == kUse) hero_lesson::Point(useButtonTut.Get());
  }
}

void ButtonSpecialSkill::ButtonBuy() {
  DataManager* store = DataManager::Instance.Value().get();
  PanelHero* panel = _PanelHero.Get();
  if (!store || !panel) return;
  if (store->GetGold() < kPrice) {
    if (MainManager* main = MainManager::Instance.Value().get()) main->ButtonOpenPanelShopGold();
    return;
  }
  engine::PlayerPrefs::Batch batch;  // the skill and its gold together
  // The store is given the position counted from 1: position 3 is passed as 4.
  store->SetBuySpecialSkill(panel->idHeroNow, id + 1);
  store->SubGold(kPrice);
  ShowUI();
}

void ButtonSpecialSkill::ButtonUse() {
  PanelHero* panel = _PanelHero.Get();
  DataManager* store = DataManager::Instance.Value().get();
  if (!store || !panel) return;
  store->SetSkillLwHero(panel->idHeroNow, idSkill);
  // The whole tab is redrawn, because the entry that was in use before has to change its state
  // too.
  if (PanelSpecialSkill* tab = _PanelSpecialSkill.Get()) tab->ShowUI(panel->idHeroNow);
  if (hero_lesson::On()) {
    hero_lesson::Lower();
    if (MainManager* main = MainManager::Instance.Value().get()) hero_lesson::RaiseAndPoint(main->buttonBackTut.Get());
  }
}
