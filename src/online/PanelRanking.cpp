/*
 * Loads the PvP ladder and then the player's own row, as two coroutines chained by success: the
 * second query starts only after the first answer has been read. Each parsed answer goes into
 * DataManager's store and onto the screen in the same call. The queries count themselves in a
 * shared counter while suspended, which tells the teardown whether an overlay is still up.
 * Failures that end the screen meet in one guarded close.
 */
#include "online/PanelRanking.h"

#include <memory>
#include <optional>
#include <utility>

#include "data/DataManager.h"
#include "data/HeroData_Get.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/MainManager.h"
#include "online/FrameRankPvP.h"
#include "online/PanelPvP.h"
#include "online/PvPClient.h"
#include "online/PvPReaders.h"
#include "online/PvPStep.h"
#include "online/SyncController.h"

namespace {

using platform::HttpResult;

DataManager* Store() { return DataManager::Instance.Value().get(); }

// Sets the text before activating the object, so a hidden label never appears with its old text.
void Show(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.Get()) {
    t->SetText(std::move(text));
    t->GetGameObject()->SetActive(true);
  }
}

}  // namespace

void PanelRanking::Awake() {
  _PanelRanking = this;
  StartCoroutine(GetRanking());
}

void PanelRanking::OnDestroy() {
  // The count is above zero only while a query is suspended at its co_await, so here it means the
  // coroutine was cut off before it could count itself out.
  if (waiting > 0) {
    if (MainManager* main = MainManager::Instance.Value().get()) main->DestroyPanelLoadData_PvP();
    waiting = 0;
  }
}

void PanelRanking::Close() {
  // The close button and a failing query can both get here; the flag lets only the first call
  // destroy the object.
  if (closing) return;
  closing = true;
  engine::Destroy(GetGameObject());
}

void PanelRanking::ButtonClose() { Close(); }

engine::Coroutine PanelRanking::GetRanking() {
  ++waiting;
  PvPStep answerStep(PvPStep::Overlay::Hub, [] { return PvPClient::GetTop(); });
  HttpResult answer = co_await answerStep;
  // Counted down before any branch can close the screen; otherwise OnDestroy would remove an
  // overlay for a query that has already ended.
  --waiting;
  if (!answer.WentThrough()) {
    engine::Log::Debug("online: the ranking query failed: " + answer.error);
    Close();
    co_return;
  }
  engine::Log::Debug("online: the ranking query answered " + PvPClient::Loggable(PvPAction::GetTop, answer.body));
  if (PvPClient::Classify(PvPAction::GetTop, answer.body) != PvPCode::NotACode) {
    Close();
    co_return;
  }
  if (!SpawnFrameRankPvP(answer.body)) {
    // An answer that cannot be read counts as the server's "-1".
    engine::Log::Debug("online: the ranking (" + std::to_string(answer.body.size()) + " bytes) cannot be read");
    Close();
    co_return;
  }
  StartCoroutine(GetUser());
}

engine::Coroutine PanelRanking::GetUser() {
  ++waiting;
  PvPStep answerStep(PvPStep::Overlay::Hub, [] { return PvPClient::GetUser(SyncController::userOnline->userID); });
  HttpResult answer = co_await answerStep;
  --waiting;
  if (!answer.WentThrough()) {
    engine::Log::Debug("online: the ranking's own-row query failed: " + answer.error);
    Close();
    co_return;
  }
  engine::Log::Debug("online: the ranking's own-row query answered " +
                     PvPClient::Loggable(PvPAction::GetUser, answer.body));
  if (PvPClient::Classify(PvPAction::GetUser, answer.body) != PvPCode::NotACode) co_return;
  if (!ShowUIHero(answer.body)) engine::Log::Debug("online: the own PvP row cannot be read; the own line stays hidden");
}

bool PanelRanking::SpawnFrameRankPvP(const std::string& data) {
  std::optional<TopRank_Get> list = PvPReaders::ReadTopRank(data);
  if (!list) return false;
  // Every entry is kept in the store; the rows read the first 20.
  auto shared = std::make_shared<const TopRank_Get>(std::move(*list));
  if (DataManager* store = Store()) store->topRankGet = *shared;
  for (auto& row : rows) {
    if (engine::GameObject* object = row.Get()) engine::Destroy(object);
  }
  rows.clear();
  if (!frameRankPvP) {
    engine::Log::Error("online: the ranking has no row template; no row is shown");
    // The list was read and stored, so this is no read failure: GetRanking goes on to the own row
    // instead of closing.
    return true;
  }
  rows.reserve(kRows);
  // Places count from 1. A failed instantiation is skipped, so an index in rows equals place - 1
  // only if no earlier one failed.
  for (int place = 1; place <= kRows; ++place) {
    engine::GameObject* row = engine::Instantiate(frameRankPvP, parent.Get());
    if (!row) continue;
    row->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* frame = row->GetComponent<FrameRankPvP>()) frame->GetObject(this, place, shared);
    rows.emplace_back(row);
  }
  return true;
}

bool PanelRanking::ShowUIHero(const std::string& data) {
  std::optional<HeroPvP_Get> row = PvPReaders::ReadHeroPvP(data);
  if (!row) return false;
  DataManager* store = Store();
  // The lobby's energy refill writes to this same record, so the store's own row is replaced here
  // as a whole.
  if (store) store->heroPvP_Get = *row;
  const std::vector<int>& team = row->_pvpData.selected;
  // The server's roster for levels, stars and gems alike.
  const int power = PanelPvP::TeamPower(team, row->_heroInfo, row->_heroInfo);
  if (engine::Text* name = myNameText.Get()) name->GetGameObject()->SetActive(true);
  Show(myRankText, std::to_string(row->rank));
  Show(myPowerText, std::to_string(power));
  for (std::size_t i = 0; i < myBorder.size(); ++i) {
    // A team shorter than the slots yields id 0: with two heroes, slot 2 asks for hero 0, gets no
    // table row and is skipped.
    const Hero_Get* hero = FrameRankPvP::HeroRow(i < team.size() ? team[i] : 0);
    if (!hero) continue;
    if (engine::Image* border = myBorder[i].Get()) {
      border->SetSprite(hero->border);
      border->GetGameObject()->SetActive(true);
    }
    if (engine::Image* head = myHead[i].Get()) head->SetSprite(hero->avatar);
  }
  return true;
}
