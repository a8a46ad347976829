// What a won campaign level pays: the first clear by the first-clear record, gold and cookies by
// the newest open level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/StageRewards.h"

namespace {

// Levels 1 to 60 with odd gold (so that halving rounds down) and cookies that tell the two
// counts apart.
StageData_Get Levels() {
  std::vector<Stage_Get> rows;
  for (int level = 1; level <= 60; ++level) {
    rows.emplace_back(level, "", (level - 1) / 10 + 1, (level - 1) % 10 + 1, 1.f, 100 * level + 1,
                      std::array<int, 2>{level, 1000 + level}, 0, std::vector<Stage>{}, 0.f);
  }
  return StageData_Get(std::move(rows));
}

FragmentRewardGamePlay_Save PaidUpTo(int lastPaid) {
  FragmentRewardGamePlay_Save record;
  for (int level = 1; level <= lastPaid; ++level) record.fragmentReward[static_cast<std::size_t>(level - 1)] = 1;
  return record;
}

}  // namespace

TEST(StageRewards, FirstAndRepeatedClears) {
  const StageData_Get levels = Levels();
  struct Case {
    int level;
    bool repeated;  // a replay: its first clear paid and a later level open; else a first win on the newest level
    int hero;
    int diamonds;
  };
  const Case cases[] = {
      {1, false, 2, 10},   {1, true, 0, 0},   {9, false, 2, 90},  {9, true, 0, 0},
      {10, false, 2, 100}, {10, true, 0, 0},  {11, false, 9, 10}, {11, true, 0, 0},
      {60, false, 30, 100}, {60, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.repeated ? ", repeated" : ", first"));
    const int newest = c.repeated ? c.level + 1 : c.level;  // 61 once level 60 has been won
    const StageRewards r = StageRewards::Of(c.level, levels, PaidUpTo(newest - 1), newest);
    EXPECT_EQ(r.fragmentHero, c.hero);
    EXPECT_EQ(r.fragments, c.repeated ? 0 : 1);
    EXPECT_EQ(r.diamonds, c.diamonds);
    EXPECT_EQ(r.gold, c.repeated ? 100 * c.level + 1 : 50 * c.level) << "the newest level pays half, rounded down";
    EXPECT_EQ(r.cookies, c.repeated ? c.level : 1000 + c.level);
  }
}

TEST(StageRewards, TheTwoHalvesFollowTheirOwnRecords) {
  const StageData_Get levels = Levels();
  // An unpaid first clear on a level already cleared (an old save): the fragment and the full gold.
  StageRewards r = StageRewards::Of(5, levels, PaidUpTo(0), 12);
  EXPECT_EQ(r.fragmentHero, 2);
  EXPECT_EQ(r.diamonds, 50);
  EXPECT_EQ(r.gold, 501);
  EXPECT_EQ(r.cookies, 5);
  // A paid first clear on the newest level: no fragment, half the gold.
  r = StageRewards::Of(12, levels, PaidUpTo(12), 12);
  EXPECT_EQ(r.fragmentHero, 0);
  EXPECT_EQ(r.diamonds, 0);
  EXPECT_EQ(r.gold, 600);
  EXPECT_EQ(r.cookies, 1012);
}

TEST(StageRewards, LevelsOutsideTheCampaignOrTheTablePayWhatTheyCan) {
  const StageData_Get levels = Levels();
  for (int level : {0, -3, 61}) {
    const StageRewards r = StageRewards::Of(level, levels, PaidUpTo(0), 61);
    EXPECT_EQ(r.fragmentHero + r.fragments + r.diamonds + r.gold + r.cookies, 0) << level;
  }
  // A table cut short: the first clear still pays, the gold and cookies are not known.
  const StageRewards r = StageRewards::Of(30, StageData_Get{}, PaidUpTo(0), 30);
  EXPECT_EQ(r.fragmentHero, 12);
  EXPECT_EQ(r.diamonds, 100);
  EXPECT_EQ(r.gold, 0);
  EXPECT_EQ(r.cookies, 0);
  // A first-clear record shorter than the campaign counts the missing levels as unpaid.
  EXPECT_EQ(StageRewards::Of(40, levels, FragmentRewardGamePlay_Save(std::vector<int>(3, 1)), 41).fragmentHero, 14);
}
