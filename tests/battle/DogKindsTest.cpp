/*
 * Checks the twenty dog kinds: first what each template carries, then how each kind attacks, then
 * how bullets fly, hit and end. Kinds() ties a dog's id to its class, so loops over ids can reach
 * members that only some classes have. Attacks run through real frames against hero posts.
 * RunSeededUntil reseeds before each frame so that a hit able to cause a flinch does so, which
 * tells a bite from a bullet. Tests that loop over dogs clear the registry's lists between rounds,
 * so no round meets the units of the last.
 */
#include <array>
#include <memory>
#include <typeindex>

#include "battle/DogFixture.h"
#include "battle/dogs/EnemyBulletControl.h"
#include "battle/dogs/Enemy_1.h"
#include "battle/dogs/Enemy_10.h"
#include "battle/dogs/Enemy_11.h"
#include "battle/dogs/Enemy_12.h"
#include "battle/dogs/Enemy_13.h"
#include "battle/dogs/Enemy_14.h"
#include "battle/dogs/Enemy_15.h"
#include "battle/dogs/Enemy_16.h"
#include "battle/dogs/Enemy_17.h"
#include "battle/dogs/Enemy_18.h"
#include "battle/dogs/Enemy_19.h"
#include "battle/dogs/Enemy_2.h"
#include "battle/dogs/Enemy_20.h"
#include "battle/dogs/Enemy_3.h"
#include "battle/dogs/Enemy_4.h"
#include "battle/dogs/Enemy_5.h"
#include "battle/dogs/Enemy_6.h"
#include "battle/dogs/Enemy_7.h"
#include "battle/dogs/Enemy_8.h"
#include "battle/dogs/Enemy_9.h"
#include "engine/anim/SkeletonData.h"
#include "engine/physics/CircleCollider2D.h"

namespace {

// What the tests read of a shooting kind.
struct Gun {
  std::string prefab;  // empty: not a shooting kind
  engine::Transform* muzzle = nullptr;
};

// Reads the gun of a dog whose class is known only at compile time. The cast is unchecked, so the
// dog must really be a Kind.
template <class Kind>
Gun GunOf(EnemyControl* dog) {
  // Decided by whether the class has a bulletPrefab member at all. For a class without one the
  // first branch is discarded, so it need not compile there.
  if constexpr (requires(Kind k) { k.bulletPrefab; }) {
    auto* kind = static_cast<Kind*>(dog);
    return {kind->bulletPrefab.path, kind->bulletPoint.Get()};
  } else {
    return {};
  }
}

// Pairs a kind's exact type with its own GunOf, so that an id known only at run time can pick the
// right template instance.
struct KindInfo {
  std::type_index type;
  Gun (*gun)(EnemyControl*);
};

template <class Kind>
KindInfo Info() {
  return {typeid(Kind), &GunOf<Kind>};
}

const std::array<KindInfo, 20>& Kinds() {
  // Ordered by id: dog n is entry n - 1. A kind put out of order would be compared with the wrong
  // template and read through the wrong cast.
  static const std::array<KindInfo, 20> kinds = {
      Info<Enemy_1>(),  Info<Enemy_2>(),  Info<Enemy_3>(),  Info<Enemy_4>(),  Info<Enemy_5>(),
      Info<Enemy_6>(),  Info<Enemy_7>(),  Info<Enemy_8>(),  Info<Enemy_9>(),  Info<Enemy_10>(),
      Info<Enemy_11>(), Info<Enemy_12>(), Info<Enemy_13>(), Info<Enemy_14>(), Info<Enemy_15>(),
      Info<Enemy_16>(), Info<Enemy_17>(), Info<Enemy_18>(), Info<Enemy_19>(), Info<Enemy_20>()};
  return kinds;
}

// Written out by hand rather than read from the classes, so the template test can hold the two
// against each other.
bool Shoots(int id) { return id == 8 || id == 9 || id == 10 || id == 13 || id == 15; }

class DogKindsTest : public DogTest {
 protected:
  void SetUp() override {
    DogTest::SetUp();
    flinchSeed = FlinchSeed();
  }

  // Frames in which every frame's first rolls would make a hero hit with `hurt` 0 flinch.
  template <class Pred>
  bool RunSeededUntil(Pred done, float maxSeconds) {
    // Tests the condition before each frame, so nothing runs if it already holds, and once more
    // after the last frame.
    for (float t = 0.f; t <= maxSeconds; t += kFrame) {
      if (done()) return true;
      // A post hit first in the frame takes the first roll as its dodge, which never succeeds at
      // agile -1, and the second as its flinch. Seeding once would not do, since other draws would
      // move the sequence on.
      engine::Random::InitState(flinchSeed);
      engine::Engine::Get().Tick(kFrame);
    }
    return done();
  }

