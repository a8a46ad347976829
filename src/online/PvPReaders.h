#pragma once
// Reading the PvP endpoint's records: the outer record, then the second parse of every row's three
// embedded texts (teamInfo, heroInfo, pvpData), then one validation of every row, so nothing shows
// or fights a value no player could have. Pure functions of their text; any thread.
//
// - Empty text, text that is not a JSON object, or a cut answer give no record (the sender's
//   failure path). A value of the wrong kind keeps its default, with the reader's log line.
// - An empty or unreadable embedded text gives that record's default, with one log line per row.
// - Validation: team ids outside 1-30 become 0; an idAvatar outside 1-30 becomes 1; levels are held
//   to 1-30 and stars to 0-3; a gem id outside 8-16 is an empty slot.
// - WithDefaultTeam is a step of its own: a team with no valid id becomes 1, 2, 13. The lobby and the
//   battle apply it; the ranking and the history read their rows without it.
#include <optional>
#include <string_view>

#include "data/Competitor_Get.h"
#include "data/HeroPvP_Get.h"
#include "data/TopRank_Get.h"
#include "online/RankRewardPvP.h"
#include "online/TimeServer.h"

class PvPReaders {
 public:
  static constexpr int kMinHero = 1;
  static constexpr int kMaxHero = 30;
  static constexpr int kMinLevel = 1;
  static constexpr int kMaxLevel = 30;
  static constexpr int kMaxStar = 3;
  static constexpr int kMinGem = 8;
  static constexpr int kMaxGem = 16;

  static std::optional<HeroPvP_Get> ReadHeroPvP(std::string_view text);
  static std::optional<Competitor_Get> ReadCompetitors(std::string_view text);
  static std::optional<TopRank_Get> ReadTopRank(std::string_view text);
  static std::optional<RankRewardPvP> ReadRankReward(std::string_view text);
  static std::optional<TimeServer> ReadTimeServer(std::string_view text);

  // A whole text holding one decimal integer: an optional sign, digits, white space around; only
  // values within 32 bits. Anything else gives none.
  static std::optional<int> ReadDecimal(std::string_view text);

  // The validation every parsed row gets (the readers above apply it).
  static void Validate(PvPRow& row);
  static void Validate(Rank& row);
  static void ValidateTeam(SelectedHero& team);
  static void ValidateRoster(HeroInfo_Save& roster);

  // A team with no hero id of 1-30 becomes 1, 2, 13; true when it did.
  static bool WithDefaultTeam(SelectedHero& team);
  static bool HasHero(const SelectedHero& team);
};
