/*
 * Casts the numbered special skills through Skill_Lw and checks their healing, damage, timed
 * states and spawned objects against exact numbers. SetUp builds three allies and three dogs with
 * round figures, 1000 health and 100 damage for an ally and 100000 health for a dog, so each share
 * can be read off directly. The first ally is the caster throughout. Timed effects are checked
 * just before and just after the moment they should end, so the run times within a test add up and
 * cannot be changed one at a time.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "battle/skills/ButtonSkillControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/HeroFixture.h"
#include "battle/skills/SkillFrameManager.h"
#include "battle/skills/Skill_Lw_08.h"
#include "battle/skills/Skill_Lw_Control.h"
#include "engine/ui/Image.h"
#include "online/PanelPvP.h"

namespace {

// Three allies (stand-in kinds that hold still) and three standing dogs, strengths as shipped.
class SpecialSkillsTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    OpenScene();
    for (int slot = 0; slot < 3; ++slot) {
      HeroControl* hero = Place(slot + 1, slot, false, {-4.f + static_cast<float>(slot), -1.f, 0.f});
      allies.push_back(hero);
    }
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* object = engine::Instantiate(engine::Resources::Load("EnemyPrefabs/Dog_1"),
                                                       engine::Vector3{-3.f + i * 0.8f, -1.2f, 0.f});
      auto* dog = object->GetComponent<EnemyControl>();
      dog->GetObject(registry, Hud());
      registry->lstEnemy.emplace_back(object);
      dogs.push_back(dog);
    }
    // The units get one frame before their figures are overwritten, so their own start-up cannot
    // replace the values below. Cancelling their pending calls and setting isStop keeps them from
    // acting during the timed checks.
    RunFrames(1);
    for (HeroControl* hero : allies) {
      hero->CancelInvoke();
      hero->isStop = true;
      hero->agile = -1;
      hero->maxHealthHero = 1000;
      hero->healthNow = 1000;
      hero->maxDamgeHero = 100;
      hero->damageNow = 100;
    }
    for (EnemyControl* dog : dogs) {
      dog->isStop = true;
      dog->maxHealth = 100000;
      dog->healthNow = 100000;
      dog->CancelInvoke();
    }
  }
  HeroControl* caster() { return allies[0]; }
  std::vector<HeroControl*> allies;
  std::vector<EnemyControl*> dogs;
};

TEST_F(SpecialSkillsTest, OneHealsTheWeakestOtherAllyAndOnATieTheLaterOne) {
  allies[1]->healthNow = 300;
  allies[2]->healthNow = 300;
  caster()->healthNow = 10;  // the caster is not a candidate
  caster()->Skill_Lw(1);
  EXPECT_EQ(allies[1]->healthNow, 300);
  EXPECT_EQ(allies[2]->healthNow, 650) << "0.35 of the caster's 1000";
  // Ally 1 at 5 is now weaker than ally 2 at 650, so it is the one chosen: 5 + 350 = 355.
  allies[1]->isDie = true;
  allies[1]->healthNow = 5;
  caster()->Skill_Lw(1);
  EXPECT_EQ(allies[1]->healthNow, 355) << "a dying ally is healed too";
}

TEST_F(SpecialSkillsTest, TwoAndThreeRaiseDamageUntilTheirOwnEnd) {
  caster()->Skill_Lw(2);
  EXPECT_EQ(caster()->damageNow, 150);
  caster()->Skill_Lw(3);
  // 150 + 30: the second raise is 0.3 of the base 100. Taken from the raised 150 it would have
  // given 195.
  EXPECT_EQ(caster()->damageNow, 180);
  EXPECT_EQ(allies[1]->damageNow, 130);
  // The first end falls before 6.05 s and the other before 7.05 s. In between, the caster is back
  // at 100 although the second raise still holds on the other allies.
  RunSeconds(6.05f);
  EXPECT_EQ(caster()->damageNow, 100) << "the first end resets every raise";
  EXPECT_EQ(allies[1]->damageNow, 130);
  RunSeconds(1.f);
  EXPECT_EQ(allies[1]->damageNow, 100);
}

TEST_F(SpecialSkillsTest, FourStrikesEveryDogOnceAsASkillHit) {
  caster()->Skill_Lw(4);
  // Three times the caster's damage of 100, the same for each dog wherever it stands.
  for (EnemyControl* dog : dogs) EXPECT_EQ(100000 - dog->healthNow, 300);
  RunFrames(1);
  EXPECT_NE(engine::Engine::Get().Find("skill_lw_4"), nullptr);
  RunSeconds(0.6f);
  EXPECT_EQ(engine::Engine::Get().Find("skill_lw_4"), nullptr);
}

// Skill 11 lasts 5 s and skill 5 lasts 10 s. The recast at 3 s moves the end of 11 from 5 s to 8
// s, and the recast at 8.1 s moves the end of 5 from 10 s to 18.1 s, so an end left over from a
// first cast would show up as a state lost too early.
TEST_F(SpecialSkillsTest, RecastsOfFiveAndElevenRestartOnTheCaster) {
  caster()->Skill_Lw(5);
  caster()->Skill_Lw(11);
  RunSeconds(3.f);
  caster()->Skill_Lw(11);
  RunSeconds(4.9f);  // 7.9 s
  EXPECT_TRUE(allies[2]->isRage) << "until 8 s";
  RunSeconds(0.2f);
  EXPECT_FALSE(allies[2]->isRage);
  EXPECT_TRUE(allies[1]->isBloodSucking);
  caster()->Skill_Lw(5);  // at 8.1 s
  RunSeconds(9.8f);       // 17.9 s
  EXPECT_TRUE(allies[1]->isBloodSucking) << "until 18.1 s";
  RunSeconds(0.3f);
  EXPECT_FALSE(allies[1]->isBloodSucking);
}

TEST_F(SpecialSkillsTest, SixAndFourteenKeepTheDamageOfTheCastAndRestartOnARecast) {
  caster()->Skill_Lw(6);  // 60 a strike
  caster()->damageNow = 1000;
  // Strikes fall at the cast and then once a second, so 1.05 s holds two of them: 2 x 60 = 120.
  RunSeconds(1.05f);
  EXPECT_EQ(100000 - dogs[0]->healthNow, 120);
  caster()->Skill_Lw(6);  // 600 a strike now, starting over
  RunSeconds(4.1f);
  // A full series is five strikes, at 0, 1, 2, 3 and 4 s after the recast. Had the first series
  // gone on as well, its three remaining strikes would have added 180.
  EXPECT_EQ(100000 - dogs[0]->healthNow, 120 + 5 * 600);
  RunSeconds(2.f);
  EXPECT_EQ(100000 - dogs[0]->healthNow, 120 + 5 * 600) << "the first series was dropped";
  // Fourteen strikes only the dogs within 2.5 of the caster, counted at each tick.
  int near = dogs[0]->healthNow;
  // 9 units from the caster at x = -4, so out of reach. The later move to x = -3 brings the dog
  // within 1 unit, in time for the strike at 2 s.
  dogs[2]->GetTransform()->SetPosition({5.f, -1.2f, -1.2f});
  int far = dogs[2]->healthNow;
  caster()->damageNow = 100;
  caster()->Skill_Lw(14);  // 50 a strike
  RunSeconds(1.05f);
  EXPECT_EQ(near - dogs[0]->healthNow, 100);
  EXPECT_EQ(dogs[2]->healthNow, far);
  dogs[2]->GetTransform()->SetPosition({-3.f, -1.2f, -1.2f});
  RunSeconds(1.f);
  EXPECT_EQ(far - dogs[2]->healthNow, 50) << "struck from then on";
}

TEST_F(SpecialSkillsTest, TwelveRevivesTheLastFallenHeroWithItsCardsElseGivesArmour) {
  caster()->Skill_Lw(12);
  for (HeroControl* ally : allies) EXPECT_EQ(ally->armorHero, 300) << "0.3 of 1000";
  RunSeconds(10.05f);
  EXPECT_EQ(allies[2]->armorHero, 0);

  SkillFrameManager* bar = Hud()->_SkillFrame.Get();
  // Puts the card on the right-hand side, which is why it is looked up in lstRightFrame further
  // down.
  bar->isLeft = false;
  bar->SpawnBtn(3, allies[2]->GetGameObject());
  RunFrames(1);
  DataManager::Instance->selectedHero.selected = {1, 2, 3};
  // The order matters: slot 2 falls after slot 1, so slot 2 is the one to be revived.
  for (int slot : {1, 2}) {
    allies[static_cast<std::size_t>(slot)]->GetHit(100000, 1);
  }
  RunSeconds(1.2f);  // both deaths end
  // A fallen hero's entry becomes 0. Without both zeros here the revival below would prove
  // nothing, hence the ASSERT.
  ASSERT_EQ(registry->lstHeroDied, (std::array<int, 3>{1, 0, 0}));
  registry->strHero = "HeroPrefabs/Cat_";
  caster()->Skill_Lw(12);
  EXPECT_EQ(registry->lstHeroDied, (std::array<int, 3>{1, 0, 3})) << "only the last fallen slot";
  // The revived hero is a new object at the end of lstHero, so allies[2] must not be used for it.
  // Its idInList is still its old slot, 2.
  auto* revived = registry->lstHero.back()->GetComponent<HeroControl>();
  EXPECT_EQ(revived->idHero, 3);
  EXPECT_EQ(revived->idInList, 2);
  auto* card = bar->lstRightFrame[0]->GetComponent<ButtonSkillControl>();
  EXPECT_EQ(card->hero.Get(), revived->GetGameObject());
  EXPECT_EQ(card->skillImage->GetMaterial(), nullptr) << "in colour again";
  RunFrames(1);
  EXPECT_EQ(revived->healthNow, revived->maxHealthHero);
}

TEST_F(SpecialSkillsTest, ThirteenHealsATenthFiveTimesAndFifteenAShare) {
  allies[1]->maxHealthHero = 1234;
  allies[1]->healthNow = 0;
  caster()->Skill_Lw(13);
  RunSeconds(4.05f);
  // The tenth is cut to a whole number at each tick: 1234 / 10 gives 123, and five ticks give 615,
  // not 617. The ticks run from 0 to 4 s, so none is left to disturb the next check.
  EXPECT_EQ(allies[1]->healthNow, 5 * 123);
  allies[2]->healthNow = 100;
  caster()->Skill_Lw(15);
  EXPECT_EQ(allies[2]->healthNow, 300) << "0.2 of its own 1000";
}

TEST_F(SpecialSkillsTest, LifeStealOnlyFromALivingDog) {
  caster()->isBloodSucking = true;
  caster()->healthNow = 500;
  caster()->BloodSucking(dogs[0]->GetGameObject());
  EXPECT_EQ(caster()->healthNow, 525) << "0.25 of 100";
  // Neither a dying dog nor an ally gives health back; the single check below covers both calls.
  dogs[0]->isDie = true;
  caster()->BloodSucking(dogs[0]->GetGameObject());
  caster()->BloodSucking(allies[1]->GetGameObject());
  EXPECT_EQ(caster()->healthNow, 525);
}

TEST_F(SpecialSkillsTest, SpecialObjectsHitDogsOnEntryAndTheBallTakesAShareOfTheMaximum) {
  DataManager::Instance->heroInfoSave.heroInfo[0].idSkill_Lw = 7;
  dogs[0]->maxHealth = 1000;
  engine::GameObject* ball =
      engine::Instantiate(engine::Resources::Load("SkillLw/skill_lw_7"), engine::Vector3{-6.f, -1.f, -5.f});
  // The 999 would show up as the loss if the ball dealt its given damage. The dog loses 8 percent
  // of its maximum health instead.
  ball->GetComponent<Skill_Lw_Control>()->GetObject(999, caster());
  int before = dogs[0]->healthNow;
  RunSeconds(1.f);
  EXPECT_EQ(before - dogs[0]->healthNow, 80) << "8 of its maximum of 1000";
  // Once the caster is gone the ball's share is not dealt; a plain hit still is.
  engine::Destroy(caster()->GetGameObject());
  engine::GameObject* second =
      engine::Instantiate(engine::Resources::Load("SkillLw/skill_lw_7"), engine::Vector3{-6.f, -1.f, -5.f});
  second->GetComponent<Skill_Lw_Control>()->GetObject(999, allies[0]);
  // The burst starts beside the dog at x = -1.4 and deals the 40 it was given, which separates a
  // plain hit from the ball's share.
  engine::GameObject* burst =
      engine::Instantiate(engine::Resources::Load("SkillLw/skill_lw_9"), engine::Vector3{-0.9f, -1.f, -5.f});
  burst->GetComponent<Skill_Lw_Control>()->GetObject(40, allies[0]);
  before = dogs[2]->healthNow;
  int first = dogs[0]->healthNow;
  RunSeconds(1.5f);
  EXPECT_EQ(dogs[0]->healthNow, first);
  EXPECT_EQ(before - dogs[2]->healthNow, 40);
}

TEST_F(SpecialSkillsTest, TheWhirlwindSweepsAroundTheCamera) {
  // Stops the camera from moving, so c stays valid as the centre for the whole run.
  registry->_Cam->DisableProCamera();
  float c = registry->_Cam->GetTransform()->Position().x;
  engine::GameObject* wind =
      engine::Instantiate(engine::Resources::Load("SkillLw/skill_lw_8"), engine::Vector3{c - 6.f, -1.5f, -5.f});
  float most = -1e9f;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    RunFrames(1);
    // Keeps the furthest point reached in 3 s. Ending to the left of it proves that the wind has
    // turned back.
    most = std::max(most, wind->GetTransform()->Position().x);
  }
  EXPECT_NEAR(most, c + 5.f, 0.2f) << "runs right first and turns at c + 5";
  EXPECT_LT(wind->GetTransform()->Position().x, most);
}

}  // namespace
