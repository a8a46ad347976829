#pragma once
// PvP rows from the game server, held by the state store and filled by the PvP client. The three
// texts teamInfo, heroInfo and pvpData carry JSON records, parsed into the last three fields right
// after the row is read (PvPReaders); the parsed fields are never sent. Keys in field order.
#include <string>

#include "data/FriendZone_Save.h"
#include "data/HeroInfo_Save.h"
#include "data/SelectedHero.h"
#include "engine/json/JsonFields.h"

// The fields of a PvP row, shared by the player's own row and an opponent's, which carry the same keys.
struct PvPRow {
  int id = 0;  // the server's row number
  std::string userID;
  std::string userName;
  int rank = 0;
  std::string country;
  int rankReward = 0;
  int isReward = 0;
  std::string timeZone;
  std::string competitor;
  int energy = 0;
  int isBoss = 0;
  int isBlock = 0;
  std::string pvpHistory;
  std::string teamInfo;
  std::string heroInfo;
  std::string pvpData;
  FriendZone_Save _teamInfo;
  HeroInfo_Save _heroInfo;  // the roster behind the team: level, star and slots per hero
  SelectedHero _pvpData;    // the PvP line-up: three hero ids
};

// The player's own PvP row.
struct HeroPvP_Get : PvPRow {};
CATS_JSON_FIELDS(HeroPvP_Get, id, userID, userName, rank, country, rankReward, isReward, timeZone, competitor, energy,
                 isBoss, isBlock, pvpHistory, teamInfo, heroInfo, pvpData, _teamInfo, _heroInfo, _pvpData)

// One PvP opponent.
struct EnemPvP_Get : PvPRow {};
CATS_JSON_FIELDS(EnemPvP_Get, id, userID, userName, rank, country, rankReward, isReward, timeZone, competitor, energy,
                 isBoss, isBlock, pvpHistory, teamInfo, heroInfo, pvpData, _teamInfo, _heroInfo, _pvpData)
