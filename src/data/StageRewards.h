#pragma once
// What a win on a campaign level pays, the one rule behind the level list's preview, the win and
// the developer start:
// - the first clear, while the level's entry of the first-clear record ("FragmentRewardGamePlay")
//   is unpaid: one fragment of the level's world hero (2, 9, 12, 14, 25, 30 for worlds 1 to 6) and
//   diamonds, 10 to 90 along a world and 100 for its tenth level;
// - gold and cookies of item 5 from the level's row: a cleared level (below the newest open level,
//   "LevelGamePlay" as the world map read it) pays its gold and first cookie count, the newest
//   level half its gold (rounded down) and its second cookie count.
// The win pays what the list handed over and adds the hero-collection gold bonus itself.
#include "data/FragmentRewardGamePlay_Save.h"
#include "data/StageData_Get.h"

struct StageRewards {
  static constexpr int kLevels = 60;
  static constexpr int kLevelsPerWorld = 10;

  int fragmentHero = 0;  // the hero whose fragment the first clear pays; 0 once it has been paid
  int fragments = 0;     // 1 on a first clear
  int diamonds = 0;      // on a first clear
  int gold = 0;
  int cookies = 0;  // of item 5

  // Level 1 to 60; `newestLevel` is the saved "LevelGamePlay" as read (1 to 61). A level outside
  // 1 to 60 pays nothing; a level the table lacks pays its first clear but no gold or cookies.
  static StageRewards Of(int level, const StageData_Get& stages, const FragmentRewardGamePlay_Save& firstClears,
                         int newestLevel);
  // The hero whose fragment the level's first clear pays; 0 outside 1 to 60.
  static int FirstClearHero(int level);
  // The diamonds of the level's first clear; 0 outside 1 to 60.
  static int FirstClearDiamonds(int level);
};