  static std::vector<EnemyBulletControl*> Bullets() {
    std::vector<EnemyBulletControl*> live;
    for (EnemyBulletControl* bullet : engine::Engine::Get().FindObjectsOfType<EnemyBulletControl>()) {
      // A destroyed bullet can still be listed until its frame ends, so it is left out here.
      if (!bullet->IsDestroyed()) live.push_back(bullet);
    }
    return live;
  }

  // A bullet of dog 9's template.
  static EnemyBulletControl* Shoot(engine::Vector3 at, engine::GameObject* shooter, engine::GameObject* target,
                                   int damage) {
    return EnemyBulletControl::Spawn(engine::Resources::Load("EnemyPrefabs/Bullet_9"), at, shooter, target, damage);
  }

  std::uint64_t flinchSeed = 0;
};

TEST_F(DogKindsTest, TemplatesCarryTheirKindSkeletonBodyPointsBarAndTheTablesPause) {
  LoadArena();
  for (int id = 1; id <= 20; ++id) {
    SCOPED_TRACE("dog " + std::to_string(id));
    // No frame runs in this loop, so the checks see what the template and AddDog provide, before
    // any start hook.
    EnemyControl* dog = AddDog(id, {2.f, -1.f, 0.f});
    engine::GameObject* object = dog->GetGameObject();
    EXPECT_EQ(std::type_index(typeid(*dog)), Kinds()[static_cast<std::size_t>(id - 1)].type);
    EXPECT_EQ(dog->idDog, id);
    EXPECT_EQ(object->Tag(), "Dog");
    ASSERT_TRUE(dog->anim);
    EXPECT_EQ(dog->anim->DataName(),
              "Enemy/npc_" + std::to_string(id) + "/npc_" + std::to_string(id) + "_SkeletonData");
    EXPECT_TRUE(dog->anim->FlipX());
    auto* body = object->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->ReportsContacts());
    engine::Rect box = body->Bounds();
    EXPECT_TRUE(box.Contains({2.f, -0.5f})) << "the bullets' aim point";
    ASSERT_TRUE(dog->midPos);
    ASSERT_TRUE(dog->stunPos);
    EXPECT_GT(dog->stunPos->Position().y, dog->midPos->Position().y);
    ASSERT_TRUE(dog->healthBarImage);
    EXPECT_EQ(dog->healthBarImage->Type(), engine::ImageType::Filled);
    const Enemy_Get& row = store->enemyDatatGet.lstEnemyGet[static_cast<std::size_t>(id - 1)];
    EXPECT_FLOAT_EQ(dog->maxCoolDownTimeBetweenAttack, row.timeBetweenAttack);
    // Compared as two truths, so it fails both for a small dog from 15 up and for an enlarged one
    // below 15.
    EXPECT_EQ(object->GetTransform()->LocalScale().x > 1.f, id >= 15);
    Gun gun = Kinds()[static_cast<std::size_t>(id - 1)].gun(dog);
    EXPECT_EQ(!gun.prefab.empty(), Shoots(id));
    if (Shoots(id)) {
      EXPECT_EQ(gun.prefab, "EnemyPrefabs/Bullet_" + std::to_string(id));
      ASSERT_NE(gun.muzzle, nullptr);
      EXPECT_LT(gun.muzzle->Position().x, 2.f) << "the mouth is on the side the dog faces";
      engine::GameObject* bullet = engine::Instantiate(engine::Resources::Load(gun.prefab), engine::Vector3{});
      ASSERT_NE(bullet->GetComponent<EnemyBulletControl>(), nullptr);
      EXPECT_FLOAT_EQ(bullet->GetComponent<EnemyBulletControl>()->speed, 6.f);
      EXPECT_NE(bullet->GetComponent<engine::CircleCollider2D>(), nullptr);
      engine::Destroy(bullet);
    }
  }
}

