#pragma once
// The rank reward's answer ("RankReward"): the rank the reward is paid on and whether one waits.
#include "engine/json/JsonFields.h"

struct RankRewardPvP {
  int rankReward = 0;  // the rank on which the reward is paid
  int isReward = 0;    // non-zero while a reward waits to be claimed
};
CATS_JSON_FIELDS(RankRewardPvP, rankReward, isReward)
