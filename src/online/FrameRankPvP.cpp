/*
 * Fills a ranking row in two stages: the background and place from `top` alone, then the player's
 * details if the list has an entry there. The rows hold one list through a shared_ptr, which keeps
 * it alive while a row still points to it. HeroRow also serves the history rows and shop buttons,
 * which use it to find a hero's pictures.
 */
#include "online/FrameRankPvP.h"

#include <optional>
#include <utility>

#include "data/DataManager.h"
#include "data/HeroData_Get.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/FlagDownload.h"
#include "online/PanelPvP.h"
#include "online/PanelRanking.h"
#include "online/PanelSyncData.h"
#include "online/PvPReaders.h"
#include "platform/http/HttpAwaiter.h"

const Hero_Get* FrameRankPvP::HeroRow(int id) {
  if (id < PvPReaders::kMinHero || id > PvPReaders::kMaxHero) return nullptr;
  const DataManager* store = DataManager::Instance.Value().get();
  if (!store) return nullptr;
  const auto& heroes = store->heroDataGet.lstHeroGet;
  const auto index = static_cast<std::size_t>(id - 1);
  // Ids count from 1 and the table from 0, so id 30 is read at index 29. The table may hold fewer
  // heroes than the id range allows, so its size is checked as well.
  return index < heroes.size() ? &heroes[index] : nullptr;
}

void FrameRankPvP::GetObject(PanelRanking* panel, int top_, std::shared_ptr<const TopRank_Get> list) {
  _PanelRanking = panel;
  top = top_;
  topRankGet = std::move(list);
  ShowUI();
}

void FrameRankPvP::ShowUI() {
  if (engine::Image* bg = bgImage.Get()) bg->SetSprite(top % 2 == 1 ? bgSprite[0] : bgSprite[1]);
  const PanelRanking* panel = _PanelRanking.Get();
  // The range also keeps the medal index within bounds: place 3 uses topSprite[2].
  if (top >= 1 && top <= 3) {
    if (engine::Image* medal = topImage.Get()) {
      if (panel) medal->SetSprite(panel->topSprite[static_cast<std::size_t>(top - 1)]);
      medal->SetNativeSize();
      medal->GetGameObject()->SetActive(true);
    }
  } else if (engine::Text* place = topText.Get()) {
    place->SetText(std::to_string(top));
    place->GetGameObject()->SetActive(true);
  }
  // With 12 entries in the list, place 13 stops here and keeps just its background and number. The
  // check has to come before `entry` is bound to an element.
  if (!topRankGet || top < 1 || top > static_cast<int>(topRankGet->topRank.size())) return;
  const Rank& entry = topRankGet->topRank[static_cast<std::size_t>(top - 1)];
  if (engine::Text* name = playerNameText.Get()) name->SetText(PanelSyncData::ShownName(entry.userName));
  const std::vector<int>& team = entry._pvpData.selected;
  for (std::size_t i = 0; i < borderImage.size(); ++i) {
    // A team shorter than the row gives id 0 for the rest, and HeroRow answers that with nullptr.
    const Hero_Get* hero = HeroRow(i < team.size() ? team[i] : 0);
    if (!hero) continue;  // an empty place keeps its frame hidden and adds no power
    if (engine::Image* border = borderImage[i].Get()) {
      border->SetSprite(hero->border);
      border->SetNativeSize();
      border->GetGameObject()->SetActive(true);
    }
    if (engine::Image* head = avatarImage[i].Get()) {
      head->SetSprite(hero->avatar);
      head->SetNativeSize();
    }
  }
  if (engine::Text* power = powerText.Get()) {
    // The entry's own hero record is passed for both of TeamPower's record arguments.
    power->SetText(std::to_string(PanelPvP::TeamPower(team, entry._heroInfo, entry._heroInfo)));
  }
  StartCoroutine(SetFlag(entry.country, flagImage));
}

// Own copies of the code and the image reference last across the wait, whatever happens to the
// list entry meanwhile. A code that Request refuses ends the sequence before anything is sent.
engine::Coroutine FrameRankPvP::SetFlag(std::string countryCode, engine::Ref<engine::Image> flag) {
  std::optional<platform::HttpRequest> request = FlagDownload::Request(countryCode);
  if (!request) co_return;
  platform::HttpAwaiter fetch(std::move(*request));
  platform::HttpResult answer = co_await fetch;
  FlagDownload::Apply(answer, countryCode, flag.Get());
}
