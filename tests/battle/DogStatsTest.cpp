/*
 * Checks the numbers a dog starts a fight with: health and damage scaled by the stage row of the
 * current level, reach drawn around the table's distances, speed, and the boss bars it binds. Most
 * tests prepare the level, the table rows or a preset first, then add dogs and run one frame,
 * after which the values are read. The store, the level and the instance holders are shared state
 * edited in place, so the order of these steps decides what a dog sees. The recipe that looks up
 * table rows by id is tested directly, along with how it is replaced between scenes.
 */
#include <limits>

#include "battle/DogFixture.h"
#include "battle/dogs/EnemyRecipe.h"
#include "engine/core/Log.h"

namespace {

class DogStatsTest : public DogTest {};

// The result is value x (1 + t): 22 at t 0.474 is 22 x 1.474 = 32.428, so 32. Rounding halves up
// would turn 4.5 into 5, which is why both 4.5 and 7.5 are tried. A product past an int limit
// stops at that limit and NaN gives 0, because converting either straight to int is undefined in
// C++.
TEST(DogStatRounding, ScalesInSinglePrecisionRoundingHalfToEvenAndHeldAtIntLimits) {
  struct Case {
    float t;
    int value;
    int expected;
  };
  const Case cases[] = {
      {0.5f, 3, 4},  // 4.5 to the even 4
      {0.5f, 5, 8},  // 7.5 to the even 8
      {0.f, 260, 260},
      {0.474f, 22, 32},  // 32.428
      {-1.f, 500, 0},
      {1e9f, 1000000, std::numeric_limits<int>::max()},
      {1e9f, -1000000, std::numeric_limits<int>::min()},
      {std::numeric_limits<float>::quiet_NaN(), 10, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EnemyControl::ScaleStat(c.t, c.value), c.expected) << c.t << " x " << c.value;
  }
}

TEST_F(DogStatsTest, HealthAndDamageFollowTheLevelRowWithRowZeroBelowAndTheLastRowAbove) {
  struct Case {
    int level;
    std::size_t row;  // the stage row whose t the dog must use
    bool logged;
  };
  // The row is level - 1, held inside the table: level 10 uses row 9, levels 0 and -5 fall to row
  // 0, and 61 stops at row 59. Running off the top is logged, running off the bottom is not.
  const Case cases[] = {{0, 0, false}, {1, 0, false}, {2, 1, false}, {10, 9, false}, {61, 59, true}, {-5, 0, false}};
  LoadArena(1);
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    MapManager::LevelNow = c.level;
    auto& rows = store->stageDataGet.lstStageGet;
    for (auto& row : rows) row.t = 3.f;  // any row but the right one gives 4x
    // With t at 0.5 the base values 3 and 5 become 4.5 and 7.5, hence the 4 and 8 below. A dog
    // reading a neighbouring row would show 12 and 20.
    rows[c.row].t = 0.5f;
    store->enemyDatatGet.lstEnemyGet[0].health = 3;
    store->enemyDatatGet.lstEnemyGet[0].damage = 5;
    // Cleared for each level so that a line logged for an earlier one can't decide this check.
    engine::Log::Clear();
    EnemyControl* dog = AddDog(1, {0.f, -1.f, 0.f});
    RunFrames(1);
    EXPECT_EQ(dog->maxHealth, 4);
    EXPECT_EQ(dog->healthNow, 4);
    EXPECT_EQ(dog->damageEnemy, 8);
    EXPECT_EQ(engine::Log::Contains("beyond the levels table"), c.logged);
  }
}

TEST_F(DogStatsTest, APresetOfTheUnkillableHealthIsKeptAndAnyOtherPresetIsReplaced) {
  LoadArena(10);
  EnemyControl* unkillable = AddDog(3, {0.f, -1.f, 0.f}, EnemyControl::kUnkillableHealth);
  // An ordinary preset, however large, is overwritten with the table's 400 scaled by row 9, the
  // row of level 10.
  EnemyControl* other = AddDog(3, {0.f, -1.f, 0.f}, 99999);
  RunFrames(1);
  EXPECT_EQ(unkillable->maxHealth, EnemyControl::kUnkillableHealth);
  EXPECT_EQ(unkillable->healthNow, EnemyControl::kUnkillableHealth);
  EXPECT_EQ(other->healthNow, other->maxHealth);
  EXPECT_EQ(other->maxHealth, EnemyControl::ScaleStat(store->stageDataGet.lstStageGet[9].t, 400));
  // The exemption covers health alone: damage is scaled the same way for both dogs.
  EXPECT_EQ(unkillable->damageEnemy, other->damageEnemy);
}

