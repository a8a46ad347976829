/*
 * Draws one hero card from two sources, the hero table row for the pictures and the saved hero for
 * the unlock state, and passes a tap on to the hero screen. GetObject must come first, since the
 * tap needs the panel it stores.
 */
#include "hub/ButtonHeroInHero.h"

#include <string>

#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "hub/HeroValues.h"
#include "hub/PanelHero.h"

void ButtonHeroInHero::GetObject(int idHero_, PanelHero* panelHero) {
  idHero = idHero_;
  _PanelHero = panelHero;
  ShowUI();
}

void ButtonHeroInHero::ShowUI() {
  const Hero_Get* row = hero_values::Row(idHero);
  const HeroInfo* hero = hero_values::Saved(idHero);
  if (row) {
    if (headHeroImage) headHeroImage->SetSprite(row->avatar);
    if (fragmentImage) fragmentImage->SetSprite(row->fragment);
  }
  // A hero with no saved entry counts as locked.
  const bool unlocked = hero && hero->isUnlock;
  if (fragmentObject) fragmentObject->SetActive(!unlocked);
  if (unlocked) {
    if (borderHeroImage && row) borderHeroImage->SetSprite(row->border);
    // Takes off the gray that an earlier ShowUI put on while the hero was locked.
    if (headHeroImage) headHeroImage->SetMaterial(nullptr);
    return;
  }
  if (borderHeroImage && _PanelHero) borderHeroImage->SetSprite(_PanelHero->borderNotUnlock);
  if (numberFragmentText && hero) {
    numberFragmentText->SetText(std::to_string(hero->numberFragment) + "/" + std::to_string(hero->maxFragment));
  }
  if (headHeroImage) headHeroImage->SetMaterial(&engine::Material::Gray());
}

void ButtonHeroInHero::ButtonClick() {
  PanelHero* panel = _PanelHero.Get();
  if (!panel) return;
  panel->idHeroNow = idHero;
  panel->ShowInfoAll_1(panel->idHeroNow);
  // The old mark goes off before the new one goes on, so tapping the chosen card again leaves it
  // marked.
  if (engine::GameObject* previous = panel->chooseHeroObject.Get()) previous->SetActive(false);
  if (engine::GameObject* mark = chooseObject.Get()) mark->SetActive(true);
  panel->chooseHeroObject = chooseObject;
}
