/*
 * Runs one card of the skill bar from its set-up until it is spent. The bar starts its slide, then
 * fills it in through GetObject1 or GetObject2, which also list it on its hero; Start gives an
 * ordinary card its first level and merges add more. A tap takes the card out of the bar first and
 * only then casts through the hero, so a card whose hero is gone is used up without effect. At
 * tutorial stage 0 a tap can also move the lesson on.
 */
#include "battle/skills/ButtonSkillControl.h"

#include <string>

#include "battle/BattleHandOver.h"
#include "battle/CameraControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/skills/SkillFrameManager.h"
#include "battle/modes/TutManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"

namespace {

// The hub's grey material is this same engine material.
const engine::Material* Grey() { return &engine::Material::Gray(); }

void SetGrey(engine::Image* image, bool grey) {
  if (image) image->SetMaterial(grey ? Grey() : nullptr);
}

}  // namespace

void ButtonSkillControl::Start() {
  // Special cards keep level 0 here, so none of their pips light up.
  if (Index == kOrdinary && levelSkill == 0) {
    levelSkill = 1;
    SetLevelImage();
  }
}

void ButtonSkillControl::SetBorder(int heroRow) {
  const auto& store = DataManager::Instance.Value();
  auto* bar = _SkillFrame.Get();
  auto* border = borderSkill.Get();
  if (!store || !bar || !border || heroRow < 1 || heroRow > static_cast<int>(store->heroDataGet.lstHeroGet.size()))
    return;
  // Rows and groups count from 1, the vectors from 0: row 2 is entry 1, and if its group is 3 the
  // card takes border sprite 2. A value out of range leaves the border as it is.
  int group = store->heroDataGet.lstHeroGet[static_cast<std::size_t>(heroRow - 1)].typeHero1;
  if (group >= 1 && group <= static_cast<int>(bar->borderSprite.size())) {
    border->SetSprite(bar->borderSprite[static_cast<std::size_t>(group - 1)]);
  }
}

void ButtonSkillControl::GetObject1(SkillFrameManager* skillFrame, int _idSkill, engine::GameObject* _hero) {
  idSkill = _idSkill;
  _SkillFrame = skillFrame;
  hero = _hero;
  const auto& store = DataManager::Instance.Value();
  if (store && _idSkill >= 1 && _idSkill <= static_cast<int>(store->skillHeroDataGet.lstSkillGet.size())) {
    std::string icon = store->skillHeroDataGet.lstSkillGet[static_cast<std::size_t>(_idSkill - 1)].strSkillImage;
    if (auto* image = skillImage.Get()) {
      // Cuts off a file extension: "a.png" gives "a". A name without a dot stays whole, because
      // find then returns npos.
      image->SetSprite(icon.substr(0, icon.find('.')));
      image->SetNativeSize();
    }
  }
  if (store && skillNameText)
    store->ShowUITextType1(skillNameText.Get(), "Skill/skill_name_" + std::to_string(_idSkill));
  SetBorder(_idSkill);
  if (_hero) {
    if (auto* unit = _hero->GetComponent<HeroControl>()) unit->lstSkill.emplace_back(GetGameObject());
  }
}

void ButtonSkillControl::GetObject2(SkillFrameManager* skillFrame, int _idSkill, engine::GameObject* _hero) {
  idSkill = _idSkill;
  _SkillFrame = skillFrame;
  hero = _hero;
  const auto& store = DataManager::Instance.Value();
  if (store && _idSkill >= 1 && _idSkill <= static_cast<int>(store->skillHeroData_Lw_Get.lstSkill_Lw_Get.size())) {
    if (auto* image = skillImage.Get()) {
      image->SetSprite(
          store->skillHeroData_Lw_Get.lstSkill_Lw_Get[static_cast<std::size_t>(_idSkill - 1)].strSkillImage);
      image->SetNativeSize();
    }
  }
  if (store && skillNameText) {
    store->ShowUITextType1(skillNameText.Get(), "SpecialSkill/special_skill_name_" + std::to_string(_idSkill));
  }
  // The border of the hero row whose index is the special skill's id: a fixed border per skill.
  SetBorder(_idSkill);
  if (_hero) {
    if (auto* unit = _hero->GetComponent<HeroControl>()) unit->lstSkill.emplace_back(GetGameObject());
  }
}

HeroControl* ButtonSkillControl::LivingHero() const {
  engine::GameObject* object = hero.Get();
  auto* unit = object ? object->GetComponent<HeroControl>() : nullptr;
  return unit && !unit->isDie ? unit : nullptr;
}

