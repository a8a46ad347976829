// The hero screen's dialogs (star-up, special-skill slot unlock, hero story) and the level-up
// effect. The dialogs are modal, and each confirm tests the hero again before anything is spent.
#include <string>

#include "data/DataManager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/HeroLesson.h"
#include "hub/HeroValues.h"
#include "hub/PanelHero.h"
#include "hub/PanelStats.h"

namespace {

DataManager* Store() { return DataManager::Instance.Value().get(); }

constexpr const char* kNotUnlockKey = "Notification/notifi_not_unlock_hero";
constexpr const char* kNotEnoughGoldKey = "Notification/notifi_not_enough_gold";
constexpr const char* kNotEnoughFragmentKey = "Notification/notifi_not_enough_fragment";

void Upgraded() { engine::AudioManager::PlaySound("Button", "upgrade"); }

}  // namespace

// ---- Star-up -----------------------------------------------------------------------------------

void PanelHero::ButtonOpenPanelStarUp() {
  // Tests the screen's own flag, while the confirm button reads the saved hero again through
  // hero_values.
  if (!isUnlockHero) {
    Toast(kNotUnlockKey);
    return;
  }
  SetShown(panelStarUp, true);
  ShowUIStarUp();
  if (hero_lesson::On()) {
    // Lower comes first so that the lesson's previous target does not stay raised beside the new
    // one.
    hero_lesson::Lower();
    hero_lesson::RaiseAndPoint(buttonStarUpTut.Get());
  }
}

// Shows the price of the next star, not the fragments held: a hero with 1 star shows 1 * 5 + 5 =
// 10. No text is handed to ShowFragmentHero because the number is written here.
void PanelHero::ShowUIStarUp() {
  ShowFragmentHero(fragmentActiveSkillImage.Get(), nullptr);
  const HeroInfo* hero = hero_values::Saved(idHeroNow);
  if (engine::Text* count = numberFragmentText.Get(); count && hero) {
    count->SetText(std::to_string(StarUpFragments(hero_values::HeldStar(*hero, idHeroNow))));
  }
}

// Each way out closes the dialog, whether the star was bought or refused. Gold is tested before
// fragments, so a player short of both sees only the gold toast. Nothing is written until all
// tests have passed.
void PanelHero::ButtonUpgradeStar() {
  DataManager* store = Store();
  const HeroInfo* hero = hero_values::Saved(idHeroNow);
  if (!store || !hero) {
    ButtonCloseStarUp();
    return;
  }
  const int star = hero_values::HeldStar(*hero, idHeroNow);
  if (!hero->isUnlock || star >= hero_values::kMaxStar) {
    engine::Log::Debug("hero screen: star-up confirmed for hero " + std::to_string(idHeroNow) +
                       (hero->isUnlock ? " at 3 stars" : ", which is locked") + "; nothing spent");
    ButtonCloseStarUp();
    return;
  }
  // Taken from the star held before StarUp and kept for SubFragment. Going from 1 star to 2 costs
  // 10; working it out after StarUp would charge the 15 of the following step.
  const int fragments = StarUpFragments(star);
  if (store->GetGold() < kStarUpGold) {
    Toast(kNotEnoughGoldKey);
    ButtonCloseStarUp();
    return;
  }
  if (hero->numberFragment < fragments) {
    Toast(kNotEnoughFragmentKey);
    ButtonCloseStarUp();
    return;
  }
  engine::PlayerPrefs::Batch batch;  // the star, its gold and its fragments together
  store->StarUp(idHeroNow);
  store->SubGold(kStarUpGold);
  store->SubFragment(idHeroNow, fragments);
  Upgraded();
  // Looked up again after the writes, so the detail view's stars come from the saved result rather
  // than from a guess of star + 1.
  if (const HeroInfo* after = hero_values::Saved(idHeroNow)) {
    SetStars(starImage2, hero_values::HeldStar(*after, idHeroNow));
  }
  ButtonCloseStarUp();
  RefreshOpenTab();
  // The tag test also guards the unchecked use of TempResourceObject below. With another tab open
  // the lesson's highlight stays as it is.
  if (hero_lesson::On() && OpenTabIs(kStatsTag)) {
    hero_lesson::Lower();
    if (auto* stats = TempResourceObject->GetComponent<PanelStats>())
      hero_lesson::RaiseAndPoint(stats->buttonEvoution.Get());
  }
}

