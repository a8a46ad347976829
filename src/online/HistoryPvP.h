#pragma once
// One PvP battle of the player's history as the game server keeps it ("GetPVPHistory"). The
// constructor takes the twelve fields in their order. heroInfo and comHeroInfo are JSON texts the
// server sets: a roster ({"heroInfo":[...]}) or one hero's record; pvpData and comPvpData the two
// teams ({"selected":[...]}).
#include <string>
#include <utility>

struct HistoryPvP {
  int idBattle = 0;  // not shown
  std::string idComperit;  // the opponent's id; not shown
  int userRank = 0;
  std::string nameComperit;
  int rankComperit = 0;
  std::string heroInfo;
  std::string pvpData;
  std::string comHeroInfo;
  std::string comPvpData;
  std::string countryComperit;
  int victory = 0;   // 1 a victory, 0 a defeat, for the player
  int isAttack = 0;  // kept, not shown

  HistoryPvP() = default;
  HistoryPvP(int idBattle_, std::string idComperit_, int userRank_, std::string nameComperit_, int rankComperit_,
             std::string heroInfo_, std::string pvpData_, std::string comHeroInfo_, std::string comPvpData_,
             std::string countryComperit_, int victory_, int isAttack_)
      : idBattle(idBattle_),
        idComperit(std::move(idComperit_)),
        userRank(userRank_),
        nameComperit(std::move(nameComperit_)),
        rankComperit(rankComperit_),
        heroInfo(std::move(heroInfo_)),
        pvpData(std::move(pvpData_)),
        comHeroInfo(std::move(comHeroInfo_)),
        comPvpData(std::move(comPvpData_)),
        countryComperit(std::move(countryComperit_)),
        victory(victory_),
        isAttack(isAttack_) {}
};
