/*
 * Runs the thirty real hero kinds against one table of how each attacks and casts. One
 * parameterized test lets a hero fight a passive foe and records its attack animations, bullets
 * and damage; the other casts the skill on both sides at levels 1 to 3 and measures the object it
 * makes. Both play real animations, so strikes and skills come from animation events as in a
 * battle. Two further tests call the event and bullet code directly for cases a normal fight
 * doesn't reach, such as a strike without a target.
 */
#include <string>
#include <vector>

#include "battle/HeroFixture.h"
#include "battle/heroes/HeroKindTemplates.h"
#include "battle/heroes/Hero_7.h"
#include "battle/skills/Skill_1.h"
#include "battle/skills/Skill_2.h"
#include "data/HeroRecipe.h"
#include "engine/camera/CameraShake.h"
#include "online/PanelPvP.h"

namespace {

// The table of kinds, as the game describes them.
struct KindCase {
  int id;
  char attack;  // 'a' alternating, '1' always attack 1, '2' always attack 2
  bool bullet;
  bool singleObject;  // its skill makes one skill object now (17's trigger comes later)
  bool scales;
  bool shakes;
};

// The two tests read different columns: the attack test uses the pattern and the bullet flag, the
// skill test the last three. Rows without a single skill object are skipped by the skill test, so
// their scale and shake flags aren't checked there.
const KindCase kKinds[] = {
    {1, 'a', false, true, true, false},    {2, 'a', false, true, true, true},    {3, 'a', false, false, true, false},
    {4, 'a', false, false, true, false},   {5, '1', false, true, true, true},    {6, 'a', true, false, true, false},
    {7, '1', true, true, false, false},    {8, '1', true, false, false, false},  {9, '2', true, true, true, false},
    {10, '1', true, false, false, false},  {11, '1', true, false, false, false}, {12, '1', true, false, false, false},
    {13, 'a', false, false, false, false}, {14, '1', true, false, false, false}, {15, '1', true, true, true, true},
    {16, 'a', false, true, true, true},    {17, 'a', false, true, false, false}, {18, 'a', false, true, true, true},
    {19, 'a', false, true, true, true},    {20, '1', true, true, true, false},   {21, '1', true, false, true, false},
    {22, '1', true, false, false, false},  {23, 'a', false, true, true, true},   {24, '1', true, false, false, false},
    {25, '1', true, true, true, false},    {26, '1', true, true, false, false},  {27, 'a', false, false, false, false},
    {28, '1', true, true, true, true},     {29, '1', true, true, true, true},    {30, 'a', false, false, false, false}};

std::string KindName(const ::testing::TestParamInfo<KindCase>& info) { return "Hero" + std::to_string(info.param.id); }

class HeroKindsTest : public HeroTest, public ::testing::WithParamInterface<KindCase> {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    // Opens in PvP mode, where a hero on the opposing side gets its tag and facing during set-up.
    OpenScene(4, 1);
    // One default competitor stands in for the opposing player. The counter is static and would
    // otherwise keep its value from an earlier test.
    DataManager::Instance->enemyPvP_Get.listCompetitor = {EnemPvP_Get{}};
    PanelPvP::countEnemy = 0;
  }
  // Loads the real kind, not the fixture's test kind. The position is set again after the set-up
  // frame, because that frame may have moved the hero and the tests measure from it.
  HeroControl* Kind(int id, bool opposing, engine::Vector3 at) {
    HeroControl* hero = Place(id, 0, opposing, at, "HeroPrefabs/Cat_");
    RunFrames(1);
    hero->CancelInvoke();
    hero->GetTransform()->SetPosition(at);
    return hero;
  }
  // A foe that stands, never dodges and never dies.
  HeroControl* Dummy(engine::Vector3 at) {
    // Slot 1 and the fixture's own test kind, so that nothing the dummy does depends on the kind
    // under test.
    HeroControl* foe = Place(1, 1, true, at);
    RunFrames(1);
    foe->CancelInvoke();
    foe->speed = 0.f;
    foe->agile = -1;
    // Its health may fall below zero without ending the fight, so it can take as many strikes as
    // the test needs.
    foe->immortal = true;
    foe->GetTransform()->SetPosition(at);
    return foe;
  }
  static int CountNamed(const std::string& name) {
    int n = 0;
    for (const auto& object : engine::Engine::Get().Objects()) {
      if (!object->IsDestroyed() && object->Name() == name) ++n;
    }
    return n;
  }
  static engine::GameObject* Named(const std::string& name) {
    for (const auto& object : engine::Engine::Get().Objects()) {
      if (!object->IsDestroyed() && object->Name() == name) return object.get();
    }
    return nullptr;
  }
  // Casts as the skill queue will: the hero held still, its skill animation played for real.
  void Cast(HeroControl* hero, int level) {
    // Set before the animation starts: the skill is made at the release event, and its damage and
    // size depend on the level.
    hero->levelSkillHero = level;
    // A flinching hero doesn't walk, so its position stays fixed while the skill is placed
    // relative to it.
    hero->isHurt = true;
    hero->isAttack = false;
    hero->anim->State().SetAnimation(0, hero->strSkill, false);
    RunSeconds(0.7f);  // past the release event
  }
};

