#pragma once
// The PvP leaderboard, held by the state store for the ranking screen.
#include <string>
#include <vector>

#include "data/FriendZone_Save.h"
#include "data/HeroInfo_Save.h"
#include "data/SelectedHero.h"
#include "engine/json/JsonFields.h"

// One leaderboard row: the keys of the player's PvP row, teamInfo, heroInfo and pvpData coming
// before isBoss, isBlock and pvpHistory. The three texts are parsed into the last three fields.
struct Rank {
  int id = 0;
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
  FriendZone_Save _teamInfo;
  HeroInfo_Save _heroInfo;
  SelectedHero _pvpData;
};
CATS_JSON_FIELDS(Rank, id, userID, userName, rank, country, rankReward, isReward, timeZone, competitor, energy,
                 teamInfo, heroInfo, pvpData, isBoss, isBlock, pvpHistory, _teamInfo, _heroInfo, _pvpData)

struct TopRank_Get {
  std::vector<Rank> topRank;
};
CATS_JSON_FIELDS(TopRank_Get, topRank)
