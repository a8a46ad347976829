// Hero 13's walking trooper and hero 30's striker: how they are summoned and replaced, whom they
// pick and strike, how the trooper is hit and dies, and how long the striker stays.
#include <string>

#include "battle/hud/FlyHealthHero.h"
#include "battle/heroes/HeroKindTemplates.h"
#include "battle/heroes/Hero_13.h"
#include "battle/heroes/Hero_30.h"
#include "battle/KindFixture.h"
#include "battle/heroes/Trooper_13.h"
#include "battle/heroes/Trooper_30.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Image.h"

namespace {

std::string AnimationOf(engine::SkeletonAnimation* skeleton) {
  const engine::TrackEntry* entry = skeleton ? skeleton->State().GetCurrent(0) : nullptr;
  return entry ? std::string(entry->AnimationName()) : "<none>";
}

class SummonsTest : public KindTest {
 protected:
  // A trooper made from its template as hero 13 makes it.
  Trooper_13* Trooper(engine::Vector3 at, int health, int damage, bool opposing = false) {
    engine::GameObject* object = engine::Instantiate(engine::Resources::Load(battle_content::kTrooperPath), at);
    auto* trooper = object->GetComponent<Trooper_13>();
    trooper->GetObject(registry, health, damage, opposing);
    return trooper;
  }
  static int Numbers() { return CountNamed("flyHealthHero"); }
};

TEST_F(SummonsTest, TheTrooperPicksTheNearestFoeWithinItsRadiusTheEarlierOfATie) {
  Open(false);
  Hero(1, false, {-8.f, -1.f, 0.f});
  Trooper_13* trooper = Trooper({0.f, -1.f, 0.f}, 100, 10);
  RunFrames(1);
  trooper->GetTransform()->SetPosition({0.f, -1.f, -1.f});
  engine::Vector3 from = trooper->midPos->Position();
  // Just beyond the radius: not seen.
  Foe({from.x + 5.001f, from.y, 0.f});
  trooper->UpdateTarget();
  EXPECT_FALSE(trooper->Target);
  // Two at the same distance: the earlier in the list.
  engine::GameObject* behind = Foe({from.x - 3.f, from.y, 0.f});
  engine::GameObject* ahead = Foe({from.x + 3.f, from.y, 0.f});
  trooper->UpdateTarget();
  EXPECT_EQ(trooper->Target.Get(), behind);
  // A strictly nearer one wins, but the search runs only on frames without a target.
  engine::GameObject* nearer = Foe({from.x + 1.f, from.y, 0.f});
  RunFrames(1);
  EXPECT_EQ(trooper->Target.Get(), behind);
  trooper->Target = nullptr;
  trooper->UpdateTarget();
  EXPECT_EQ(trooper->Target.Get(), nearer);
  (void)ahead;
}

TEST_F(SummonsTest, WithoutAFoeInSightTheTrooperWalksTowardsTheFoesSide) {
  Open(true);
  Hero(1, false, {-8.f, -1.f, 0.f});
  Foe({30.f, -1.f, 0.f});
  for (bool opposing : {false, true}) {
    SCOPED_TRACE(opposing ? "opposing" : "own side");
    Trooper_13* trooper = Trooper({0.f, -1.f, 0.f}, 100, 10, opposing);
    RunFrames(1);
    float x = trooper->GetTransform()->Position().x;
    RunSeconds(0.5f);
    float walked = trooper->GetTransform()->Position().x - x;
    EXPECT_NEAR(walked, (opposing ? -1.f : 1.f) * 2.f * 0.5f, 0.05f) << "2 units per second";
    EXPECT_EQ(AnimationOf(trooper->anim.Get()), "hero_paobu");
    EXPECT_EQ(trooper->anim->FlipX(), opposing);
    EXPECT_FLOAT_EQ(trooper->GetTransform()->Position().z, trooper->GetTransform()->Position().y);
    engine::Destroy(trooper->GetGameObject());
  }
}

TEST_F(SummonsTest, Hero13SummonsFromItsHealthAndDamageAndItsNextCastReplacesTheTrooper) {
  Open(false);
  auto* hero = Hero<Hero_13>(13, false, {-3.f, -1.f, 0.f});
  hero->healthNow = 500;
  hero->damageNow = 57;
  Cast(hero, 2);
  hero->isStop = true;
  engine::GameObject* first = hero->trooperObject.Get();
  ASSERT_NE(first, nullptr);
  auto* one = first->GetComponent<Trooper_13>();
  EXPECT_EQ(one->maxHealth, 2 * 100);
  EXPECT_EQ(one->health, 200);
  EXPECT_EQ(one->damage, 2 * 5) << "57 / 10 drops its remainder";
  EXPECT_NEAR(first->GetTransform()->Position().x, -2.5f, 0.05f) << "half a unit ahead of the hero";
  EXPECT_EQ(registry->trooper13.Get(), first);
  ASSERT_EQ(CountNamed("Skill_13"), 1) << "the effect";
  RunSeconds(1.1f);
  EXPECT_EQ(CountNamed("Skill_13"), 0) << "the effect removes itself";

  // Wounded, the hero summons a weaker trooper; the first one falls.
  hero->healthNow = 37;
  hero->isStop = false;
  Cast(hero, 1);
  engine::GameObject* second = hero->trooperObject.Get();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  EXPECT_EQ(second->GetComponent<Trooper_13>()->maxHealth, 7);
  EXPECT_EQ(registry->trooper13.Get(), second);
  EXPECT_TRUE(one->isDie);
  EXPECT_EQ(AnimationOf(one->anim.Get()), "hero_siwang");
  engine::Ref<engine::GameObject> firstRef = first;
  RunSeconds(1.1f);
  EXPECT_FALSE(firstRef) << "gone at the end of its death";
  EXPECT_TRUE(registry->trooper13);
}

TEST_F(SummonsTest, ATrooperOfNoHealthStandsForOneHitAndItsDeathStartsOnce) {
  Open(false);
  Hero(1, false, {-8.f, -1.f, 0.f});
  Foe({30.f, -1.f, 0.f});
  // A hero of under 5 health: its trooper gets 1.
  Trooper_13* trooper = Trooper({0.f, -1.f, 0.f}, 0, 3);
  EXPECT_EQ(trooper->maxHealth, 1);
  EXPECT_EQ(trooper->health, 1);
  RunFrames(1);
  engine::Ref<engine::GameObject> object = trooper->GetGameObject();
  int numbers = Numbers();
  trooper->GetHit(4);
  EXPECT_TRUE(trooper->isDie);
  EXPECT_FLOAT_EQ(trooper->healthBarImage->FillAmount(), 0.f);
  EXPECT_EQ(Numbers(), numbers + 1);
  // Blows every 0.2 s keep landing and showing, but the fall is not restarted: it ends in 1 s.
  for (int blow = 0; blow < 4; ++blow) {
    RunSeconds(0.2f);
    trooper->GetHit(2);
  }
  EXPECT_EQ(trooper->health, 1 - 4 - 8);
  EXPECT_GE(Numbers(), 1);
  RunSeconds(0.3f);
  EXPECT_FALSE(object) << "its death animation completed";
  EXPECT_FALSE(registry->trooper13);
}

TEST_F(SummonsTest, TheTrooperDiesAtTheFirstCheckThatFindsASideEmptyEvenBeforeANewWave) {
  Open(false);
  Hero(1, false, {-8.f, -1.f, 0.f});
  engine::GameObject* dog = Foe({30.f, -1.f, 0.f});
  Trooper_13* trooper = Trooper({0.f, -1.f, 0.f}, 100, 10);
  RunSeconds(1.f);
  // The wave is cleared after 1 s; the next one comes at 3.5 s.
  registry->lstEnemy.clear();
  engine::Destroy(dog);
  RunSeconds(1.9f);
  EXPECT_FALSE(trooper->isDie) << "no check before 3 s";
  RunSeconds(0.2f);
  EXPECT_TRUE(trooper->isDie) << "the first check, at 3 s";
  RunSeconds(0.4f);
  Foe({20.f, -1.f, 0.f});
  EXPECT_TRUE(trooper->isDie);

  // With both sides standing the check passes and comes round again 3 s later.
  Trooper_13* steady = Trooper({0.f, -1.4f, 0.f}, 100, 10);
  RunSeconds(3.1f);
  EXPECT_FALSE(steady->isDie);
  EXPECT_NEAR(steady->coolDownTime, 3.f - 0.1f, 0.05f);
}

TEST_F(SummonsTest, TheTrooperStrikesItsDogWithoutAFlinchAndTheDogsTurnOnIt) {
  Open(false);
  HeroControl* hero = Hero(1, false, {-8.f, -1.f, 0.f});
  EnemyControl* dog = Dog({1.5f, -1.f, 0.f});
  dog->maxHealth = dog->healthNow = 100000;
  Trooper_13* trooper = Trooper({0.f, -1.f, 0.f}, 100, 25);
  registry->trooper13 = trooper->GetGameObject();
  RunSeconds(2.f);  // found, in reach, struck
  ASSERT_EQ(trooper->Target.Get(), dog->GetGameObject());
  int lost = 100000 - dog->healthNow;
  EXPECT_GT(lost, 0);
  EXPECT_EQ(lost % 25, 0) << "whole strikes of its damage";
  EXPECT_FALSE(dog->isHurt) << "its strikes never make the dog flinch";
  // The dog prefers the trooper over a hero that is not strictly nearer.
  dog->UpdateTarget();
  EXPECT_EQ(dog->Target.Get(), trooper->GetGameObject());
  (void)hero;
}

TEST_F(SummonsTest, Hero30sStrikerStandsStrikesFollowsItsHeroAndLeavesAfterTenSeconds) {
  Open(false);
  auto* hero = Hero<Hero_30>(30, false, {-3.f, -1.f, 0.f});
  Cast(hero, 2);
  hero->isStop = true;  // hold the hero; it still feeds its striker
  engine::GameObject* summon = hero->trooperObject.Get();
  ASSERT_NE(summon, nullptr);
  EXPECT_EQ(summon->GetTransform()->Parent(), hero->GetTransform());
  auto* striker = summon->GetComponent<Trooper_30>();
  RunFrames(2);
  EXPECT_EQ(AnimationOf(striker->anim.Get()), "hero_daiji") << "no target: it stands";
  EXPECT_EQ(striker->damage, 2 * (hero->damageNow / 10));
  EXPECT_FLOAT_EQ(striker->minDistanceAttackX, hero->minDistanceAttackX);

  // A dog in reach is struck; stepping out of reach cuts the attack at once.
  EnemyControl* dog = Dog({-3.f + hero->minDistanceAttackX * 0.5f, -1.f, 0.f});
  dog->maxHealth = dog->healthNow = 100000;
  hero->Target = dog->GetGameObject();
  RunFrames(2);
  EXPECT_EQ(striker->Target.Get(), dog->GetGameObject()) << "fed every frame";
  EXPECT_EQ(AnimationOf(striker->anim.Get()), "hero_gongji1");
  RunSeconds(0.4f);
  EXPECT_EQ(dog->healthNow, 100000 - striker->damage);
  RunSeconds(1.f);
  dog->GetTransform()->SetPosition({20.f, -1.f, 0.f});
  RunFrames(1);
  EXPECT_EQ(AnimationOf(striker->anim.Get()), "hero_daiji");
  EXPECT_FALSE(striker->isAttack);

  // Back in reach until its lifetime ends, mid-attack or not.
  dog->GetTransform()->SetPosition({-2.f, -1.f, 0.f});
  engine::Ref<engine::GameObject> ref = summon;
  RunSeconds(10.f - 2.f / 60.f - 0.4f - 1.f - 1.f / 60.f - 0.1f);
  EXPECT_TRUE(ref);
  RunSeconds(0.2f);
  EXPECT_FALSE(ref) << "removed 10 s after it was made";
  RunFrames(1);
  EXPECT_FALSE(hero->trooperObject);

  // A second cast replaces the striker at once; the hero's end takes its striker along.
  hero->isStop = false;
  Cast(hero, 1);
  engine::Ref<engine::GameObject> next = hero->trooperObject.Get();
  ASSERT_TRUE(next);
  hero->isStop = false;
  Cast(hero, 1);
  EXPECT_FALSE(next) << "the earlier striker is gone";
  engine::Ref<engine::GameObject> last = hero->trooperObject.Get();
  ASSERT_TRUE(last);
  engine::Destroy(hero->GetGameObject());
  RunFrames(1);
  EXPECT_FALSE(last);
}

}  // namespace
