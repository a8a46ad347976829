// The hero stat formula: level growth with round-half-even, stars, gems and friend-zone bonuses.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "data/HeroRecipe.h"
#include "engine/core/Log.h"
#include "StoreFixture.h"

using Stats = HeroRecipe::Stats;

class HeroRecipeTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The store comes first because the formula takes the hero's row and the friend-zone flags
    // from it.
    store = CreateStore();
    engine::CreationScope scope;
    auto* object = engine::GameObject::Create("HeroRecipe");
    recipe = object->AddComponent<HeroRecipe>();
  }
  // Makes hero 1 of the store's table the given row.
  void UseHero(Hero_Get hero) {
    // Clearing the table leaves one row, so only hero 1 can be looked up afterwards.
    store->heroDataGet.lstHeroGet.clear();
    store->heroDataGet.lstHeroGet.push_back(std::move(hero));
  }
  void SetFlags(std::vector<bool> flags) { store->friendZoneSave.isReceive = std::move(flags); }
  Stats Of(int level, int star = 0, std::vector<int> slots = {0, 0, 0}) {
    return recipe->GetHeroProperty(1, level, star, slots);
  }

  DataManager* store = nullptr;
  HeroRecipe* recipe = nullptr;
};

TEST_F(HeroRecipeTest, LevelGrowthRoundsHalvesToEven) {
  struct Case {
    int base;
    float growth;
    int level;
    int expected;
  };
  // The level part is growth x (level - 1) + base: 12.5 x 5 + 100 = 162.5 at level 6, and the half
  // goes to the even neighbour, 162.
  const Case cases[] = {
      {100, 12.5f, 1, 100}, {100, 12.5f, 5, 150}, {100, 12.5f, 6, 162},  // 162.5 goes down
      {100, 13.5f, 6, 168},                                              // 167.5 goes up
      {0, 0.5f, 6, 2},      {0, 0.5f, 8, 4},      {-5, 0.5f, 6, -2},     // -2.5 goes to -2
      {920, 87.4f, 30, 3455},  // 87.4 x 29 + 920 = 3454.6 in single precision
      {2000000000, 1e9f, 30, std::numeric_limits<int>::max()},  // a broken cell is held, not overflowed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.base << " + " << c.growth << " at level " << c.level);
    // The same base and growth go into all five stats, so each row checks the rounding of every
    // stat at once.
    UseHero(MakeHero(1, 1, 1, {c.base, c.base, c.base, c.base, c.base},
                     {c.growth, c.growth, c.growth, c.growth, c.growth}));
    EXPECT_EQ(Of(c.level), (Stats{c.expected, c.expected, c.expected, c.expected, c.expected}));
  }
  SetFlags({true, true, true, true, true});
  // The last row is still in the table and its health is already at the limit. The gem and the
  // bonuses are added on top and must not wrap round to a negative number.
  EXPECT_EQ(Of(30, 0, {10, 13, 16})[HeroRecipe::kHealth], std::numeric_limits<int>::max());
}

TEST_F(HeroRecipeTest, OnlyTheOwnStarCountAddsAndTruncates) {
  // Star values exist for the first three stats only, so the last two stay at 10 and 20
  // throughout.
  UseHero(MakeHero(1, 1, 1, {1000, 50, 5, 10, 20}, {}, {10.f, 1.f, 1.f}, {20.9f, 2.7f, -1.5f}, {40.f, 4.f, 4.f}));
  EXPECT_EQ(Of(1, 0), (Stats{1000, 50, 5, 10, 20}));
  EXPECT_EQ(Of(1, 1), (Stats{1010, 51, 6, 10, 20}));
  // 20.9 counts as 20, 2.7 as 2 and -1.5 as -1, which gives 1020, 52 and 4. Rounding down would
  // have made the last one 3.
  EXPECT_EQ(Of(1, 2), (Stats{1020, 52, 4, 10, 20})) << "star2 only, each entry truncated toward zero";
  EXPECT_EQ(Of(1, 3), (Stats{1040, 54, 9, 10, 20}));
  EXPECT_EQ(Of(1, 4), (Stats{1000, 50, 5, 10, 20})) << "other star values add nothing";
}

TEST_F(HeroRecipeTest, EverySlottedGemCountsByItsIdWhateverTheSlot) {
  UseHero(MakeHero(1, 1, 1, {1000, 50, 5, 10, 20}));
  EXPECT_EQ(Of(1, 0, {8, 13, 16}), (Stats{1100, 100, 11, 10, 20}));
  EXPECT_EQ(Of(1, 0, {16, 8, 13}), (Stats{1100, 100, 11, 10, 20}));
  // The same gem may sit in two slots and counts each time: 5 + 4 + 4 = 13.
  EXPECT_EQ(Of(1, 0, {15, 15, 0}), (Stats{1000, 50, 13, 10, 20}));
  // Gems of one kind add up: 1000 + 500 + 300 = 1800 health, and gem 12 brings 30 damage.
  EXPECT_EQ(Of(1, 0, {10, 9, 12}), (Stats{1800, 80, 5, 10, 20}));
  EXPECT_EQ(Of(1, 0, {5, 17, -1}), (Stats{1000, 50, 5, 10, 20})) << "ids that are not gems add nothing";
}

