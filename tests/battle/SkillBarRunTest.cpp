// A campaign battle through the real scene, its cards tapped as a player would.
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/skills/ButtonSkillControl.h"
#include "battle/CameraControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/skills/SkillControl.h"
#include "battle/skills/SkillFrameManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/camera/CameraShake.h"

namespace {

class SkillBarRunTest : public BattleTest {
 protected:
  // Includes cards whose hero is gone, so callers check LivingHero themselves. Entries without an
  // object or a card are skipped.
  static std::vector<ButtonSkillControl*> Cards(SkillFrameManager* bar) {
    std::vector<ButtonSkillControl*> cards;
    for (const auto* row : {&bar->lstLeftFrame, &bar->lstRightFrame}) {
      for (const auto& entry : *row) {
        if (auto* card = entry ? entry->GetComponent<ButtonSkillControl>() : nullptr) cards.push_back(card);
      }
    }
    return cards;
  }
};

// One long battle in three steps that depend on each other: the cast in step 1 must be seen before
// step 2 starts tapping, and step 2 must leave dogs and heroes to fight on in step 3.
TEST_F(SkillBarRunTest, ALevelThreeCastThenTheSpecialSkillThenTheEnd) {
  DataManager* store = PrepareStore(3, {1, 5, 16});
  // Gives hero 1 its special skill before the scene loads. Without one equipped, a full gauge
  // yields no special card and step 2 would time out.
  store->SetSkillLwHero(1, 4);
  ObjectGameManager* registry = LoadBattle(false);
  RunFrames(1);
  SkillFrameManager* bar = Hud()->_SkillFrame.Get();
  ASSERT_NE(bar, nullptr);
  auto* shake = registry->_Cam->GetComponent<engine::CameraShake>();

  // Step 1: spend the first level-3 card that stands in the bar.
  HeroControl* caster = nullptr;
  // Worked out again whenever an object of the caster is found, so the comparison uses the
  // caster's damage as it is at that moment.
  int expected = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (ButtonSkillControl* card : Cards(bar)) {
          HeroControl* hero = card->LivingHero();
          // The hero must have no cast pending, so that the next skill object it makes belongs to
          // this card.
          if (card->Index == ButtonSkillControl::kOrdinary && card->levelSkill == 3 && hero && !hero->isSkill) {
            caster = hero;
            card->ButtonClick();
            return true;
          }
        }
        return false;
      },
      120.f));
  engine::AudioManager::ClearJournal();
  bool cast = RunUntil(
      [&] {
        for (const auto& object : engine::Engine::Get().Objects()) {
          auto* skill = object->IsDestroyed() ? nullptr : object->GetComponent<SkillControl>();
          // Matched by owner first, since the other heroes may have skill objects in the scene
          // too.
          if (skill && skill->hero.Get() == caster->GetGameObject()) {
            expected = caster->ReturnDamage(3);
            return skill->damageSkill == expected;
          }
        }
        return false;
      },
      20.f);
  EXPECT_TRUE(cast) << "hero " << caster->idHero << "'s level-3 object deals ReturnDamage(3) = " << expected;

  // Step 2: feed hero 1 every card of its own until its special card comes, then tap that.
  HeroControl* hero1 = nullptr;
  for (auto& entry : registry->lstHero) {
    if (entry && entry->GetComponent<HeroControl>()->idHero == 1) hero1 = entry->GetComponent<HeroControl>();
  }
  ASSERT_NE(hero1, nullptr);
  ButtonSkillControl* special = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (ButtonSkillControl* card : Cards(bar)) {
          if (card->Index == ButtonSkillControl::kSpecial) {
            special = card;
            return true;
          }
          // Each tap leads to a cast that fills hero 1's gauge. The others' cards are left alone.
          if (card->idSkill == 1 && card->LivingHero() == hero1) card->ButtonClick();
        }
        return false;
      },
      200.f));
  EXPECT_EQ(special->idSkill, 4);
  // Health is recorded right before the tap and compared right after it with no frame between, so
  // no other hit can blur the difference.
  std::vector<std::pair<EnemyControl*, int>> before;
  for (auto& entry : registry->lstEnemy) {
    if (auto* dog = entry ? entry->GetComponent<EnemyControl>() : nullptr; dog && !dog->isDie)
      before.push_back({dog, dog->healthNow});
  }
  // The strike deals three times the hero's current damage, cut to an integer. A dog with less
  // health than that loses just what it had left: with 50 health and a strike of 90 the difference
  // is 50.
  int strike = static_cast<int>(3.f * static_cast<float>(hero1->damageNow));
  special->ButtonClick();
  EXPECT_TRUE(shake->IsShaking());
  for (auto [dog, health] : before) {
    // A critical roll cannot double a special strike: crit 0.
    EXPECT_EQ(health - dog->healthNow, std::min(health, strike)) << "dog " << dog->idDog;
  }

  // Step 3: the battle runs on to its end.
  EXPECT_TRUE(RunUntil([&] { return registry->isWin || registry->isLose; }, 400.f));
}

}  // namespace
