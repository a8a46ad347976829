// The skill shapes beyond the single skill object: series and bursts of objects over time, the
// late trigger of hero 17, and what heroes 8, 11, 12, 14 and 27 do to their side and their foes.
#include <cmath>
#include <string>

#include "battle/heroes/Hero_10.h"
#include "battle/heroes/Hero_17.h"
#include "battle/heroes/Hero_21.h"
#include "battle/heroes/Hero_24.h"
#include "battle/heroes/Hero_27.h"
#include "battle/heroes/Hero_3.h"
#include "battle/heroes/Hero_4.h"
#include "battle/heroes/Hero_6.h"
#include "battle/KindFixture.h"
#include "battle/skills/SkillControl.h"
#include "engine/camera/CameraShake.h"
#include "engine/physics/Collider2D.h"

namespace {

// Casts hero skills and checks the objects they make: how many, when, where, how large and with
// what damage. Record makes a hero's objects show up in BirthRecorder::births, which the tests
// read once enough time has run. One parameterised test takes its expectations from the rows of
// kShapes. The others cover a level changed during a burst, a hero destroyed during a series, two
// overlapping casts and an area that starts with its collider off. The list of births is static,
// so a test that moves on to a second hero clears it first.
enum class Shape { Series, Burst };

// One cast and what it must produce. Object k is due k * apart seconds after the first, so three
// objects 0.2 s apart come at 0, 0.2 and 0.4 s.
struct ShapeCase {
  // Becomes the last part of the test's name, so it has to differ from row to row and use only
  // letters and digits.
  const char* name;
  int id;
  bool opposing;
  int level;
  int count;    // objects made
  float apart;  // seconds between two objects
  Shape shape;
  // Whether the size grows by 0.3 with each level above the first: level 3 gives 1.6.
  bool scales;
  bool shakes;  // once, one wait after the last object
};

// In the Series rows the count equals the level. Hero 10 makes two objects per level, hero 24 five
// at level 1 and nine at level 3. The last two rows use levels that make nothing; such a row must
// keep shakes false, because the shake check reads the last birth.
const ShapeCase kShapes[] = {
    {"Hero21Level3", 21, false, 3, 3, 0.2f, Shape::Series, true, false},
    {"Hero21Level3Opposing", 21, true, 3, 3, 0.2f, Shape::Series, true, false},
    {"Hero3Level1", 3, false, 1, 1, 0.3f, Shape::Series, true, true},
    {"Hero3Level2Opposing", 3, true, 2, 2, 0.3f, Shape::Series, true, true},
    {"Hero4Level2", 4, false, 2, 2, 0.3f, Shape::Series, true, false},
    {"Hero6Level3Opposing", 6, true, 3, 3, 0.3f, Shape::Series, true, false},
    {"Hero10Level2", 10, false, 2, 4, 0.2f, Shape::Burst, false, false},
    {"Hero10Level1Opposing", 10, true, 1, 2, 0.2f, Shape::Burst, false, false},
    {"Hero24Level3", 24, false, 3, 9, 0.1f, Shape::Burst, false, false},
    {"Hero24Level1Opposing", 24, true, 1, 5, 0.1f, Shape::Burst, false, false},
    {"Hero10Level0", 10, false, 0, 0, 0.2f, Shape::Burst, false, false},
    {"Hero24Level4", 24, false, 4, 0, 0.1f, Shape::Burst, false, false},
};

class HeroSkillShapesTest : public KindTest, public ::testing::WithParamInterface<ShapeCase> {
 protected:
  // The kind, its skill objects recorded.
  HeroControl* Caster(int id, bool opposing, engine::Vector3 at) {
    // A hero id new to kShapes needs its case here; without one the test stops at its null check.
    switch (id) {
      case 3:
        return Recorded<Hero_3>(id, opposing, at);
      case 4:
        return Recorded<Hero_4>(id, opposing, at);
      case 6:
        return Recorded<Hero_6>(id, opposing, at);
      case 10:
        return Recorded<Hero_10>(id, opposing, at);
      case 21:
        return Recorded<Hero_21>(id, opposing, at);
      case 24:
        return Recorded<Hero_24>(id, opposing, at);
      default:
        return nullptr;
    }
  }
  template <class Kind>
  Kind* Recorded(int id, bool opposing, engine::Vector3 at) {
    Kind* hero = Hero<Kind>(id, opposing, at);
    // Recording has to start before the cast, or the first object would be missed.
    Record(hero);
    return hero;
  }
};

TEST_P(HeroSkillShapesTest, MakesItsObjectsWhereAndWhenItsShapeSays) {
  const ShapeCase& c = GetParam();
  Open(true);
  const engine::Vector3 at{c.opposing ? 3.f : -3.f, -1.2f, 0.f};
  HeroControl* hero = Caster(c.id, c.opposing, at);
  ASSERT_NE(hero, nullptr);
  auto* shake = registry->_Cam->GetComponent<engine::CameraShake>();
  RunSeconds(1.f);  // a shake of the set-up ends
  ASSERT_FALSE(shake->IsShaking());
  Cast(hero, c.level);
  double shakeStart = -1.0;
  // The shake is looked for before each frame, so one that began during Cast is seen too, and only
  // its first sighting is kept. The 120 frames must outlast the slowest row: hero 24 at level 3
  // makes its ninth object 0.8 s after the first.
  for (int frame = 0; frame < 120; ++frame) {
    if (shakeStart < 0.0 && shake->IsShaking()) shakeStart = engine::Engine::Get().time;
    RunFrames(1);
  }
  const auto& births = BirthRecorder::births;
  ASSERT_EQ(static_cast<int>(births.size()), c.count);
  // Mirrors the x offsets and the x scale for the opposing side, which faces the other way.
  const float f = c.opposing ? -1.f : 1.f;
  const engine::Vector2 point = hero->skillPoint;
  for (int k = 0; k < c.count; ++k) {
    SCOPED_TRACE("object " + std::to_string(k));
    const ObjectBirth& birth = births[static_cast<std::size_t>(k)];
    // Measured from the first birth with a tolerance that does not grow with k, so a delay adding
    // up from step to step would fail.
    EXPECT_NEAR(birth.time - births[0].time, k * c.apart, kFrameSlack);
    if (c.shape == Shape::Series) {
      // Each step goes 1.5 further ahead: for a hero at x = -3 the third object stands at -3 +
      // point.x + 3.
      EXPECT_NEAR(birth.position.x, at.x + f * (point.x + 1.5f * static_cast<float>(k)), 1e-4f);
      EXPECT_NEAR(birth.position.y, at.y + point.y, 1e-4f);
    } else {
      EXPECT_NEAR(birth.position.x, at.x + f * point.x, 1e-4f);
      // Burst objects share one x but may differ in height, so only a band is checked: 0.5 to
      // point.y + 0.5 above hero 10, point.y to point.y + 0.5 above hero 24.
      float low = c.id == 10 ? 0.5f : point.y;
      float high = c.id == 10 ? point.y + 0.5f : point.y + 0.5f;
      EXPECT_GE(birth.position.y, at.y + low - 1e-4f);
      EXPECT_LE(birth.position.y, at.y + high + 1e-4f);
    }
    float s = c.scales ? 1.f + 0.3f * static_cast<float>(c.level - 1) : 1.f;
    EXPECT_NEAR(birth.scale.x, f * s, 1e-4f);
    EXPECT_NEAR(birth.scale.y, s, 1e-4f);
  }
  if (c.shakes) {
    ASSERT_GE(shakeStart, 0.0) << "the series ends with a shake";
    // Hero 3 at level 2 makes objects at 0 and 0.3 s, so its shake is due at 0.6 s. The slack is
    // doubled because the shake's start is itself only read between frames.
    EXPECT_NEAR(shakeStart - births.back().time, c.apart, 2 * kFrameSlack) << "one wait after the last object";
  } else {
    EXPECT_LT(shakeStart, 0.0) << "this shape shakes nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HeroSkillShapesTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

class HeroSkillSequencesTest : public KindTest {};

TEST_F(HeroSkillSequencesTest, EachObjectOfABurstTakesTheDamageOfTheLevelAtItsMaking) {
  Open(false);
  auto* hero = Hero<Hero_24>(24, false, {-3.f, -1.2f, 0.f});
  Record(hero);
  Cast(hero, 1);             // five objects, 0.1 s apart
  hero->levelSkillHero = 3;  // a tap during the burst: its count stays, its damage follows
  RunSeconds(1.f);
  ASSERT_EQ(BirthRecorder::births.size(), 5u);
  // Reads the damage from the object itself, so both objects checked below must still exist after
  // the wait.
  auto damageOf = [](const ObjectBirth& birth) { return birth.object->GetComponent<SkillControl>()->damageSkill; };
  EXPECT_EQ(damageOf(BirthRecorder::births.front()), hero->ReturnDamage(1));
  EXPECT_EQ(damageOf(BirthRecorder::births.back()), hero->ReturnDamage(3));
}

TEST_F(HeroSkillSequencesTest, ASeriesEndsWithItsHeroAndTwoCastsRunSideBySide) {
  Open(false);
  // Destroyed after its first object: the rest of the series never comes; the first stays.
  auto* gone = Hero<Hero_21>(21, false, {-3.f, -1.2f, 0.f});
  Record(gone);
  Cast(gone, 3);
  ASSERT_EQ(BirthRecorder::births.size(), 1u);
  // The two objects still to come would be due 0.2 and 0.4 s after the first.
  engine::Destroy(gone->GetGameObject());
  RunSeconds(0.5f);  // past two more steps, within the first object's own second
  EXPECT_EQ(BirthRecorder::births.size(), 1u);
  EXPECT_TRUE(BirthRecorder::births[0].object) << "what was made stays";

  // Two casts 0.1 s apart: both series run to their ends.
  BirthRecorder::births.clear();
  auto* twice = Hero<Hero_4>(4, false, {-3.f, -1.6f, 0.f}, 1);
  Record(twice);
  // SpawnSkill is called directly here, so the level is set by hand and the second cast can begin
  // while the first series is still running.
  twice->levelSkillHero = 2;
  twice->SpawnSkill();
  RunSeconds(0.1f);
  twice->SpawnSkill();
  RunSeconds(1.f);
  const auto& births = BirthRecorder::births;
  ASSERT_EQ(births.size(), 4u);
  // Hero 4 makes two objects 0.3 s apart at level 2, so the births interleave: the first cast's at
  // 0 and 0.3 s, the second's at 0.1 and 0.4 s. That makes births[2] the partner of births[0].
  const double t0 = births[0].time;
  EXPECT_NEAR(births[1].time - t0, 0.1, kFrameSlack);
  EXPECT_NEAR(births[2].time - t0, 0.3, kFrameSlack);
  EXPECT_NEAR(births[3].time - t0, 0.4, 2 * kFrameSlack);
  EXPECT_NEAR(births[2].position.x - births[0].position.x, 1.5f, 1e-4f) << "the first series' second step";
}

TEST_F(HeroSkillSequencesTest, Hero17sObjectHitsOnlyFromItsDelayOn) {
  Open(false);
  auto* hero = Hero<Hero_17>(17, false, {-3.f, -1.2f, 0.f});
  Record(hero);
  // A dog standing inside the area from the start.
  EnemyControl* dog = Dog({-3.f + hero->skillPoint.x, -1.2f, 0.f});
  dog->healthNow = 1000000;
  dog->maxHealth = 1000000;
  const int full = dog->healthNow;
  Cast(hero, 1);
  ASSERT_EQ(BirthRecorder::births.size(), 1u);
  engine::GameObject* area = BirthRecorder::births[0].object.Get();
  ASSERT_NE(area, nullptr);
  auto* box = area->GetComponent<engine::Collider2D>();
  EXPECT_FALSE(box->Enabled());
  // This wait and the next one enclose the 0.6 s delay: at 0.55 s the collider is still off, at
  // 0.65 s it is on and has hit exactly once.
  RunSeconds(0.55f);
  EXPECT_EQ(dog->healthNow, full) << "no hit before 0.6 s";
  EXPECT_FALSE(box->Enabled());
  RunSeconds(0.1f);
  EXPECT_TRUE(box->Enabled());
  EXPECT_EQ(dog->healthNow, full - hero->ReturnDamage(1)) << "the dog already inside gets its enter";

  // Gone before its delay: nothing to switch on, nothing happens.
  hero->DelayEnableBox(nullptr);
  engine::GameObject* early = engine::GameObject::Create("early");
  hero->DelayEnableBox(early);
  engine::Destroy(early);
  // Runs past the 0.6 s delay, so the pending switch-on comes due with its object already
  // destroyed.
  RunSeconds(0.7f);
  EXPECT_TRUE(hero->GetGameObject()->ActiveInHierarchy());
}

}  // namespace
