/*
 * Turns the endpoint's text into records in two passes: the outer JSON first, then Finish on each
 * row, which parses the embedded texts into the row's underscored members and ends in Validate. A
 * failed outer read returns early with no record, while a failed embedded read costs only that one
 * member. ReadRankReward and ReadTimeServer skip the second pass and return their numbers as read.
 * No state is kept between calls.
 */
#include "online/PvPReaders.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace {

// One embedded text parsed into `out`; false (the record's default kept) when it is empty or
// cannot be read.
template <class T>
bool ParseEmbedded(const std::string& text, T& out) {
  std::optional<T> record = engine::Json::Read<T>(text);
  // Assigned on failure too, so nothing the member held before survives a bad text.
  out = record ? std::move(*record) : T{};
  return record.has_value();
}

// The second parse of a row's three texts, then its validation.
template <class Row>
void Finish(Row& row, const char* what, std::size_t index) {
  std::string missing;
  if (!ParseEmbedded(row.teamInfo, row._teamInfo)) missing += " teamInfo";
  if (!ParseEmbedded(row.heroInfo, row._heroInfo)) missing += " heroInfo";
  if (!ParseEmbedded(row.pvpData, row._pvpData)) missing += " pvpData";
  // Failed names pile up first, so a row with bad teamInfo and pvpData logs one line naming both.
  if (!missing.empty()) {
    engine::Log::Debug(std::string("online: ") + what + " " + std::to_string(index) + " has no readable" + missing +
                       "; defaults used");
  }
  // Comes after the fallbacks, so default records pass through the same limits as parsed ones.
  PvPReaders::Validate(row);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::optional<HeroPvP_Get> PvPReaders::ReadHeroPvP(std::string_view text) {
  std::optional<HeroPvP_Get> row = engine::Json::Read<HeroPvP_Get>(text);
  if (row) Finish(*row, "the own PvP row", 0);
  return row;
}

std::optional<Competitor_Get> PvPReaders::ReadCompetitors(std::string_view text) {
  std::optional<Competitor_Get> list = engine::Json::Read<Competitor_Get>(text);
  if (!list) return list;
  for (std::size_t i = 0; i < list->listCompetitor.size(); ++i) Finish(list->listCompetitor[i], "opponent", i);
  return list;
}

std::optional<TopRank_Get> PvPReaders::ReadTopRank(std::string_view text) {
  std::optional<TopRank_Get> list = engine::Json::Read<TopRank_Get>(text);
  if (!list) return list;
  for (std::size_t i = 0; i < list->topRank.size(); ++i) Finish(list->topRank[i], "ranking row", i);
  return list;
}

std::optional<RankRewardPvP> PvPReaders::ReadRankReward(std::string_view text) {
  return engine::Json::Read<RankRewardPvP>(text);
}

std::optional<TimeServer> PvPReaders::ReadTimeServer(std::string_view text) {
  return engine::Json::Read<TimeServer>(text);
}

std::optional<int> PvPReaders::ReadDecimal(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A lone sign leaves the text empty here and is refused, as is "+ 5", whose inner space is no
  // digit.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  long long value = 0;
  for (char c : text) {
    value = value * 10 + (c - '0');
    // Tested at each digit, so a long run of digits stops before value can overflow. 2147483648
    // itself passes because "-2147483648" fits 32 bits; without the minus, the check after the
    // sign refuses it.
    if (value > 2147483648LL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 2147483647LL) return std::nullopt;
  return static_cast<int>(value);
}

void PvPReaders::ValidateTeam(SelectedHero& team) {
  for (int& id : team.selected) {
    // Zeroed in place, not removed, so the other heroes keep their slots: 31, 5, -2 becomes 0, 5,
    // 0.
    if (id < kMinHero || id > kMaxHero) id = 0;
  }
}

void PvPReaders::ValidateRoster(HeroInfo_Save& roster) {
  if (roster.idAvatar < kMinHero || roster.idAvatar > kMaxHero) roster.idAvatar = kMinHero;
  for (HeroInfo& hero : roster.heroInfo) {
    hero.level = std::clamp(hero.level, kMinLevel, kMaxLevel);
    hero.star = std::clamp(hero.star, 0, kMaxStar);
    for (int& gem : hero.slot) {
      if (gem < kMinGem || gem > kMaxGem) gem = 0;
    }
  }
}

void PvPReaders::Validate(PvPRow& row) {
  ValidateTeam(row._pvpData);
  ValidateRoster(row._heroInfo);
}

void PvPReaders::Validate(Rank& row) {
  ValidateTeam(row._pvpData);
  ValidateRoster(row._heroInfo);
}

bool PvPReaders::HasHero(const SelectedHero& team) {
  return std::any_of(team.selected.begin(), team.selected.end(),
                     [](int id) { return id >= kMinHero && id <= kMaxHero; });
}

bool PvPReaders::WithDefaultTeam(SelectedHero& team) {
  // One valid id keeps the team: 0, 5, 0 stays, while 0, 0, 0 or an empty list is replaced whole.
  if (HasHero(team)) return false;
  team.selected = {1, 2, 13};
  return true;
}
