/*
 * Works out the payout of a win from the level number, the first-clear record and the levels
 * table. The first-clear part needs only the level and the record, while gold and cookies need a
 * table row.
 */
#include "data/StageRewards.h"

#include <string>

#include "engine/core/Log.h"

namespace {

constexpr int kHeroByWorld[] = {2, 9, 12, 14, 25, 30};

bool IsLevel(int level) { return level >= 1 && level <= StageRewards::kLevels; }

}  // namespace

int StageRewards::FirstClearHero(int level) {
  // Level 10 gives index 0 (hero 2) and level 11 index 1 (hero 9).
  return IsLevel(level) ? kHeroByWorld[(level - 1) / kLevelsPerWorld] : 0;
}

int StageRewards::FirstClearDiamonds(int level) {
  if (!IsLevel(level)) return 0;
  // Level 7 gives step 7 and 70 diamonds; level 20 gives step 0 and 100.
  const int step = level % kLevelsPerWorld;
  return step == 0 ? 100 : step * 10;
}

StageRewards StageRewards::Of(int level, const StageData_Get& stages, const FragmentRewardGamePlay_Save& firstClears,
                              int newestLevel) {
  StageRewards rewards;
  // Must precede the index: level 0 would wrap to a huge unsigned value.
  if (!IsLevel(level)) return rewards;
  const auto index = static_cast<std::size_t>(level - 1);
  // The record comes back from the save with one entry per level; a shorter copy counts as unpaid.
  const bool paid = index < firstClears.fragmentReward.size() && firstClears.fragmentReward[index] != 0;
  if (!paid) {
    rewards.fragmentHero = FirstClearHero(level);
    rewards.fragments = 1;
    rewards.diamonds = FirstClearDiamonds(level);
  }
  if (index >= stages.lstStageGet.size()) {
    engine::Log::Debug("data: level " + std::to_string(level) + " has no row in the levels table; it pays no gold or cookies");
    return rewards;
  }
  const Stage_Get& row = stages.lstStageGet[index];
  // With newestLevel 61 even level 60 counts as cleared. On the newest level a row of 25 gold pays
  // 12.
  const bool cleared = level < newestLevel;
  rewards.gold = cleared ? row.golds : row.golds / 2;
  rewards.cookies = cleared ? row.materials[0] : row.materials[1];
  return rewards;
}