TEST_P(HeroKindsTest, AttacksInItsPatternAndStrikesItsWay) {
  const KindCase& c = GetParam();
  HeroControl* hero = Kind(c.id, false, {0.f, -1.f, 0.f});
  HeroControl* foe = Dummy({0.6f, -1.f, 0.f});
  hero->Target = foe->GetGameObject();
  // The foe is 0.6 away, well inside this reach, so attacks start without any walking.
  hero->minDistanceAttackX = 2.f;
  hero->minDistanceAttackY = 1.f;
  hero->timeBetweenAttack = 0.05f;
  hero->agile = 200;  // the foe's stray hits never land
  int health = foe->healthNow;
  std::vector<std::string> attacks;
  bool sawBullet = false;
  std::string last;
  // Stops at four attacks, enough to show an alternating pattern twice, or after 360 frames so
  // that a hero who never attacks fails the count below and doesn't hang the test.
  for (int frame = 0; frame < 60 * 6 && attacks.size() < 4; ++frame) {
    RunFrames(1);
    const std::string& now = Playing(hero);
    // An attack is counted when the animation changes to it. Two equal attacks in a row count as
    // two only because another animation is seen playing between them.
    if (now != last && (now == "hero_gongji1" || now == "hero_gongji2")) attacks.push_back(now);
    last = now;
    // Looked for on each frame, as a bullet may hit and be gone before the loop ends.
    if (CountNamed("Bullet_" + std::to_string(c.id)) > 0) sawBullet = true;
  }
  ASSERT_EQ(attacks.size(), 4u);
  for (std::size_t i = 0; i < attacks.size(); ++i) {
    // Alternating kinds begin with attack 1, so indexes 0 and 2 expect gongji1, and 1 and 3 expect
    // gongji2.
    std::string expected = c.attack == '2' || (c.attack == 'a' && i % 2 == 1) ? "hero_gongji2" : "hero_gongji1";
    EXPECT_EQ(attacks[i], expected) << "attack " << i;
  }
  // Time for the last strike, or a bullet still in flight, to land.
  RunSeconds(0.8f);
  EXPECT_LT(foe->healthNow, health) << "the strikes landed";
  // Total damage must be a whole multiple of one strike: with 25 a strike, a loss of 75 passes and
  // 80 does not.
  EXPECT_EQ((health - foe->healthNow) % hero->damageNow, 0);
  EXPECT_EQ(sawBullet, c.bullet);
}