void PanelHero::ButtonCloseStarUp() { SetShown(panelStarUp, false); }

// ---- Special-skill slot unlock -----------------------------------------------------------------

void PanelHero::ButtonOpenPanelActiveSkill() {
  if (!isUnlockHero) {
    Toast(kNotUnlockKey);
    return;
  }
  SetShown(panelActiveSkill, true);
  if (hero_lesson::On()) {
    hero_lesson::Lower();
    hero_lesson::RaiseAndPoint(buttonEvoutionTut.Get());
  }
}

// Pays for the special-skill slot of the shown hero. A locked hero or a slot already open ends it
// before the gold is looked at, so an open slot is not paid for twice.
void PanelHero::ButtonActiveSkill() {
  DataManager* store = Store();
  const HeroInfo* hero = hero_values::Saved(idHeroNow);
  if (!store || !hero) {
    ButtonCloseActiveSkill();
    return;
  }
  if (!hero->isUnlock || hero->isUnlockSkill) {
    engine::Log::Debug("hero screen: slot unlock confirmed for hero " + std::to_string(idHeroNow) +
                       (hero->isUnlock ? ", whose slot is open" : ", which is locked") + "; nothing spent");
    ButtonCloseActiveSkill();
    return;
  }
  // Exactly 5000 gold is enough; 4999 is refused.
  if (store->GetGold() < kSlotUnlockGold) {
    Toast(kNotEnoughGoldKey);  // the dialog stays open
    return;
  }
  engine::PlayerPrefs::Batch batch;  // the gold and the open slot together
  store->SubGold(kSlotUnlockGold);
  store->SetUnlockSpecialSkill(idHeroNow);
  Upgraded();
  ButtonCloseActiveSkill();
  // The loaded tab was filled before the purchase, so it has to run ShowUI again to show the open
  // slot.
  RefreshOpenTab();
  if (hero_lesson::On() && OpenTabIs(kStatsTag)) {
    hero_lesson::Lower();
    hero_lesson::RaiseAndPoint(buttonSpecialSkillTut.Get());
  }
}

void PanelHero::ButtonCloseActiveSkill() { SetShown(panelActiveSkill, false); }

// ---- Hero story --------------------------------------------------------------------------------

void PanelHero::ButtonOpenPanelInfoHero() {
  SetShown(panelInfoHero, true);
  ShowUIInfoPanelInfoHero();
}

void PanelHero::ShowUIInfoPanelInfoHero() {
  // When the hero has no data row, the portrait set earlier stays in place.
  if (const Hero_Get* row = hero_values::Row(idHeroNow); row && headInfoHeroImage) {
    headInfoHeroImage->SetSprite(row->avatar);
  }
  if (DataManager* store = Store()) {
    // The id completes both text keys: hero 7 reads "Hero/hero_name_7" and "Hero
    // Story/hero_story_7".
    const std::string id = std::to_string(idHeroNow);
    store->ShowUITextType1(nameInfoHeroText.Get(), "Hero/hero_name_" + id);
    store->ShowUITextType1(desInfoHeroText.Get(), "Hero Story/hero_story_" + id);
  }
}

void PanelHero::ButtonCloseInfoHero() { SetShown(panelInfoHero, false); }

// ---- Level-up effect ---------------------------------------------------------------------------

void PanelHero::EffectLevelUp() {
  engine::SkeletonGraphic* effect = animEffectLevelUp.Get();
  if (!effect) return;
  effect->GetGameObject()->SetActive(true);
  effect->SetStartingAnimation("animation", false);
  effect->Initialize();
  // A second level-up inside the 0.6 s shows the effect for its own full time.
  CancelInvoke("DelayHideEffectLevelUp");
  // With a second level-up at 0.5 s, the first timer would hide the effect at 0.6 s, after only
  // 0.1 s; cancelled and started anew, it ends at 1.1 s. Both calls must name the same method, or
  // the old timer would keep running.
  Invoke("DelayHideEffectLevelUp", kLevelUpEffectSeconds);
}

void PanelHero::DelayHideEffectLevelUp() {
  // The reference is resolved again here because the effect may have gone during the delay.
  if (engine::SkeletonGraphic* effect = animEffectLevelUp.Get()) effect->GetGameObject()->SetActive(false);
}