void ButtonSkillControl::ButtonClick() {
  auto* bar = _SkillFrame.Get();
  // A card merged away or spent earlier this frame has left its row: nothing is cast twice.
  if (!bar || !bar->Remove(GetGameObject())) return;
  bar->RefreshFrame();
  // Members are still read below, so this relies on Destroy leaving the object usable until the
  // call returns.
  engine::Destroy(GetGameObject());
  HeroControl* unit = LivingHero();
  if (!unit) return;
  UIGameManager* hud = bar->_UIGame.Get();
  const auto& store = DataManager::Instance.Value();
  // Turns a hero row counted from 1 into a group counted from 0: group 3 gives 2, and an unknown
  // row falls back to 0.
  auto group = [&store](int row) {
    if (!store || row < 1 || row > static_cast<int>(store->heroDataGet.lstHeroGet.size())) return 0;
    return store->heroDataGet.lstHeroGet[static_cast<std::size_t>(row - 1)].typeHero1 - 1;
  };
  if (Index == kSpecial) {
    unit->Skill_Lw(idSkill);
    if (hud && hud->_Cam) hud->_Cam->ShakeCameraOfSpecialSkill();
    unit->MakeTextSkill(group(idSkill),
                        engine::Localization::Get("SpecialSkill/special_skill_name_" + std::to_string(idSkill)));
    engine::AudioManager::PlaySound("Button", "skill_3");
    if (BattleHandOver::TutorialStage() == 0) {
      // Dealing the special card set step 14; casting it moves on to 15. At another step the count
      // stays, but ShowTut still runs.
      if (const auto& tutorial = TutManager::Instance.Value(); tutorial && tutorial->countTut == 14)
        tutorial->countTut = 15;
      if (hud) hud->ShowTut();
    }
    return;
  }
  int level = levelSkill > 0 ? levelSkill : 1;  // tapped before its start: level 1, as the start would set
  unit->levelSkillHero = level;
  unit->AddSkill(level, GetGameObject());
  unit->MakeTextSkill(group(unit->idHero), engine::Localization::Get("Skill/skill_name_" + std::to_string(idSkill)));
  // The sound follows the level and stops at skill_3, the one special skills also use.
  engine::AudioManager::PlaySound("Button", "skill_" + std::to_string(std::min(level, kMaxLevel)));
  if (BattleHandOver::TutorialStage() == 0 && BattleHandOver::TutorialStep() == 10 && hud) hud->ShowTut();
}

// Adds to the level rather than setting it: a level 1 card given 2 ends at 3. Nothing is capped
// here, so the caller has to keep the sum within kMaxLevel.
void ButtonSkillControl::SetLevel(int levelAdd) {
  levelSkill += levelAdd;
  SetLevelImage();
}

void ButtonSkillControl::SetLevelImage() {
  // Pips are only switched on, never off: level 2 lights entries 0 and 1, and a level above 3
  // stops at the third.
  for (int i = 0; i < kMaxLevel && i < levelSkill; ++i) {
    if (auto* pip = levelImage[static_cast<std::size_t>(i)].Get()) pip->GetGameObject()->SetActive(true);
  }
}

void ButtonSkillControl::AddGrayColor() {
  SetGrey(skillImage.Get(), true);
  for (auto& pip : levelImage) SetGrey(pip.Get(), true);
  SetGrey(borderSkill.Get(), true);
}

void ButtonSkillControl::RemoveGrayColor() {
  SetGrey(skillImage.Get(), false);
  for (auto& pip : levelImage) SetGrey(pip.Get(), false);
  SetGrey(borderSkill.Get(), false);
}

void ButtonSkillControl::Slide(float x, float seconds, bool thenMerge) {
  if (slide.IsActive()) slide.Kill();
  slide = engine::Tween::MoveX(GetTransform(), x, seconds);
  // Refresh slides pass false because RefreshFrame schedules a merge pass itself; a newly dealt
  // ordinary card asks for one here.
  if (thenMerge) {
    // The bar is read when the slide ends: a new card gets it only after its slide has begun.
    engine::Ref<ButtonSkillControl> self(this);
    // The reference reads as null once the card is destroyed, which a merge or a tap can cause
    // before the slide ends.
    slide.OnComplete([self] {
      auto* card = self.Get();
      if (auto* frame = card ? card->_SkillFrame.Get() : nullptr) frame->OnMoveComplete();
    });
  }
}
