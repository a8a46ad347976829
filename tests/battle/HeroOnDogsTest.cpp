// Hero skill objects and bullets against real dogs.
#include "battle/heroes/BulletControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/HeroFixture.h"
#include "battle/heroes/HeroKindTemplates.h"
#include "battle/skills/SkillControl.h"

namespace {

// Puts real heroes and dogs into an opened battle scene and reads each hit from the health a dog
// loses. Dog and Caster hold their unit still at a known spot, with health or immortality that
// outlasts the test. Skill and Bullet then create an object from its prefab and hand it its caster
// or shooter and its damage through GetObject. The tests let time run and compare healthNow before
// and after.
class HeroOnDogsTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    OpenScene();
  }
  // A dog that stands still with plenty of health.
  EnemyControl* Dog(engine::Vector3 at) {
    engine::GameObject* object = engine::Instantiate(engine::Resources::Load("EnemyPrefabs/Dog_1"), at);
    auto* dog = object->GetComponent<EnemyControl>();
    dog->GetObject(registry, Hud());
    registry->lstEnemy.emplace_back(object);
    // The first frame runs before the values below are set, so nothing the dog does in it can
    // replace them or leave it off its spot.
    RunFrames(1);
    dog->isStop = true;
    dog->maxHealth = 100000;
    dog->healthNow = 100000;
    dog->GetTransform()->SetPosition(at);
    return dog;
  }
  HeroControl* Caster(int id, engine::Vector3 at) {
    HeroControl* hero = Place(id, 0, false, at);
    RunFrames(1);
    hero->CancelInvoke();
    hero->isStop = true;
    hero->immortal = true;
    hero->GetTransform()->SetPosition(at);
    return hero;
  }
  engine::GameObject* Skill(int kind, HeroControl* caster, engine::Vector3 at, int damage) {
    engine::GameObject* object = engine::Instantiate(engine::Resources::Load(battle_content::SkillPath(kind)), at);
    object->GetComponent<SkillControl>()->GetObject(caster, caster->idHero, damage);
    return object;
  }
  // Returned as a Ref so that a test can wait for `!bullet`, the sign that the bullet is used up.
  engine::Ref<engine::GameObject> Bullet(HeroControl* shooter, engine::GameObject* target, int damage) {
    engine::Vector3 at = shooter->GetTransform()->Position();
    engine::GameObject* bullet = engine::Instantiate(engine::Resources::Load(battle_content::BulletPath(7)),
                                                     engine::Vector3{at.x + 0.5f, at.y + 0.5f, 0.f});
    bullet->GetComponent<BulletControl>()->GetObject(target, damage, shooter);
    return bullet;
  }
};

TEST_F(HeroOnDogsTest, ATravellingSkillHitsWithoutAFlinchAndAnAreaOfAHurtingCasterAlwaysFlinches) {
  HeroControl* caster = Caster(2, {-8.f, -1.f, 0.f});
  EnemyControl* dog = Dog({0.f, -1.f, 0.f});
  Skill(9, caster, {-1.5f, -0.6f, 0.f}, 300);
  RunSeconds(1.f);
  EXPECT_EQ(100000 - dog->healthNow, 300);
  EXPECT_FALSE(dog->isHurt) << "a travelling skill never makes a dog flinch";

  caster->skillHurt = true;
  // One flinch could be luck, so the hit is repeated five times. Both flags are cleared each
  // round, so isHurt has to come from that round's area.
  for (int i = 0; i < 5; ++i) {
    dog->isHurt = false;
    dog->isAttack = false;
    dog->GetTransform()->SetPosition({0.f, -1.f, -1.f});  // back from the last flinch's step
    int before = dog->healthNow;
    // The area may be gone by itself after two frames; the Ref shows that and guards the Destroy
    // below.
    engine::Ref<engine::GameObject> area = Skill(1, caster, {0.f, -1.f, 0.f}, 50);
    RunFrames(2);
    EXPECT_EQ(before - dog->healthNow, 50);
    EXPECT_TRUE(dog->isHurt) << "hit " << i;
    if (area) engine::Destroy(area.Get());
    RunSeconds(0.4f);
  }
}

TEST_F(HeroOnDogsTest, ABulletIsUsedUpOnADyingDogAndPassesOthers) {
  HeroControl* shooter = Caster(7, {-5.f, -1.f, 0.f});
  EnemyControl* between = Dog({-2.5f, -1.f, 0.f});
  EnemyControl* dying = Dog({0.f, -1.f, 0.f});
  // Only the flag is set: health stays at 100000, so any damage taken would show. The other dog
  // stands on the bullet's way from x = -4.5 to 0.
  dying->isDie = true;
  int passed = between->healthNow, aimed = dying->healthNow;
  engine::Ref<engine::GameObject> bullet = Bullet(shooter, dying->GetGameObject(), 80);
  ASSERT_TRUE(RunUntil([&] { return !bullet; }, 3.f));
  EXPECT_EQ(between->healthNow, passed);
  EXPECT_EQ(dying->healthNow, aimed) << "the dying dog ignores the hit";
}

TEST_F(HeroOnDogsTest, ABulletOfAShooterThatDiedStillHitsWithItsCritAndType) {
  HeroControl* shooter = Caster(7, {-5.f, -1.f, 0.f});
  EnemyControl* dog = Dog({0.f, -1.f, 0.f});
  shooter->crit = 100;  // every hit critical: twice the damage
  engine::Ref<engine::GameObject> bullet = Bullet(shooter, dog->GetGameObject(), 80);
  // The shooter goes before the bullet has had a frame to fly, yet the hit must still be 80 x 2 =
  // 160.
  engine::Destroy(shooter->GetGameObject());
  int before = dog->healthNow;
  ASSERT_TRUE(RunUntil([&] { return !bullet; }, 3.f));
  EXPECT_EQ(before - dog->healthNow, 160);
}

}  // namespace
