#pragma once
// The PvP leaderboard, held by the state store for the ranking screen.
#include <string>
#include <vector>

// One leaderboard row: the keys of the player's PvP row, teamInfo, heroInfo and pvpData coming
// before isBoss, isBlock and pvpHistory.
struct Rank {
  std::string id;
  std::string userID;
  std::string userName;
  int rank = 0;
  std::string country;
  int rankReward = 0;
  int isReward = 0;
  std::string timeZone;
  std::string competitor;
  int energy = 0;
  std::string teamInfo;
  std::string heroInfo;
  std::string pvpData;
  int isBoss = 0;
  int isBlock = 0;
  std::string pvpHistory;
};

struct TopRank_Get {
  std::vector<Rank> topRank;
};
