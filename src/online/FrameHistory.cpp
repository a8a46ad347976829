/*
 * Draws one past battle: GetObject stores the panel and the battle, and ShowUI reads both team
 * texts and fills the labels, hero pictures and powers. Each team is parsed once and serves both
 * its pictures and SidePower, so the two agree on the heroes. The two SetFlag coroutines started
 * on the way finish later, when their downloads answer.
 */
#include "online/FrameHistory.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "data/HeroData_Get.h"
#include "data/HeroInfo_Save.h"
#include "data/HeroRecipe.h"
#include "data/SelectedHero.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/FlagDownload.h"
#include "online/FrameRankPvP.h"
#include "online/PanelHistoryPvP.h"
#include "online/PanelPvP.h"
#include "online/PanelSyncData.h"
#include "online/PvPReaders.h"
#include "platform/http/HttpAwaiter.h"

namespace {

// The roster form of a side's text: only the heroes, as many as it holds (absent: none).
struct HistoryRoster {
  std::vector<HeroInfo> heroInfo;
};
CATS_JSON_FIELDS(HistoryRoster, heroInfo)

DataManager* Store() { return DataManager::Instance.Value().get(); }

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

// The translation, ": " and the value, as the store's labels show them.
std::string Captioned(const char* key, int value) {
  return engine::Localization::Get(key) + ": " + std::to_string(value);
}

// An id of 0 finds no hero row and takes the hiding branch, so callers pass 0 for a place that the
// team does not fill.
void ShowPlace(const engine::Ref<engine::Image>& border, const engine::Ref<engine::Image>& head, int id) {
  const Hero_Get* hero = FrameRankPvP::HeroRow(id);
  engine::Image* frame = border.Get();
  engine::Image* face = head.Get();
  if (!hero) {
    // No hero of the table at this place: nothing to show, nothing to count.
    if (frame) frame->GetGameObject()->SetActive(false);
    if (face) face->GetGameObject()->SetActive(false);
    return;
  }
  if (frame) frame->SetSprite(hero->border);
  if (face) face->SetSprite(hero->avatar);
}

}  // namespace

SelectedHero FrameHistory::ReadTeam(const std::string& pvpData) {
  std::optional<SelectedHero> team = engine::Json::Read<SelectedHero>(pvpData);
  // Unreadable text becomes a default team, which is validated like a parsed one, so callers need
  // no failure case.
  SelectedHero read = team ? std::move(*team) : SelectedHero{};
  PvPReaders::ValidateTeam(read);
  return read;
}

int FrameHistory::SidePower(const SelectedHero& team, const std::string& heroInfo) {
  // The rosters are built around the heroes read: a default roster would make 30 heroes (two
  // lists each) only to drop them, twice a row.
  std::optional<HistoryRoster> roster = engine::Json::Read<HistoryRoster>(heroInfo);
  // The roster form is tried first. A single hero's record has no "heroInfo" list, so it leaves
  // this one empty and falls through to the second form below.
  if (roster && !roster->heroInfo.empty()) {
    HeroInfo_Save levels(std::move(roster->heroInfo), PvPReaders::kMinHero, std::string(), 0);
    PvPReaders::ValidateRoster(levels);
    // TeamPower takes two hero records; a side of a battle has one, so it is given for both.
    return PanelPvP::TeamPower(team.selected, levels, levels);
  }
  // One hero's record: its level and star for every hero of the team, no gems.
  std::optional<HeroInfo> one = engine::Json::Read<HeroInfo>(heroInfo);
  std::vector<HeroInfo> heroes;
  // Text that cannot be read in this form either is replaced by a default record, so the roster is
  // built from one entry in both cases.
  heroes.push_back(one ? std::move(*one) : HeroInfo{});
  HeroInfo_Save single(std::move(heroes), PvPReaders::kMinHero, std::string(), 0);
  PvPReaders::ValidateRoster(single);
  const HeroInfo& hero = single.heroInfo[0];
  const HeroRecipe* recipe = HeroRecipe::Instance.Value().get();
  if (!recipe) return 0;
  static constexpr std::array<int, HeroInfo::kSlots> kNoGems{};
  long long power = 0;
  for (int id : team.selected) {
    // ValidateTeam turns bad ids into 0, and such empty places are skipped here before the recipe
    // is asked.
    if (id < PvPReaders::kMinHero || id > PvPReaders::kMaxHero) continue;
    power += recipe->ReturnPowerHero(id, hero.level, hero.star, kNoGems);
  }
  // The sum is kept in 64 bits and capped at the largest int: three heroes of 1000000000 each make
  // 3000000000, returned as 2147483647.
  return static_cast<int>(std::min<long long>(power, 2147483647LL));
}

void FrameHistory::GetObject(PanelHistoryPvP* panel, HistoryPvP battle) {
  _PanelHistory = panel;
  historyPvP = std::move(battle);
  ShowUI();
}

void FrameHistory::ShowUI() {
  const SelectedHero team = ReadTeam(historyPvP.pvpData);
  const SelectedHero comTeam = ReadTeam(historyPvP.comPvpData);
  if (engine::Image* result = resultImage.Get()) {
    const PanelHistoryPvP* panel = _PanelHistory.Get();
    // The victory value comes from the battle record and is used as an index into resultSprite, so
    // anything but 0 or 1 hides the image instead of reading outside the array.
    const bool known = historyPvP.victory == 0 || historyPvP.victory == 1;
    if (known && panel) result->SetSprite(panel->resultSprite[static_cast<std::size_t>(historyPvP.victory)]);
    result->GetGameObject()->SetActive(known && panel);
  }
  SetLabel(playerNameText[0], engine::Localization::Get(kYouKey));
  SetLabel(rankText[0], Captioned(kRankKey, historyPvP.userRank));
  SetLabel(playerNameText[1], PanelSyncData::ShownName(historyPvP.nameComperit));
  SetLabel(rankText[1], Captioned(kRankKey, historyPvP.rankComperit));
  const DataManager* store = Store();
  // The player's flag follows the country now in the store, not one kept with the battle. Without
  // a store the code is empty, which still counts as valid and sends a request.
  StartCoroutine(SetFlag(store ? store->heroPvP_Get.country : std::string(), flagImage[0]));
  StartCoroutine(SetFlag(historyPvP.countryComperit, flagImage[1]));
  for (std::size_t i = 0; i < static_cast<std::size_t>(kTeamSlots); ++i) {
    // A team of two ids, say 7 and 12, draws places 0 and 1 and passes 0 for place 2, which hides
    // it.
    ShowPlace(borderImage1[i], headImage1[i], i < team.selected.size() ? team.selected[i] : 0);
    ShowPlace(borderImage2[i], headImage2[i], i < comTeam.selected.size() ? comTeam.selected[i] : 0);
  }
  SetLabel(powerText[0], Captioned(kPowerKey, SidePower(team, historyPvP.heroInfo)));
  SetLabel(powerText[1], Captioned(kPowerKey, SidePower(comTeam, historyPvP.comHeroInfo)));
}

// The parameters are taken by value because the coroutine outlives the call in ShowUI; a reference
// to the temporary country string there would dangle after the wait.
engine::Coroutine FrameHistory::SetFlag(std::string countryCode, engine::Ref<engine::Image> flag) {
  std::optional<platform::HttpRequest> request = FlagDownload::Request(countryCode);
  if (!request) co_return;
  platform::HttpAwaiter fetch(std::move(*request));
  platform::HttpResult answer = co_await fetch;
  // The image is looked up after the wait, not before, and Apply returns false when it gets null.
  FlagDownload::Apply(answer, countryCode, flag.Get());
}