TEST_F(DogStatsTest, EachDogDrawsItsOwnReachOnceAndTakesTheTableSpeed) {
  LoadArena(1);
  std::vector<EnemyControl*> dogs;
  for (int i = 0; i < 20; ++i) dogs.push_back(AddDog(i % 20 + 1, {0.f, -1.f, 0.f}));
  RunFrames(1);
  std::vector<float> firstReach;
  for (EnemyControl* dog : dogs) {
    // Ids start at 1 and rows at 0, so dog 1 reads row 0.
    const Enemy_Get& row = store->enemyDatatGet.lstEnemyGet[static_cast<std::size_t>(dog->idDog - 1)];
    SCOPED_TRACE("dog " + std::to_string(dog->idDog));
    float x = row.distanceAttack / 100.f;
    float y = row.distanceFindY / 100.f;
    // Reach is the table distance / 100 times a factor from 0.8 to 1.2: a distance of 200 may give
    // 1.6 to 2.4. The 1e-5 absorbs float error at the two ends.
    EXPECT_GE(dog->minDistanceAttackX, x * 0.8f - 1e-5f);
    EXPECT_LE(dog->minDistanceAttackX, x * 1.2f + 1e-5f);
    EXPECT_GE(dog->minDistanceAttackY, y * 0.8f - 1e-5f);
    EXPECT_LE(dog->minDistanceAttackY, y * 1.2f + 1e-5f);
    // Two separate draws: the factors of x and y differ.
    EXPECT_NE(dog->minDistanceAttackX / x, dog->minDistanceAttackY / y);
    EXPECT_FLOAT_EQ(dog->speed, row.speed / 100.f);
    firstReach.push_back(dog->minDistanceAttackX);
  }
  RunSeconds(2.f);  // retargeting every second draws nothing new
  // Compared exactly, since a reach that is kept and not recomputed has no rounding to allow for.
  for (std::size_t i = 0; i < dogs.size(); ++i) EXPECT_EQ(dogs[i]->minDistanceAttackX, firstReach[i]);
}

TEST_F(DogStatsTest, TheRecipeGivesTableRowsAndZerosOutsideAndEachSceneHasItsOwn) {
  LoadArena(1);
  EnemyRecipe* recipe = EnemyRecipe::Instance.Value().Get();
  ASSERT_NE(recipe, nullptr);
  EXPECT_EQ(recipe->GetEnemyProperty(1), (std::array<int, 2>{260, 22}));
  EXPECT_EQ(recipe->GetEnemyProperty(20), (std::array<int, 2>{16000, 245}));
  // The ids just outside both ends of 1 to 20, and a negative one. Each lookup must log exactly
  // one line.
  for (int id : {0, 21, -1}) {
    engine::Log::Clear();
    EXPECT_EQ(recipe->GetEnemyProperty(id), (std::array<int, 2>{0, 0})) << id;
    EXPECT_EQ(engine::Log::CountContaining("is not in the enemies table"), 1u) << id;
  }

  // A second recipe in the same scene removes itself.
  engine::Ref<engine::GameObject> second;
  {
    engine::CreationScope scope;
    second = engine::GameObject::Create("EnemyRecipe2");
    second->AddComponent<EnemyRecipe>();
  }
  RunFrames(1);
  // The Ref turns false once its object is destroyed, so it can be tested here where a raw pointer
  // would dangle.
  EXPECT_FALSE(second);
  EXPECT_EQ(EnemyRecipe::Instance.Value().Get(), recipe);

  // The next battle scene's recipe takes over from the closed one's.
  LoadBattle(false);
  EnemyRecipe* next = EnemyRecipe::Instance.Value().Get();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, recipe);

  // Without a store: zeros and a line.
  DataManager::Instance = nullptr;
  engine::Log::Clear();
  EXPECT_EQ(next->GetEnemyProperty(1), (std::array<int, 2>{0, 0}));
  EXPECT_EQ(engine::Log::CountContaining("no state store"), 1u);
}

TEST_F(DogStatsTest, OnlyTheBossesBindTheHudsBossBars) {
  LoadArena(1);
  AddBossBars();
  std::vector<EnemyControl*> dogs;
  for (int id = 1; id <= 20; ++id) dogs.push_back(AddDog(id, {0.f, -1.f, 0.f}));
  RunFrames(1);
  for (EnemyControl* dog : dogs) {
    bool boss = dog->idDog >= 15;
    SCOPED_TRACE("dog " + std::to_string(dog->idDog));
    EXPECT_EQ(dog->healthBarImageUI.Get(), boss ? Hud()->healthBarBossImage.Get() : nullptr);
    EXPECT_EQ(dog->rageBarImageUI.Get(), boss ? Hud()->rageBarBossImage.Get() : nullptr);
    // A boss keeps the bar of its own as well as the HUD's.
    EXPECT_NE(dog->healthBarImage.Get(), nullptr);
  }
}

}  // namespace
