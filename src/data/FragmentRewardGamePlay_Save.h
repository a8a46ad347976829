#pragma once
// First-clear rewards under "FragmentRewardGamePlay": 1 at entry level - 1 once paid (levels 1 to 60).
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"

struct FragmentRewardGamePlay_Save {
  static constexpr int kLevels = 60;

  std::vector<int> fragmentReward = std::vector<int>(kLevels, 0);

  FragmentRewardGamePlay_Save() = default;
  explicit FragmentRewardGamePlay_Save(std::vector<int> fragmentReward_) : fragmentReward(std::move(fragmentReward_)) {}
};
CATS_JSON_FIELDS(FragmentRewardGamePlay_Save, CATS_FIXED(fragmentReward, 60))
