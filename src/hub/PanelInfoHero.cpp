/*
 * Fills the popup for one hero from the hero table, the stat recipe and the localized texts. SetUI
 * can be called again for another hero and overwrites the widgets in place, but it does not
 * activate the popup; Close only deactivates it.
 */
#include "hub/PanelInfoHero.h"

#include <string>

#include "data/DataManager.h"
#include "data/HeroRecipe.h"
#include "engine/anim/SkeletonDataLibrary.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/HeroValues.h"

void PanelInfoHero::SetUI(int idHero) {
  DataManager* store = DataManager::Instance.Value().get();
  const Hero_Get* row = hero_values::Row(idHero);
  // Returns before any widget is touched, so an unknown hero leaves the previous one on display.
  if (!store || !row) return;
  // The base stats, the same whatever the player has made of this hero.
  const int noGems[3] = {0, 0, 0};
  // Zeroed first: without a recipe the bars are drawn empty.
  HeroRecipe::Stats stats{};
  if (const HeroRecipe* recipe = HeroRecipe::Instance.Value().get())
    stats = recipe->GetHeroProperty(idHero, 1, 1, noGems);
  for (std::size_t i = 0; i < statsBarImage.size(); ++i) {
    if (engine::Image* bar = statsBarImage[i].Get()) {
      // Each stat is a share of the fixed maximum at the same index, so both arrays must keep one
      // order. A health of 650 against 1300 fills half the bar.
      bar->SetFillAmount(static_cast<float>(stats[i]) / static_cast<float>(valueStatsMaxLevel[i]));
    }
  }
  if (engine::Image* type = typeImage.Get()) {
    type->SetSprite(row->typeImage);
    type->SetNativeSize();
  }
  const std::string id = std::to_string(idHero);
  store->ShowUITextType1(nameHero.Get(), "Hero/hero_name_" + id);
  if (engine::SkeletonGraphic* portrait = animFragmentHero.Get()) {
    portrait->SetSkeletonData(engine::SkeletonDataLibrary::Load(hero_values::SkeletonPath(idHero)));
    portrait->Initialize();
  }
  const int index = hero_values::ClassIndex(*row);
  for (engine::Image* image : {typeHeroImage1.Get(), effectTypeHero.Get()}) {
    // Both images are switched either way, so a badge hidden for a hero without a known class
    // returns for the next hero that has one.
    if (image) image->GetGameObject()->SetActive(index >= 0);
  }
  if (index >= 0) {
    if (typeHeroImage1) typeHeroImage1->SetSprite(typeHeroSprite[static_cast<std::size_t>(index)]);
    if (effectTypeHero) effectTypeHero->SetSprite(effectTypeHeroSprite[static_cast<std::size_t>(index)]);
  }
  store->ShowUITextType1(originHero.Get(), "Hero Story/hero_story_" + id);
  const std::size_t skill = static_cast<std::size_t>(idHero - 1);
  // Skill rows are zero-based: hero 1 uses row 0. An id of 0 would wrap to a huge index and fail
  // this test.
  if (skill < store->skillHeroDataGet.lstSkillGet.size() && skillImage) {
    skillImage->SetSprite(store->skillHeroDataGet.lstSkillGet[skill].strSkillImage);
  }
  store->ShowUITextType1(skillNameText.Get(), "Skill/skill_name_" + id);
  store->ShowUITextType1(skillDesText.Get(), "Skill/skill_des_" + id);
}

void PanelInfoHero::Close() { GetGameObject()->SetActive(false); }
