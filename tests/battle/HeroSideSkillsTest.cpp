// The skills that act on whole sides: heal, damage and armour buffs of the own side, the stun of
// every foe, and hero 27's area strike.
#include <string>

#include "battle/heroes/Hero_11.h"
#include "battle/heroes/Hero_12.h"
#include "battle/heroes/Hero_14.h"
#include "battle/heroes/Hero_27.h"
#include "battle/heroes/Hero_8.h"
#include "battle/KindFixture.h"
#include "engine/core/Log.h"

namespace {

class HeroSideSkillsTest : public KindTest {
 protected:
  // The caster in slot 0 and two allies behind it, all of the player's side.
  template <class Kind>
  Kind* Team(int id) {
    Kind* caster = Hero<Kind>(id, false, {-3.f, -1.f, 0.f}, 0);
    allyA = Hero(1, false, {-4.f, -1.4f, 0.f}, 1);
    allyB = Hero(2, false, {-5.f, -1.8f, 0.f}, 2);
    return caster;
  }
  HeroControl* allyA = nullptr;
  HeroControl* allyB = nullptr;
};

TEST_F(HeroSideSkillsTest, Hero11HealsItsWholeSideItselfIncludedUpToEachMaximum) {
  Open(false);
  auto* healer = Team<Hero_11>(11);
  ASSERT_EQ(healer->healingValue, 100);
  healer->healthNow = healer->maxHealthHero - 30;
  allyA->healthNow = allyA->maxHealthHero - 150;
  // allyB stays at full health.
  HeroControl* foe = Hero(3, true, {4.f, -1.f, 0.f});
  foe->healthNow = foe->maxHealthHero - 150;
  Cast(healer, 1);
  EXPECT_EQ(healer->healthNow, healer->maxHealthHero) << "itself, capped";
  EXPECT_EQ(allyA->healthNow, allyA->maxHealthHero - 50);
  EXPECT_EQ(allyB->healthNow, allyB->maxHealthHero);
  EXPECT_EQ(foe->healthNow, foe->maxHealthHero - 150) << "the other side is not healed";
}

TEST_F(HeroSideSkillsTest, Hero12sBuffCastTwiceLeavesMaximumPlusItsValueOnce) {
  Open(false);
  auto* buffer = Team<Hero_12>(12);
  ASSERT_EQ(buffer->buffDamageValue, 40);
  Cast(buffer, 1);
  Cast(buffer, 1);
  for (HeroControl* hero : {static_cast<HeroControl*>(buffer), allyA, allyB}) {
    EXPECT_EQ(hero->damageNow, hero->maxDamgeHero + 40) << "hero " << hero->idHero;
  }
  RunSeconds(4.f);
  for (HeroControl* hero : {static_cast<HeroControl*>(buffer), allyA, allyB}) {
    EXPECT_EQ(hero->damageNow, hero->maxDamgeHero) << "hero " << hero->idHero << " after 4 s";
  }
}

TEST_F(HeroSideSkillsTest, Hero14GivesItsWholeSideArmourForFiveSeconds) {
  Open(false);
  auto* guard = Team<Hero_14>(14);
  Cast(guard, 1);
  for (HeroControl* hero : {static_cast<HeroControl*>(guard), allyA, allyB}) EXPECT_EQ(hero->armorHero, 300);
  RunSeconds(4.8f);
  EXPECT_EQ(allyA->armorHero, 300);
  RunSeconds(0.3f);
  for (HeroControl* hero : {static_cast<HeroControl*>(guard), allyA, allyB}) EXPECT_EQ(hero->armorHero, 0);
}

class Hero8StunTest : public HeroSideSkillsTest, public ::testing::WithParamInterface<int> {};

TEST_P(Hero8StunTest, StunsEveryDogForItsLevelPlusTwoSeconds) {
  const int level = GetParam();
  Open(false);
  auto* stunner = Hero<Hero_8>(8, false, {-3.f, -1.f, 0.f});
  EnemyControl* near = Dog({0.f, -1.f, 0.f});
  EnemyControl* far = Dog({12.f, -1.6f, 0.f}, 2);
  // A foe entry without a dog unit is skipped with a line.
  engine::GameObject* post = engine::GameObject::Create("post");
  post->SetTag("Dog");
  registry->lstEnemy.emplace_back(post);
  engine::Log::Clear();
  Cast(stunner, level);
  EXPECT_TRUE(near->isStun);
  EXPECT_TRUE(far->isStun);
  EXPECT_TRUE(engine::Log::Contains("'post'"));
  RunSeconds(static_cast<float>(level) + 2.f - 0.1f);  // the release was the last frame of the cast
  EXPECT_TRUE(near->isStun);
  RunSeconds(0.2f);
  EXPECT_FALSE(near->isStun);
  EXPECT_FALSE(far->isStun);
}

INSTANTIATE_TEST_SUITE_P(Levels, Hero8StunTest, ::testing::Values(1, 2, 3));

TEST_F(HeroSideSkillsTest, AnOpposingHero8InPvPStunsThePlayersHeroesAndNotItsOwnSide) {
  Open(true);
  auto* stunner = Hero<Hero_8>(8, true, {4.f, -1.f, 0.f}, 0);
  HeroControl* teammate = Hero(5, true, {5.f, -1.4f, 0.f}, 1);
  HeroControl* own1 = Hero(1, false, {-3.f, -1.f, 0.f}, 0);
  HeroControl* own2 = Hero(2, false, {-4.f, -1.4f, 0.f}, 1);
  Cast(stunner, 1);
  EXPECT_TRUE(own1->isStun);
  EXPECT_TRUE(own2->isStun);
  EXPECT_FALSE(teammate->isStun);
  EXPECT_FALSE(stunner->isStun);
}

// Hero 27's strike covers twice its reach along both axes; reaches exactly representable, so the
// bound itself is a clean test.
TEST_F(HeroSideSkillsTest, Hero27StrikesEveryDogWithinTwiceItsReachAndNoFarther) {
  Open(false);
  auto* striker = Hero<Hero_27>(27, false, {0.f, -1.f, 0.f});
  striker->minDistanceAttackX = 1.25f;
  striker->minDistanceAttackY = 0.25f;
  struct Spot {
    engine::Vector3 at;
    bool hit;
  };
  const Spot spots[] = {
      {{2.5f, -1.f, 0.f}, true},      // exactly 2 x reach ahead
      {{-2.5f, -1.5f, 0.f}, true},    // exactly both bounds, behind and below
      {{2.5001f, -1.f, 0.f}, false},  // a hair farther
      {{1.f, -1.5001f, 0.f}, false},  // a hair too low
  };
  std::vector<EnemyControl*> dogs;
  for (const Spot& spot : spots) {
    EnemyControl* dog = Dog(spot.at);
    dog->maxHealth = dog->healthNow = 1000000;
    dogs.push_back(dog);
  }
  Cast(striker, 2);
  for (std::size_t i = 0; i < dogs.size(); ++i) {
    SCOPED_TRACE("dog " + std::to_string(i));
    int lost = 1000000 - dogs[i]->healthNow;
    EXPECT_EQ(lost, spots[i].hit ? striker->ReturnDamage(2) : 0) << "no crit, the level's damage";
  }
}

TEST_F(HeroSideSkillsTest, Hero27InPvPReachesItsTargetAlone) {
  Open(true);
  auto* striker = Hero<Hero_27>(27, false, {0.f, -1.f, 0.f});
  striker->minDistanceAttackX = 1.25f;
  striker->minDistanceAttackY = 0.25f;
  HeroControl* target = Hero(1, true, {2.f, -1.f, 0.f}, 0);
  HeroControl* beside = Hero(2, true, {2.f, -1.2f, 0.f}, 1);
  for (HeroControl* foe : {target, beside}) {
    foe->agile = -1;
    foe->maxHealthHero = foe->healthNow = 1000000;
  }
  striker->Target = target->GetGameObject();
  Cast(striker, 1);
  EXPECT_EQ(target->healthNow, 1000000 - striker->ReturnDamage(1));
  EXPECT_EQ(beside->healthNow, 1000000);
  EXPECT_FALSE(target->isHurt) << "the strike never makes a hero flinch";
}

}  // namespace