TEST_F(HeroRecipeTest, FriendZoneBonusesApplyInTurn) {
  UseHero(MakeHero(1, 1, 1, {1000, 55, 7, 10, 20}));
  SetFlags({true, false, false, false, true});
  EXPECT_EQ(Of(1)[HeroRecipe::kHealth], 1440) << "1000 -> 1200 -> 1440";
  SetFlags({false, true, true, true, false});
  // Damage rises by a fifth, 55 + 11 = 66. The crit bonus is cut to a whole number before it is
  // added, so small values gain nothing.
  EXPECT_EQ(Of(1), (Stats{1000, 66, 7, 10, 20})) << "7 x 0.1 truncates to 0; flag 3 raises no stat";
  UseHero(MakeHero(1, 1, 1, {1000, 55, 35, 10, 20}));
  // A tenth of 35 is 3.5, which is cut to 3 and gives 38.
  EXPECT_EQ(Of(1)[HeroRecipe::kCrit], 38);
  // Bonuses come after stars and gems.
  SetFlags({true, false, false, false, false});
  // The gem is added first: (1000 + 500) x 1.2 = 1800. Taking the bonus first would give 1700.
  EXPECT_EQ(Of(1, 0, {10, 0, 0})[HeroRecipe::kHealth], 1800);
}

TEST_F(HeroRecipeTest, PowerAndTheShippedTable) {
  // Hero 1 of the shipped table at level 1 has exactly its base values.
  EXPECT_EQ(Of(1), (Stats{920, 60, 8, 20, 8}));
  UseHero(MakeHero(1, 1, 1, {1000, 50, 5, 10, 20}));
  EXPECT_EQ(recipe->ReturnPowerHero(1, 1, 0, std::vector<int>{0, 0, 0}), 1850);
}

TEST_F(HeroRecipeTest, LevelsAndStatsAtAnIntsLimitsDoNotOverflow) {
  // A broken save may hold any level; the power of stats held at the limit is held there too.
  UseHero(MakeHero(1, 1, 1, {1000, 50, 5, 10, 20}, {12.5f, 1.f, 1.f, 1.f, 1.f}));
  // At the lowest level even level - 1 does not fit in an int, so the formula must not compute it
  // as one.
  EXPECT_EQ(Of(std::numeric_limits<int>::min())[HeroRecipe::kHealth], std::numeric_limits<int>::min());
  EXPECT_EQ(Of(std::numeric_limits<int>::max())[HeroRecipe::kHealth], std::numeric_limits<int>::max());
  const std::vector<int> noGems{0, 0, 0};
  EXPECT_EQ(recipe->ReturnPowerHero(1, std::numeric_limits<int>::max(), 0, noGems), std::numeric_limits<int>::max());
  EXPECT_EQ(recipe->ReturnPowerHero(1, std::numeric_limits<int>::min(), 0, noGems), std::numeric_limits<int>::min());
}

TEST_F(HeroRecipeTest, OneFormulaPerHubScene) {
  EXPECT_EQ(HeroRecipe::Instance.Value().get(), recipe);
  // A reference is used instead of a raw pointer because it turns empty once the extra component
  // is destroyed.
  engine::Ref<HeroRecipe> second;
  {
    engine::CreationScope scope;
    second = engine::GameObject::Create("HeroRecipe2")->AddComponent<HeroRecipe>();
  }
  RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(HeroRecipe::Instance.Value().get(), recipe);
}

TEST_F(HeroRecipeTest, UnknownHeroOrNoStoreGivesZeros) {
  // The shipped table has 30 rows, so 31 and 0 are the nearest ids outside it. Each is logged and
  // gives five zeros.
  EXPECT_EQ(recipe->GetHeroProperty(31, 1, 0, std::vector<int>{}), Stats{});
  EXPECT_EQ(recipe->GetHeroProperty(0, 1, 0, std::vector<int>{}), Stats{});
  EXPECT_EQ(engine::Log::CountContaining("is not in the heroes table"), 2u);
  // The formula looks the store up through Instance, so clearing it is enough to reach the case
  // without a store. This comes last because the calls above still need the table.
  DataManager::Instance = nullptr;
  EXPECT_EQ(recipe->GetHeroProperty(1, 1, 0, std::vector<int>{}), Stats{});
}
