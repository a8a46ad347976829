/*
 * Grants a hero and presents it in one step: GetObject takes the hero's number, and ShowUI grants
 * it, then fills in figure, class art, skill and names. The art is optional; a missing image,
 * label or list entry is skipped without undoing the grant. Closing destroys the popup and, at
 * tutorial stage 1, moves the tutorial on.
 */
#include "economy/PanelRewardDial100.h"

#include <string>

#include "battle/modes/TutManager.h"
#include "data/DataManager.h"
#include "economy/HeroGrant.h"
#include "engine/anim/SkeletonDataLibrary.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (engine::Image* i = image.Get()) i->SetSprite(sprite);
}

// Without the state store the label still gets its text, straight from the localization.
void SetKey(const engine::Ref<engine::Text>& label, const std::string& key) {
  engine::Text* text = label.Get();
  if (!text) return;
  if (DataManager* store = DataManager::Instance.Value().get()) {
    store->ShowUITextType1(text, key);
  } else {
    text->SetText(engine::Localization::Get(key));
  }
}

}  // namespace

// Call it once for each hero won, since every call with a valid number runs the grant again. The
// OK button joins the tutorial's canvas at any stage.
void PanelRewardDial100::GetObject(int idHero_) {
  idHero = idHero_;
  ShowUI();
  if (TutManager* tut = TutManager::Instance.Value().get(); tut && buttonOkTut) tut->AddCanvas(buttonOkTut.Get());
}

void PanelRewardDial100::ShowUI() {
  // Guards the grant as well as the idHero - 1 index and the resource names built below.
  if (idHero < 1 || idHero > DataManager::kHeroes) {
    engine::Log::Error("economy: the hero popup was given hero " + std::to_string(idHero) +
                       ", none of 1 to 30; nothing granted or shown");
    return;
  }
  // Comes before the store is read, so the popup shows the records as they stand after the grant.
  GrantHero(idHero);
  const std::string id = std::to_string(idHero);
  if (engine::SkeletonGraphic* anim = animHero.Get()) {
    // Hero 10 loads "HeroUI/hero_10_lh/hero_10_lh_SkeletonData".
    anim->SetSkeletonData(
        engine::SkeletonDataLibrary::Load("HeroUI/hero_" + id + "_lh/hero_" + id + "_lh_SkeletonData"));
    anim->Initialize();
  }
  // The store's lists count from 0 while resource names and text keys use the hero's own number:
  // hero 10 is entry 9.
  const auto i = static_cast<std::size_t>(idHero - 1);
  if (DataManager* store = DataManager::Instance.Value().get()) {
    const auto& heroes = store->heroDataGet.lstHeroGet;
    if (i < heroes.size()) {
      const int kind = heroes[i].typeHero2;
      // Classes 1 to 3 map to sprite entries 0 to 2; another value would read outside the arrays.
      if (kind >= 1 && kind <= kClasses) {
        const auto k = static_cast<std::size_t>(kind - 1);
        SetSprite(typeImage, typeHeroSprite[k]);
        SetSprite(effectImage, typeEffectSprite[k]);
        SetSprite(bgImage, typeBgSprite[k]);
        SetSprite(effectGiftImage, typeEffectSprite[k]);
      } else {
        engine::Log::Error("economy: hero " + id + " has class " + std::to_string(kind) +
                           ", none of 1 to 3; its class art is left as it is");
      }
    }
    const auto& skills = store->skillHeroDataGet.lstSkillGet;
    if (i < skills.size()) SetSprite(skillImage, skills[i].strSkillImage);
  }
  SetKey(nameHeroText, "Hero/hero_name_" + id);
  SetKey(nameSkillText, "Skill/skill_name_" + id);
  SetKey(desSkillText, "Skill/skill_des_" + id);
  // A popup kept hidden through the dial's figure stays silent; the dial plays it when it shows.
  if (GetGameObject()->ActiveInHierarchy()) engine::AudioManager::PlaySound("Button", "receive_reward");
}

void PanelRewardDial100::ButtonClose() {
  TutManager* tut = TutManager::Instance.Value().get();
  if (tut && tut->TutIndex == 1) {
    // Set before ShowTut2 is called. At other stages the popup just closes.
    tut->countTut = 1;
    tut->ShowTut2();
  }
  engine::Destroy(GetGameObject());
}
