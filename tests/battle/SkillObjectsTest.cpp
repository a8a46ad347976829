/*
 * Checks who loses health, and how much, when skill objects and bullets meet heroes of either
 * side. Still places a hero and pins it down, Make loads a skill object and hands it its caster
 * and damage, and frames are then run so that contacts happen. Results are read as health before
 * minus health after, so the starting health must be taken after Still returns, since Still
 * overwrites it. Objects that may vanish during a test are held in an engine Ref, which turns
 * false once they are destroyed.
 */
#include <cmath>

#include "battle/heroes/BulletControl.h"
#include "battle/HeroFixture.h"
#include "battle/heroes/HeroKindTemplates.h"
#include "battle/skills/Skill_1.h"
#include "battle/skills/Skill_2.h"
#include "online/PanelPvP.h"

namespace {

// Skill objects and bullets between the two sides of a PvP battle: the casters are stand-in
// heroes that hold still, the foes never dodge.
class SkillObjectsTest : public HeroTest {
 protected:
  // The base SetUp and OpenScene come before the store is written through DataManager::Instance.
  // The list is left with one competitor, and countEnemy is static, so it is reset to 0 here
  // rather than keeping a value from an earlier test.
  void SetUp() override {
    HeroTest::SetUp();
    OpenScene(4, 1);
    DataManager::Instance->enemyPvP_Get.listCompetitor = {EnemPvP_Get{}};
    PanelPvP::countEnemy = 0;
  }
  // The fields are set after one frame has run, so nothing the hero does in that first frame can
  // undo them. The position is written a second time because the hero may have moved meanwhile.
  // The immortal flag does not stop health from dropping, which the expected losses rely on.
  HeroControl* Still(int id, bool opposing, engine::Vector3 at) {
    HeroControl* hero = Place(id, 0, opposing, at);
    RunFrames(1);
    hero->CancelInvoke();
    hero->speed = 0.f;
    hero->agile = -1;
    hero->immortal = true;
    hero->isStop = true;  // no attacks of its own
    hero->GetTransform()->SetPosition(at);
    hero->healthNow = 100000;
    return hero;
  }
  // Runs no frame itself, so a test can still change the object or the foes before the first
  // contact. A null caster is passed on with hero id 0.
  engine::GameObject* Make(const std::string& path, HeroControl* caster, engine::Vector3 at, int damage) {
    engine::GameObject* object = engine::Instantiate(engine::Resources::Load(path), at);
    object->GetComponent<SkillControl>()->GetObject(caster, caster ? caster->idHero : 0, damage);
    return object;
  }
};

struct PairCase {
  const char* name;
  // True loads the object of skill path 9, false that of skill path 1.
  bool travelling;
  bool casterOpposing;
  bool foeOpposing;
  int loss;  // health the foe loses
};

class SkillPairTest : public SkillObjectsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(SkillPairTest, CasterSideAgainstFoeSide) {
  const PairCase& c = GetParam();
  // The caster stands 8 units off on its own side, while the object is created right on the foe,
  // so the result depends on the sides and not on any flight.
  HeroControl* caster = Still(2, c.casterOpposing, {c.casterOpposing ? 8.f : -8.f, -1.f, 0.f});
  HeroControl* foe = Still(3, c.foeOpposing, {0.f, -1.f, 0.f});
  int before = foe->healthNow;
  Make(battle_content::SkillPath(c.travelling ? 9 : 1), caster, {0.f, -1.f, 0.f}, 40);
  RunFrames(3);
  EXPECT_EQ(before - foe->healthNow, c.loss);
}

// A foe on the caster's own side loses nothing. The 141 is the 101 of that row's name plus the 40
// given to Make; the same object cast from the other side deals just the 40.
INSTANTIATE_TEST_SUITE_P(Pairs, SkillPairTest,
                         ::testing::Values(PairCase{"TravellingOwnOnOpposing", true, false, true, 40},
                                           PairCase{"TravellingOpposingOnOwn", true, true, false, 40},
                                           PairCase{"TravellingOwnOnOwn", true, false, false, 0},
                                           PairCase{"TravellingOpposingOnOpposing", true, true, true, 0},
                                           PairCase{"AreaOwnOnOpposing", false, false, true, 40},
                                           PairCase{"AreaOpposingOnOwnStrikes101First", false, true, false, 141},
                                           PairCase{"AreaOwnOnOwn", false, false, false, 0}),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST_F(SkillObjectsTest, NothingHitsOnceTheCasterIsGone) {
  HeroControl* caster = Still(2, false, {-8.f, -1.f, 0.f});
  HeroControl* foe = Still(3, true, {0.f, -1.f, 0.f});
  int before = foe->healthNow;
  engine::GameObject* area = Make(battle_content::SkillPath(1), caster, {0.f, -1.f, 0.f}, 40);
  // Switched off before any frame has run, so the object cannot strike while its caster still
  // exists. It first acts after the caster is gone.
  area->SetActive(false);
  engine::Destroy(caster->GetGameObject());
  RunFrames(1);
  area->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(foe->healthNow, before);
}

TEST_F(SkillObjectsTest, TravellingSkillFliesThirteenUnitsOnEitherSide) {
  for (bool opposing : {false, true}) {
    HeroControl* caster = Still(9, opposing, {0.f, 3.f, 0.f});
    engine::Ref<engine::GameObject> skill = Make(battle_content::SkillPath(9), caster, {0.f, 3.f, 0.f}, 10);
    auto* flight = skill->GetComponent<Skill_1>();
    float last = 0.f;
    while (skill) {
      // Read before each frame, so after the loop it holds the last position at which the object
      // still existed.
      last = skill->GetTransform()->Position().x;
      RunFrames(1);
    }
    // The slack is 4.5 / 60 = 0.075 plus 0.001, so the last position seen lies between about
    // 12.924 and 13. Taking the absolute value lets one bound serve both directions.
    EXPECT_NEAR(std::fabs(last), 13.f, 4.5f / 60.f + 1e-3f) << (opposing ? "flying left" : "flying right");
    EXPECT_LT(std::fabs(last), 13.f);
    (void)flight;
    // Clears the field so that the second pass does not start with the first caster on the same
    // spot.
    engine::Destroy(caster->GetGameObject());
    RunFrames(1);
  }
}

TEST_F(SkillObjectsTest, APiercingObjectHitsEachFoeOncePerEntry) {
  HeroControl* caster = Still(4, false, {-8.f, -1.f, 0.f});
  HeroControl* first = Still(3, true, {-2.f, -1.f, 0.f});
  HeroControl* second = Still(5, true, {1.f, -1.f, 0.f});
  int a = first->healthNow, b = second->healthNow;
  engine::Ref<engine::GameObject> skill = Make(battle_content::SkillPath(4), caster, {-4.f, -1.f, 0.f}, 25);
  // Neither foe flinches (a flinch steps it out of the object and back in: a second entry).
  first->isSkill = true;
  second->isSkill = true;
  // Long enough to pass both foes, 2 and 5 units ahead of the start at -4. The overlap lasts many
  // frames, so a loss of exactly 25 shows that staying inside the object costs nothing more.
  RunSeconds(2.f);
  EXPECT_EQ(a - first->healthNow, 25);
  EXPECT_EQ(b - second->healthNow, 25);
  EXPECT_TRUE(skill) << "it flies on";
}

TEST_F(SkillObjectsTest, HeroTwentyFoursObjectHitsEveryFoeItTouchesInItsFirstFrameThenGoes) {
  HeroControl* caster = Still(24, false, {-8.f, -1.f, 0.f});
  HeroControl* first = Still(3, true, {0.f, -1.f, 0.f});
  // Only 0.1 from the first foe, so both touch the object in the same frame and neither may use it
  // up before the other is hit.
  HeroControl* second = Still(5, true, {0.1f, -1.f, 0.f});
  int a = first->healthNow, b = second->healthNow;
  engine::Ref<engine::GameObject> skill = Make(battle_content::SkillPath(24), caster, {0.f, -1.f, 0.f}, 30);
  RunFrames(2);
  EXPECT_EQ(a - first->healthNow, 30);
  EXPECT_EQ(b - second->healthNow, 30);
  EXPECT_FALSE(skill);
}

TEST_F(SkillObjectsTest, AreaSkillEndsWhenItsAnimationCompletes) {
  HeroControl* caster = Still(1, false, {-8.f, -1.f, 0.f});
  engine::Ref<engine::GameObject> area = Make(battle_content::SkillPath(1), caster, {0.f, -1.f, 0.f}, 10);
  EXPECT_EQ(area->GetComponent<Skill_2>()->strSkill, "TX_hero_1");
  // Brackets the end of the animation: still there at 0.9 s, gone by 1.1 s.
  RunSeconds(0.9f);
  EXPECT_TRUE(area);
  RunSeconds(0.2f);
  EXPECT_FALSE(area);
}

TEST_F(SkillObjectsTest, ABulletHitsOnlyItsTargetAndNothingOnceTheTargetIsGone) {
  HeroControl* shooter = Still(7, false, {-6.f, -1.f, 0.f});
  HeroControl* between = Still(3, true, {-3.f, -1.f, 0.f});
  HeroControl* target = Still(5, true, {0.f, -1.f, 0.f});
  int passed = between->healthNow, aimed = target->healthNow;
  // Starts every bullet at x = -5.5, so the hero at -3 stands on the way to the target at 0.
  auto shoot = [&](engine::GameObject* at) {
    engine::GameObject* bullet =
        engine::Instantiate(engine::Resources::Load(battle_content::BulletPath(7)), engine::Vector3{-5.5f, -0.5f, 0.f});
    bullet->GetComponent<BulletControl>()->GetObject(at, 60, shooter);
    return engine::Ref<engine::GameObject>(bullet);
  };
  engine::Ref<engine::GameObject> bullet = shoot(target->GetGameObject());
  ASSERT_TRUE(RunUntil([&] { return !bullet; }, 3.f));
  EXPECT_EQ(between->healthNow, passed) << "passed through";
  EXPECT_EQ(aimed - target->healthNow, 60);

  engine::Ref<engine::GameObject> second = shoot(target->GetGameObject());
  // Short enough that the bullet is still on its way when its target is destroyed.
  RunSeconds(0.2f);
  engine::Destroy(target->GetGameObject());
  RunFrames(2);
  EXPECT_FALSE(second) << "gone in flight with its target";
}

}  // namespace
