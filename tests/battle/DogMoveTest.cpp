#include <cmath>

#include "battle/DogFixture.h"
#include "hub/SelectHeroManager.h"

namespace {

class DogMoveTest : public DogTest {
 protected:
  // A summon stand-in: an object tagged "Trooper" in the registry's slot.
  engine::GameObject* AddSummon(engine::Vector3 at) {
    engine::CreationScope scope;
    engine::GameObject* summon = engine::GameObject::Create("Trooper");
    summon->SetTag("Trooper");
    summon->GetTransform()->SetPosition(at);
    Registry()->trooper13 = summon;
    return summon;
  }
};

TEST_F(DogMoveTest, RetargetingPrefersTheLaterOfEquallyNearHeroesAndTheSummonOnATie) {
  LoadArena();
  EnemyControl* dog = AddDog(1, {0.f, 0.f, 0.f});
  RunFrames(1);
  dog->SetEnabled(false);  // retarget by hand only
  dog->GetTransform()->SetPosition({0.f, 0.f, 0.f});
  HeroControl* first = AddHero({-3.f, 0.f, 0.f});
  HeroControl* second = AddHero({0.f, 3.f, 0.f});  // as near as the first
  HeroControl* far = AddHero({-5.f, 0.f, 0.f});
  dog->UpdateTarget();
  EXPECT_EQ(dog->Target.Get(), second->GetGameObject());

  engine::GameObject* summon = AddSummon({3.f, 0.f, 0.f});  // exactly as near as the nearest hero
  dog->UpdateTarget();
  EXPECT_EQ(dog->Target.Get(), summon);
  summon->GetTransform()->SetPosition({3.01f, 0.f, 0.f});
  dog->UpdateTarget();
  EXPECT_EQ(dog->Target.Get(), second->GetGameObject());

  // With no hero left the summon is chosen; with neither, the target stays as it was.
  Registry()->lstHero.clear();
  dog->UpdateTarget();
  EXPECT_EQ(dog->Target.Get(), summon);
  Registry()->trooper13 = nullptr;
  dog->UpdateTarget();
  EXPECT_EQ(dog->Target.Get(), summon);
  (void)first;
  (void)far;
}

TEST_F(DogMoveTest, AGoneTargetMakesTheDogWalkLeftForThatFrameAndRetarget) {
  LoadArena();
  HeroControl* near = AddHero({-4.f, -1.f, 0.f});
  HeroControl* other = AddHero({-9.f, -1.f, 0.f});
  EnemyControl* dog = AddDog(2, {4.f, -1.f, 0.f});
  RunFrames(2);
  ASSERT_EQ(dog->Target.Get(), near->GetGameObject());
  engine::Destroy(near->GetGameObject());
  RunFrames(1);  // destroyed at the end of that frame
  engine::Vector3 before = dog->GetTransform()->Position();
  RunFrames(1);
  engine::Vector3 after = dog->GetTransform()->Position();
  EXPECT_NEAR(after.x, before.x - dog->speed * kFrame, 1e-5f);
  EXPECT_FLOAT_EQ(after.y, before.y);
  EXPECT_EQ(dog->dir, (engine::Vector2{-1.f, 0.f}));
  EXPECT_EQ(dog->Target.Get(), other->GetGameObject());
  EXPECT_EQ(AnimationOf(dog), dog->strMove);
  // From the next frame it chases: straight at its target.
  RunFrames(1);
  engine::Vector3 chased = dog->GetTransform()->Position();
  EXPECT_LT(chased.x, after.x);
}

TEST_F(DogMoveTest, TheDogSlidesVerticallyWhenOnlyItsHeightIsOutOfReach) {
  LoadArena();
  HeroControl* hero = AddHero({0.f, -2.f, 0.f});
  EnemyControl* dog = AddDog(1, {0.3f, 1.f, 0.f});
  RunFrames(1);  // no target yet: a step left, then the first retargeting
  ASSERT_EQ(dog->Target.Get(), hero->GetGameObject());
  engine::Vector3 at = dog->GetTransform()->Position();
  RunFrames(1);
  EXPECT_EQ(dog->dir, (engine::Vector2{0.f, -1.f}));
  EXPECT_FLOAT_EQ(dog->GetTransform()->Position().x, at.x);
  EXPECT_NEAR(dog->GetTransform()->Position().y, at.y - dog->speed * kFrame, 1e-5f);
  // Depth follows height.
  EXPECT_FLOAT_EQ(dog->GetTransform()->Position().z, dog->GetTransform()->Position().y);
}

TEST_F(DogMoveTest, TheFirstAttackComesOneFrameAfterReachAndTheNextAfterTheTemplatesPause) {
  LoadArena();
  HeroControl* hero = AddHero({0.f, -1.f, 0.f});     // a post that never flinches out of reach
  EnemyControl* dog = AddDog(1, {0.5f, -1.f, 0.f});  // within any drawn reach (0.816 or more)
  RunFrames(1);                                      // start: stats, a step left and the first retargeting
  ASSERT_EQ(dog->Target.Get(), hero->GetGameObject());
  const float x = dog->GetTransform()->Position().x;
  RunFrames(1);  // in reach, cooldown 0: it stands and the cooldown goes below 0
  EXPECT_FALSE(dog->isAttack);
  EXPECT_EQ(AnimationOf(dog), dog->strStand);
  RunFrames(1);
  EXPECT_TRUE(dog->isAttack);
  EXPECT_EQ(AnimationOf(dog), dog->strAttack1);
  EXPECT_FLOAT_EQ(dog->GetTransform()->Position().x, x);

  // The attack lasts its animation; then the dog stands out the template's pause.
  ASSERT_TRUE(RunUntil([&] { return !dog->isAttack; }, 2.f));
  double attackEnded = engine::Engine::Get().time;
  EXPECT_FLOAT_EQ(dog->coolDownTimeBetweenAttack, 1.23f);
  ASSERT_TRUE(RunUntil([&] { return dog->isAttack; }, 3.f));
  EXPECT_NEAR(engine::Engine::Get().time - attackEnded, 1.23 + 2 * kFrame, 1.5 * kFrame);
  EXPECT_EQ(hero->healthNow, kPostHealth - dog->damageEnemy);
}

TEST_F(DogMoveTest, AtALossEveryLivingDogRunsInPlaceAndAnAttackStops) {
  LoadArena();
  AddHero({0.f, -1.f, 0.f});
  EnemyControl* biter = AddDog(16, {0.5f, -1.f, 0.f});
  EnemyControl* walker = AddDog(2, {6.f, -1.f, 0.f});
  ASSERT_TRUE(RunUntil([&] { return biter->isAttack; }, 1.f));
  Registry()->isLose = true;
  RunFrames(1);
  engine::Vector3 biterAt = biter->GetTransform()->Position();
  engine::Vector3 walkerAt = walker->GetTransform()->Position();
  RunSeconds(3.f);
  for (EnemyControl* dog : {biter, walker}) {
    EXPECT_FALSE(dog->isAttack);
    EXPECT_EQ(AnimationOf(dog), dog->strMove);
  }
  EXPECT_EQ(biter->GetTransform()->Position(), biterAt);
  EXPECT_EQ(walker->GetTransform()->Position(), walkerAt);
}

TEST_F(DogMoveTest, AHeldDogStandsAndAChallengeBossStaysInsideItsBounds) {
  LoadArena();
  EnemyControl* held = AddDog(1, {2.f, -1.f, 0.f});
  held->isStop = true;
  EnemyControl* boss = AddDog(15, {12.f, -1.f, 0.f});
  boss->maxClampXChallenge = 10.f;
  boss->minClampXChallenge = -3.f;
  SelectHeroManager::idMode = 1;
  RunFrames(1);
  EXPECT_FLOAT_EQ(boss->GetTransform()->Position().x, 10.f);
  RunFrames(1);
  EXPECT_FLOAT_EQ(held->GetTransform()->Position().x, 2.f);
  EXPECT_EQ(AnimationOf(held), held->strStand);
  boss->GetTransform()->SetPosition({-8.f, -1.f, -1.f});
  RunFrames(1);
  EXPECT_FLOAT_EQ(boss->GetTransform()->Position().x, -3.f);
}

}  // namespace
