/*
 * Shows the chosen hero's normal skill, fragments and the special skills of the hero's group.
 * GetObject must run first, because it stores the screen through which the entries are built and
 * the buttons act. ShowUI then redraws everything from the saved hero and can be repeated whenever
 * that hero changes. The dialogs belong to the screen, so this tab spends nothing itself.
 */
#include "hub/PanelSpecialSkill.h"

#include <string>

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "hub/ButtonSpecialSkill.h"
#include "hub/HeroLesson.h"
#include "hub/HeroValues.h"
#include "hub/MainManager.h"
#include "hub/PanelHero.h"

namespace {

// Enabled with no material, or disabled and grey.
void SetUsable(const engine::Ref<engine::Button>& button, bool usable) {
  engine::Button* b = button.Get();
  if (!b) return;
  b->SetInteractable(usable);
  if (auto* image = b->GetGameObject()->GetComponent<engine::Image>()) {
    image->SetMaterial(usable ? nullptr : &engine::Material::Gray());
  }
}

}  // namespace

void PanelSpecialSkill::GetObject(PanelHero* panelHero) {
  if (MainManager* main = MainManager::Instance.Value().get()) {
    engine::Button* left = panelHero ? panelHero->buttonLeftRight[0].Get() : nullptr;
    engine::Button* right = panelHero ? panelHero->buttonLeftRight[1].Get() : nullptr;
    main->SetMoveAnimTransition_2(bgSpecialSkill.Get(), 0, left, right);
    main->SetScaleAnimTransition(bgBot.Get());
  }
  // Set before ShowUI, which reaches the fragment display and the skill entries through this
  // reference.
  _PanelHero = panelHero;
  _PanelSpecialSkill = this;
  if (hero_lesson::On()) hero_lesson::Lower();
  if (!panelHero) return;
  ShowUI(panelHero->idHeroNow);
  panelHero->ShowInfoAll_2();
}

void PanelSpecialSkill::ShowUI(int idHero) {
  if (PanelHero* panel = _PanelHero.Get()) panel->ShowFragmentHero(fragmentImage.Get(), numberFragmentText.Get());
  const HeroInfo* hero = hero_values::Saved(idHero);
  // A hero with no saved record counts as 0 stars with a closed slot, so both buttons stay usable;
  // the screen refuses locked heroes with a toast when a dialog is opened.
  const int star = hero ? hero_values::HeldStar(*hero, idHero) : 0;
  SetUsable(starUpButton, star < hero_values::kMaxStar);
  SetUsable(activeSkillButton, !(hero && hero->isUnlockSkill));
  DataManager* store = DataManager::Instance.Value().get();
  if (store) {
    const std::size_t row = static_cast<std::size_t>(idHero - 1);
    // The id is tested as well as the row, since 0 - 1 turns into a huge unsigned value. Hero 30
    // reads row 29.
    if (idHero >= 1 && row < store->skillHeroDataGet.lstSkillGet.size() && skillImage) {
      skillImage->SetSprite(store->skillHeroDataGet.lstSkillGet[row].strSkillImage);
    }
    const std::string id = std::to_string(idHero);
    store->ShowUITextType1(skillNameText.Get(), "Skill/skill_name_" + id);
    store->ShowUITextType1(skillDesText.Get(), "Skill/skill_des_" + id);
  }
  SpawnFrameSkill(hero && hero->isUnlockSkill);
}

void PanelSpecialSkill::SpawnFrameSkill(bool isUnlockSkill) {
  for (const engine::Ref<engine::GameObject>& entry : lstSkill) {
    if (engine::GameObject* object = entry.Get()) {
      object->SetActive(false);  // out of the layout now; destroyed at the frame's end
      engine::Destroy(object);
    }
  }
  // Emptied before the early returns below, so the list never keeps entries already given up for
  // destruction.
  lstSkill.clear();
  PanelHero* panel = _PanelHero.Get();
  if (!panel) return;
  // The group comes from the screen's idHeroNow, not from the id given to ShowUI, so the two must
  // name the same hero.
  const Hero_Get* row = hero_values::Row(panel->idHeroNow);
  const int group = row ? hero_values::GroupIndex(*row) : -1;
  if (group < 0) return;  // a hero of no known group is offered no special skill
  // The order must match GroupIndex: index 1 picks group2, and position 3 there is its fourth
  // skill, with buttons numbered 4.
  const std::array<int, kEntries>* groups[] = {&group1, &group2, &group3};
  for (int position = 0; position < kEntries; ++position) {
    engine::GameObject* entry = engine::Instantiate(skillTemplate, skillParent.Get());
    // Entries made before a failed copy stay listed, so the next call removes them.
    if (!entry) return;
    entry->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    // During the lesson the fourth entry is raised.
    if (position == 3 && hero_lesson::On()) hero_lesson::Raise(entry);
    if (auto* button = entry->GetComponent<ButtonSpecialSkill>()) {
      button->GetObject(panel, this, (*groups[group])[static_cast<std::size_t>(position)], position, isUnlockSkill);
      // Numbered by position, so each entry's buttons can be told apart by name.
      const std::string number = std::to_string(position + 1);
      if (engine::GameObject* buy = button->buyButtonTut.Get()) buy->SetName("ButtonBuy_" + number);
      if (engine::GameObject* use = button->useButtonTut.Get()) use->SetName("ButtonUse_" + number);
    }
    // Listed even without a ButtonSpecialSkill component, or the next rebuild would leave it
    // behind.
    lstSkill.emplace_back(entry);
  }
}

void PanelSpecialSkill::ButtonStarUp() {
  if (PanelHero* panel = _PanelHero.Get()) panel->ButtonOpenPanelStarUp();
}

void PanelSpecialSkill::ButtonActiveSkill() {
  // Only opens the dialog; the payment happens in the screen's own ButtonActiveSkill, which then
  // refreshes the open tab.
  if (PanelHero* panel = _PanelHero.Get()) panel->ButtonOpenPanelActiveSkill();
}

void PanelSpecialSkill::ButtonInfo() {
  if (PanelHero* panel = _PanelHero.Get()) panel->ButtonOpenPanelInfoHero();
}
