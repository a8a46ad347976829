#pragma once
// Answers as the game server sends them: a PvP row with its roster, friend-zone record and team
// embedded as JSON texts, and an opponent list of such rows.
#include <string>

#include "data/FriendZone_Save.h"
#include "data/HeroInfo_Save.h"
#include "data/SelectedHero.h"
#include "engine/json/Json.h"

namespace pvp_bench {

// `json` as a JSON string's contents.
inline std::string Embedded(const std::string& json) {
  std::string out;
  out.reserve(json.size() + json.size() / 4);
  for (char c : json) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

inline std::string Row(int rank) {
  HeroInfo_Save roster;
  for (int i = 0; i < HeroInfo_Save::kHeroes; ++i) {
    HeroInfo& hero = roster.heroInfo[static_cast<std::size_t>(i)];
    hero.level = 1 + i % 30;
    hero.star = i % 4;
    hero.isUnlock = true;
    hero.slot = {8 + i % 9, 0, 9};
  }
  roster.idAvatar = 1 + rank % 30;
  roster.nameUser = "Player " + std::to_string(rank);
  const std::string team = engine::Json::Write(SelectedHero({4, 5, 6}));
  const std::string collection = engine::Json::Write(FriendZone_Save({true, false, true, false, false}));
  return R"({"id":)" + std::to_string(rank) + R"(,"userID":"player_)" + std::to_string(rank) + R"(","userName":"Player )" +
         std::to_string(rank) + R"(","rank":)" + std::to_string(rank) +
         R"(,"country":"VN","rankReward":0,"isReward":0,"timeZone":"Asia/Ho_Chi_Minh","competitor":"","energy":5,)"
         R"("isBoss":0,"isBlock":0,"pvpHistory":"","teamInfo":")" +
         Embedded(collection) + R"(","heroInfo":")" + Embedded(engine::Json::Write(roster)) + R"(","pvpData":")" +
         Embedded(team) + R"("})";
}

inline std::string Opponents(int first, int count) {
  std::string list = R"({"listCompetitor":[)";
  for (int i = 0; i < count; ++i) list += (i ? "," : "") + Row(first - i);
  return list + "]}";
}

}  // namespace pvp_bench
