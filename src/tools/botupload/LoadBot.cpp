/*
 * Fills missing PvP ranks with generated bots through a chain of coroutines. A button press asks
 * the server for the missing ranks; each rank then picks a builder, the builder's band sets the
 * bot's strength, and the finished bot is written to JSON and posted. Each step awaits the next,
 * so within one walk a post is answered before the next bot is built. The scratch members are
 * shared by all walks, which is why building and writing out must stay free of waits.
 */
#include "tools/botupload/LoadBot.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "online/PvPClient.h"
#include "online/PvPStep.h"
#include "platform/http/HttpResult.h"
#include "tools/botupload/BotBand.h"
#include "tools/botupload/BotNames.h"
#include "tools/botupload/MissingRanks.h"

namespace {

// Special skills by hero group: 1 to 5, 6 to 10, 11 to 15; another group has none (0, no draw).
int DrawSpecialSkill(int group) {
  // The upper bound is exclusive: group 2 draws from RangeInt(6, 11), so 6 to 10.
  switch (group) {
    case 1:
      return engine::Random::RangeInt(1, 6);
    case 2:
      return engine::Random::RangeInt(6, 11);
    case 3:
      return engine::Random::RangeInt(11, 16);
    default:
      return 0;
  }
}

// The answer as the log may show it (a status other than 200 arrives as the error "HTTP <status>").
// The missing ranks are logged as they came (ranks only, cut short); the post's answer as a code.
std::string Logged(PvPAction action, const platform::HttpResult& result) {
  if (!result.WentThrough()) return "failed: " + result.error;
  if (action == PvPAction::missingRank) return "says: '" + result.body.substr(0, 200) + "'";
  return "says: " + PvPClient::Loggable(action, result.body);
}

}  // namespace

// A missing table leaves both lists empty; bots are then still posted, with an empty name and
// country.
void LoadBot::Awake() {
  BotNames table = BotNames::LoadShipped();
  country = std::move(table.country);
  name = std::move(table.name);
}

void LoadBot::ButtonRemoveAndAddBot() {
  if (!DataManager::Instance.Value()) {
    engine::Log::Error("LoadBot: no state store");
    return;
  }
  if (walksRunning > 0) engine::Log::Debug("LoadBot: a walk is running; a second one starts beside it");
  StartCoroutine(GetMissingRank(kMinRank, kMaxRank));
}

engine::Coroutine LoadBot::GetMissingRank(int minRank, int maxRank) {
  // Every way out of this coroutine must take the count down again, the early return after a
  // failed query included.
  ++walksRunning;
  PvPStep query(PvPStep::Overlay::None, [=] { return PvPClient::MissingRank(minRank, maxRank); });
  platform::HttpResult answer = co_await query;
  engine::Log::Debug("LoadBot: missingRank " + Logged(PvPAction::missingRank, answer));
  if (!answer.WentThrough()) {
    --walksRunning;
    co_return;
  }
  MissingRanks walk = MissingRanks::Read(answer.body);
  // Ranks read before a bad entry are still filled, and the stop is logged only afterwards. A
  // failed post is logged by SendBot and does not end the walk.
  for (int rank : walk.ranks) co_await StartCoroutine(UploadBotID(rank));
  if (walk.stopped) engine::Log::Debug("LoadBot: the walk stops: " + walk.stopReason);
  --walksRunning;
}

engine::Coroutine LoadBot::UploadBotID(int id) {
  // These limits repeat the highest ranks in BotBand's table and must change together with them.
  // Rank 1500 passes 999, fits 1999 and goes to SendHero_6_10; rank 5000 matches no branch, so the
  // coroutine ends without a bot.
  if (id <= 49) co_await StartCoroutine(SendHero_26_30(id));
  else if (id <= 199) co_await StartCoroutine(SendHero_21_25(id));
  else if (id <= 499) co_await StartCoroutine(SendHero_16_20(id));
  else if (id <= 999) co_await StartCoroutine(SendHero_11_15(id));
  else if (id <= 1999) co_await StartCoroutine(SendHero_6_10(id));
  else if (id <= 4999) co_await StartCoroutine(SendHero_1_5(id));
}

// Each builder makes the bots of one band (BotBand holds the values, by the band's highest rank).
engine::Coroutine LoadBot::SendHero_1_5(int rank) { return BuildBot(rank, *BotBand::Of(4999)); }
// Of gets a limit that stands in its table, so the pointer is not null. If a limit changed only in
// the table, the lookup could give another band, or null.
engine::Coroutine LoadBot::SendHero_6_10(int rank) { return BuildBot(rank, *BotBand::Of(1999)); }
engine::Coroutine LoadBot::SendHero_11_15(int rank) { return BuildBot(rank, *BotBand::Of(999)); }
engine::Coroutine LoadBot::SendHero_16_20(int rank) { return BuildBot(rank, *BotBand::Of(499)); }
engine::Coroutine LoadBot::SendHero_21_25(int rank) { return BuildBot(rank, *BotBand::Of(199)); }
engine::Coroutine LoadBot::SendHero_26_30(int rank) { return BuildBot(rank, *BotBand::Of(49)); }