TEST_F(DogKindsTest, EachKindPlaysItsAttackForEachIdAttackAndStrikesByBiteOrBullet) {
  LoadArena();
  for (int id = 1; id <= 20; ++id) {
    for (int idAttack = 0; idAttack < 3; ++idAttack) {
      SCOPED_TRACE("dog " + std::to_string(id) + " idAttack " + std::to_string(idAttack));
      HeroControl* hero = AddHero({0.f, -1.f, 0.f}, true);
      EnemyControl* dog = AddDog(id, {0.6f, -1.f, 0.f});
      // Waits for the start to fill in the stats, so that idAttack is set after it and cannot be
      // overwritten by it.
      RunSeededUntil([&] { return dog->maxHealth > 0; }, 0.1f);
      dog->idAttack = idAttack;
      ASSERT_TRUE(RunSeededUntil([&] { return dog->isAttack; }, 1.f));
      // Only dogs 16 to 20 choose their animation by idAttack. Dog 15 has a single attack,
      // although it too uses the boss bars.
      const std::string expected =
          id < 16 ? "npc_gongji" : std::array{"npc_gongji", "npc_gongji2", "npc_gongji3"}[idAttack];
      EXPECT_EQ(AnimationOf(dog), expected);
      ASSERT_TRUE(RunSeededUntil([&] { return hero->healthNow < kPostHealth; }, 1.5f));
      // Exactly one strike has landed when the health first drops.
      EXPECT_EQ(hero->healthNow, kPostHealth - dog->damageEnemy);
      // A bite may make the hero flinch (hurt 0), a bullet never does (hurt 1).
      EXPECT_EQ(hero->isHurt, !Shoots(id));
      // Asks something of shooters only: their bullet is gone by the end of the frame in which it
      // hits.
      EXPECT_TRUE(Bullets().empty() || !Shoots(id));
      engine::Destroy(dog->GetGameObject());
      engine::Destroy(hero->GetGameObject());
      Registry()->lstHero.clear();
      Registry()->lstEnemy.clear();
      RunFrames(1);
      // With one attack animation, the other two idAttack values would only repeat this round.
      if (id < 16) break;
    }
  }
}

TEST_F(DogKindsTest, KindEightShootsOnEveryEventAndTheOthersOnlyOnTheAttackEvent) {
  LoadArena();
  // The attack animation with two events, only the first named "attack".
  engine::SkeletonDataDef def;
  def.name = "Test/two_shots";
  def.startingAnimation = "npc_daiji";
  def.animations = {{.name = "npc_daiji", .duration = 1.f},
                    {.name = "npc_paobu", .duration = 0.6f},
                    {.name = "npc_gongji", .duration = 0.7f, .events = {{"attack", 0.2f}, {"throw", 0.4f}}}};
  auto rig = std::make_shared<const engine::SkeletonData>(def);
  for (int id : {8, 9, 13, 1}) {
    SCOPED_TRACE("dog " + std::to_string(id));
    HeroControl* hero = AddHero({-2.f, -1.f, 0.f});
    EnemyControl* dog = AddDog(id, {0.f, -1.f, 0.f});
    // Swapped before the dog's first frame, so that its start already works with this skeleton.
    dog->anim->SetSkeletonData(rig);
    dog->anim->Initialize();
    // Dog 1 bites and needs the hero within reach; the others shoot across the 2 units.
    if (id == 1) hero->GetTransform()->SetPosition({-0.5f, -1.f, 0.f});
    ASSERT_TRUE(RunUntil([&] { return dog->isAttack; }, 1.f));
    ASSERT_TRUE(RunUntil([&] { return !dog->isAttack; }, 1.f));
    // At speed 6 a bullet covers 2 units in about 0.33 s. The wait must also stay short enough
    // that no second attack adds to the count.
    RunSeconds(0.8f);  // the bullets arrive
    int strikes = (kPostHealth - hero->healthNow) / dog->damageEnemy;
    EXPECT_EQ(strikes, id == 8 ? 2 : 1);
    engine::Destroy(dog->GetGameObject());
    engine::Destroy(hero->GetGameObject());
    Registry()->lstHero.clear();
    Registry()->lstEnemy.clear();
    RunFrames(1);
  }
}