TEST_P(HeroKindsTest, CastsItsSkillObjectAheadScaledByLevelOnBothSides) {
  const KindCase& c = GetParam();
  if (!c.singleObject) GTEST_SKIP() << "another shape: HeroSkillShapesTest";
  const std::string skill = "Skill_" + std::to_string(c.id);
  for (bool opposing : {false, true}) {
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE((opposing ? "opposing, level " : "own side, level ") + std::to_string(level));
      HeroControl* hero = Kind(c.id, opposing, {opposing ? 4.f : -4.f, -1.2f, 0.f});
      auto* shake = registry->_Cam->GetComponent<engine::CameraShake>();
      RunSeconds(1.f);  // earlier shakes end
      Cast(hero, level);
      engine::GameObject* object = Named(skill);
      ASSERT_NE(object, nullptr);
      // Mirrors the opposing side: both the offset in x and the scale in x change sign, while y is
      // the same for both.
      float f = opposing ? -1.f : 1.f;
      engine::Vector3 at = hero->GetTransform()->Position();
      engine::Vector3 placed = object->GetTransform()->Position();
      // A travelling object has flown on since: its flight began where it was made.
      if (auto* travelling = object->GetComponent<Skill_1>()) placed.x = travelling->startPosX;
      EXPECT_NEAR(placed.x, at.x + f * hero->skillPoint.x, 1e-3f);
      EXPECT_NEAR(placed.y, at.y + hero->skillPoint.y, 1e-3f);
      // Each level above the first adds 0.3: level 3 gives 1.6, so an opposing skill has scale
      // -1.6 in x and 1.6 in y. Kinds that don't scale stay at 1.
      float s = c.scales ? 1.f + 0.3f * static_cast<float>(level - 1) : 1.f;
      EXPECT_NEAR(object->GetTransform()->LocalScale().x, f * s, 1e-4f);
      EXPECT_NEAR(object->GetTransform()->LocalScale().y, s, 1e-4f);
      auto* control = object->GetComponent<SkillControl>();
      EXPECT_EQ(control->damageSkill, hero->ReturnDamage(level));
      EXPECT_EQ(control->isBoss, opposing);
      EXPECT_EQ(shake->IsShaking(), c.shakes);
      // Hero and skill object both go before the next round; a leftover would be found first by
      // name and measured in place of the new one.
      engine::Destroy(hero->GetGameObject());
      if (object) engine::Destroy(object);
      RunFrames(1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeroKindsTest, ::testing::ValuesIn(kKinds), KindName);

class HeroKindEventsTest : public HeroTest {};

TEST_F(HeroKindEventsTest, OtherEventsDoNothingAndStrikesWithoutATargetHitNothing) {
  OpenScene(4, 1);
  HeroControl* melee = Place(1, 0, false, {0.f, -1.f, 0.f}, "HeroPrefabs/Cat_");
  HeroControl* ranged = Place(7, 1, false, {0.f, -1.4f, 0.f}, "HeroPrefabs/Cat_");
  RunFrames(1);
  const engine::TrackEntry* entry = melee->anim->State().GetCurrent(0);
  // Counted right before the calls, with no frame run in between, so a change can come from the
  // two events alone. A hit would add at least its floating number.
  std::size_t objects = engine::Engine::Get().Objects().size();
  melee->OnEvent(*entry, engine::AnimationEvent{"footstep", 0.1f});
  melee->OnEvent(*entry, engine::AnimationEvent{"attack", 0.1f});  // no target: no hit
  EXPECT_EQ(engine::Engine::Get().Objects().size(), objects);
  ranged->OnEvent(*entry, engine::AnimationEvent{"attack", 0.1f});  // a bullet without a target
  // A Ref and not a raw pointer, because the bullet is destroyed during the frames below and the
  // Ref then reads false.
  engine::Ref<engine::GameObject> bullet = nullptr;
  for (const auto& object : engine::Engine::Get().Objects()) {
    if (object->Name() == "Bullet_7") bullet = object.get();
  }
  ASSERT_TRUE(bullet);
  RunFrames(2);
  EXPECT_FALSE(bullet) << "gone on its first frame";
}

TEST_F(HeroKindEventsTest, TheOpposingSidesBulletStartsLeftOfItsPointAtDepthZero) {
  OpenScene(4, 1);
  DataManager::Instance->enemyPvP_Get.listCompetitor = {EnemPvP_Get{}};
  HeroControl* own = Place(1, 0, false, {-3.f, -1.f, 0.f});
  HeroControl* foe = Place(7, 0, true, {3.f, -1.f, 0.f}, "HeroPrefabs/Cat_");
  RunFrames(1);
  foe->Target = own->GetGameObject();
  // Valid because the hero was loaded from the real prefabs; the fixture's default path would
  // build a test kind and make this cast undefined.
  auto* kind = static_cast<Hero_7*>(foe);
  // Read before spawning, in the same frame, so the 1.1 offset is measured from where the point
  // was at that moment.
  engine::Vector3 point = kind->bulletPoint->GetTransform()->Position();
  kind->SpawnBullet();
  engine::GameObject* bullet = nullptr;
  for (const auto& object : engine::Engine::Get().Objects()) {
    if (!object->IsDestroyed() && object->Name() == "Bullet_7") bullet = object.get();
  }
  ASSERT_NE(bullet, nullptr);
  EXPECT_NEAR(bullet->GetTransform()->Position().x, point.x - 1.1f, 1e-4f);
  EXPECT_FLOAT_EQ(bullet->GetTransform()->Position().z, 0.f);
  // The first frame moves the bullet from depth 0 to 0.01 below its hero's z and turns it to face
  // left.
  RunFrames(1);
  EXPECT_NEAR(bullet->GetTransform()->Position().z, foe->GetTransform()->Position().z - 0.01f, 1e-4f);
  EXPECT_FLOAT_EQ(bullet->GetTransform()->LocalScale().x, -1.f);
}

}  // namespace