// The band may be held by reference across the wait because it lives in a constant table, not in a
// caller's local.
engine::Coroutine LoadBot::BuildBot(int rank, const BotBand& band) {
  // Everything up to the post's start runs without a wait: the scratch fields are this bot's.
  if (!MakeBot(band)) co_return;
  // The three objects become strings of their own here, so a second walk that overwrites the
  // members cannot change a post already under way.
  co_await StartCoroutine(
      Send(rank, engine::Json::Write(teamData), engine::Json::Write(heroInfo), engine::Json::Write(pvpData)));
}

bool LoadBot::MakeBot(const BotBand& band) {
  // The shared pointer keeps the store alive while its rows and name are read. The check comes
  // before any member is written, so a failure leaves the previous bot's values.
  const std::shared_ptr<DataManager> store = DataManager::Instance.Value();
  if (!store) {
    engine::Log::Error("LoadBot: no state store");
    return false;
  }
  teamData = FriendZone_Save(std::vector<bool>(band.rewards.begin(), band.rewards.end()));
  // The team is drawn first because pvpData is made from it, and heroInfo below takes its first
  // hero from pvpData.
  AddPvP();
  pvpData = SelectedHero(pvpSelectHero);
  std::vector<HeroInfo> heroes;
  heroes.reserve(HeroInfo_Save::kHeroes);
  const auto& rows = store->heroDataGet.lstHeroGet;
  for (int id = 1; id <= HeroInfo_Save::kHeroes; ++id) {
    // Ids count from 1 and rows from 0, so id 1 reads row 0. An id beyond the hero table gets
    // group 0 and with it no special skill.
    int group = id <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(id - 1)].typeHero1 : 0;
    int skill = DrawSpecialSkill(group);
    int level = engine::Random::RangeInt(1, 6);
    heroes.emplace_back(level, band.star, skill, 0, 0, true, std::vector<int>(band.slot.begin(), band.slot.end()),
                        true, std::vector<int>(HeroInfo::kBuySkills, 0));
  }
  heroInfo = HeroInfo_Save(std::move(heroes), pvpData.selected[0], store->heroInfoSave.nameUser, 0);
  return true;
}

void LoadBot::AddPvP() {
  // Without this reset the three ids of the last bot would satisfy CheckIdHero at once, and every
  // bot would get the same team.
  lstSelectHero = {};
  pvpSelectHero = std::vector<int>(SelectedHero::kSlots, 0);
  while (!CheckIdHero()) {
  }
}

bool LoadBot::CheckIdHero() {
  int id = engine::Random::RangeInt(1, HeroInfo_Save::kHeroes + 1);
  // A repeated id is dropped and costs one more draw: 7, 7, 12, 3 ends after four draws with the
  // team 7, 12, 3.
  if (std::find(lstSelectHero.begin(), lstSelectHero.end(), id) == lstSelectHero.end()) lstSelectHero.push_back(id);
  if (lstSelectHero.size() < SelectedHero::kSlots) return false;
  std::copy_n(lstSelectHero.begin(), SelectedHero::kSlots, pvpSelectHero.begin());
  return true;
}

engine::Coroutine LoadBot::Send(int _rank, std::string _teamInfo, std::string _heroInfo, std::string _pvpData) {
  int position = engine::Random::RangeInt(0, static_cast<int>(name.size()));
  // Each list is checked against its own size, so position 0 in an empty table gives an empty
  // string instead of reading past the end.
  std::string userName = position < static_cast<int>(name.size()) ? name[static_cast<std::size_t>(position)] : "";
  std::string code = position < static_cast<int>(country.size()) ? country[static_cast<std::size_t>(position)] : "";
  co_await StartCoroutine(SendBot("bot_" + std::to_string(_rank), std::move(userName), _rank, std::move(code), "",
                                  std::move(_teamInfo), std::move(_heroInfo), std::move(_pvpData)));
}

engine::Coroutine LoadBot::SendBot(std::string userID, std::string userName, int rank, std::string country,
                                   std::string timeZone, std::string teamInfo, std::string heroInfo,
                                   std::string pvpData) {
  // The lambda may capture by reference because the parameters are copies in this coroutine's
  // frame, which lives until the awaited post ends. The parameter `country` hides the member list
  // of that name.
  PvPStep post(PvPStep::Overlay::None, [&] {
    return PvPClient::InsertBot(userID, userName, rank, country, timeZone, teamInfo, heroInfo, pvpData);
  });
  platform::HttpResult answer = co_await post;
  // The form is never logged; the rank and the answer are.
  engine::Log::Debug("LoadBot: InsertBot of rank " + std::to_string(rank) + " " + Logged(PvPAction::InsertBot, answer));
}