TEST_F(DogKindsTest, ABulletFiredWithoutATargetDiesOnItsFirstFrame) {
  LoadArena();
  auto* dog = AddDog<Enemy_10>(10, {0.f, -1.f, 0.f});
  RunFrames(1);
  // Disabled so that it cannot pick a new target before the shot.
  dog->SetEnabled(false);
  dog->Target = nullptr;
  dog->SpawnBullet();
  std::vector<EnemyBulletControl*> bullets = Bullets();
  ASSERT_EQ(bullets.size(), 1u);
  EXPECT_FALSE(bullets[0]->Target);
  EXPECT_EQ(bullets[0]->damageEnemy, dog->damageEnemy);
  EXPECT_EQ(bullets[0]->enemy.Get(), dog->GetGameObject());
  EXPECT_EQ(bullets[0]->GetTransform()->Position().x, dog->bulletPoint->Position().x);
  RunFrames(1);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(DogKindsTest, ABulletPassesThroughOtherUnitsAndHitsOnlyItsTargetOnce) {
  LoadArena();
  HeroControl* target = AddHero({-4.f, -1.f, 0.f}, true);
  HeroControl* between = AddHero({-2.f, -1.f, 0.f}, true);
  EnemyControl* dog = AddDog(3, {-1.f, -1.f, 0.f});  // a dog in the way too
  // Disabled before its first frame, so its start never runs and its health stays 0. Any hit would
  // show as a negative number.
  dog->SetEnabled(false);
  // Flies left at y -0.5, which is inside the posts' boxes (y -1 to 0.6), so it really crosses the
  // post at x -2 on its way to x -4.
  EnemyBulletControl* bullet = Shoot({0.f, -0.5f, 0.3f}, nullptr, target->GetGameObject(), 77);
  ASSERT_NE(bullet, nullptr);
  engine::Ref<EnemyBulletControl> alive(bullet);
  RunFrames(1);
  EXPECT_FLOAT_EQ(bullet->GetTransform()->Position().z, 0.3f);  // no shooter: its own z
  // Each frame is seeded for a flinch, so an unhurt target proves that the bullet passed hurt 1
  // and not that the roll was lucky.
  ASSERT_TRUE(RunSeededUntil([&] { return !alive; }, 2.f));
  EXPECT_EQ(target->healthNow, kPostHealth - 77);
  EXPECT_FALSE(target->isHurt);  // hurt 1
  EXPECT_EQ(between->healthNow, kPostHealth);
  EXPECT_EQ(dog->healthNow, 0);  // never started, never hit
}

TEST_F(DogKindsTest, ABulletFliesOnAfterItsShooterDiesAndTakesItsZOnlyWhileItLives) {
  LoadArena();
  HeroControl* hero = AddHero({-4.f, -1.f, 0.f});
  EnemyControl* dog = AddDog(13, {0.f, -1.f, 0.f});
  RunFrames(1);
  dog->GetTransform()->SetPosition({0.f, -1.f, 5.f});
  // An enabled dog would set its z back to its height, and the 5 would be lost.
  dog->SetEnabled(false);
  EnemyBulletControl* first = Shoot({0.f, -0.5f, 0.f}, dog->GetGameObject(), hero->GetGameObject(), 10);
  RunFrames(1);
  EXPECT_FLOAT_EQ(first->GetTransform()->Position().z, 5.f - 0.01f);
  engine::Ref<engine::GameObject> shooter(dog->GetGameObject());
  engine::Destroy(dog->GetGameObject());
  RunFrames(1);
  EnemyBulletControl* second = Shoot({0.f, -0.5f, 1.f}, nullptr, hero->GetGameObject(), 10);
  // A link to a destroyed shooter, unlike the null passed to Shoot, must also leave the bullet its
  // own z.
  second->enemy = shooter;  // fired by the dog that has died since
  RunFrames(1);
  EXPECT_FLOAT_EQ(second->GetTransform()->Position().z, 1.f);
  RunSeconds(1.5f);
  // Two hits of 10: the first bullet was already in flight when its shooter was destroyed and
  // still landed.
  EXPECT_EQ(hero->healthNow, kPostHealth - 20);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(DogKindsTest, ABossSwitchedInMidAttackEndsItsAttackOnlyWithTheNewAnimation) {
  LoadArena();
  AddHero({0.f, -1.f, 0.f});
  EnemyControl* boss = AddDog(18, {0.5f, -1.f, 0.f});
  ASSERT_TRUE(RunUntil([&] { return boss->isAttack; }, 1.f));
  ASSERT_EQ(AnimationOf(boss), "npc_gongji");
  RunSeconds(0.5f);
  // Stands in for nine earlier hits, so the next one fills the rage and changes idAttack in the
  // middle of the attack.
  boss->rageNow = 90;
  boss->GetHit(1, 0, 0, false, false);  // attacking: no flinch; the tenth hit's rage
  EXPECT_EQ(boss->idAttack, 1);
  // The hit changes only idAttack; the new animation starts in the next frame.
  RunFrames(1);
  EXPECT_EQ(AnimationOf(boss), "npc_gongji2");
  double switched = engine::Engine::Get().time;
  RunSeconds(0.4f);  // when npc_gongji would have ended
  EXPECT_TRUE(boss->isAttack);
  ASSERT_TRUE(RunUntil([&] { return !boss->isAttack; }, 1.f));
  // npc_gongji2 runs its full 0.8 s from the switch, so the attack ends about 1.3 s after it began
  // instead of about 0.9 s.
  EXPECT_NEAR(engine::Engine::Get().time - switched, 0.8, 2 * kFrame);
}

}  // namespace
