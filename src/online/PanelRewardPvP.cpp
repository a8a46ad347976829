/*
 * Shows the player's reward rank and pays out its tier on a successful claim. The query's answer
 * is kept in rankReward, and the claim later derives the tier from that kept record, so the query
 * has to be answered first. The claim's own answer only says yes or no; the amounts come from this
 * object's two reward tables. A counter tracks requests under the overlay, and a separate flag
 * blocks overlapping claims.
 */
#include "online/PanelRewardPvP.h"

#include <utility>

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "hub/MainManager.h"
#include "online/OnlineContent.h"
#include "online/PanelPvP.h"
#include "online/PvPClient.h"
#include "online/PvPReaders.h"
#include "online/PvPStep.h"
#include "online/SyncController.h"

namespace {

MainManager* Hub() { return MainManager::Instance.Value().get(); }

}  // namespace

int PanelRewardPvP::ReturnPosReward(int rank) {
  if (rank == 1) return 0;
  if (rank == 2) return 1;
  if (rank == 3) return 2;
  // Ranks 1 to 3 have returned already, so this catches only zero and negative ranks. Without it
  // they would pass the next test and earn tier 3.
  if (rank < 4) return 8;
  if (rank < 11) return 3;
  if (rank < 101) return 4;
  // The upper bound belongs to the tier, as in the other tests: rank 1000 gives tier 5, rank 1001
  // gives tier 6.
  if (rank <= 1000) return 5;
  if (rank < 5001) return 6;
  if (rank < 10001) return 7;
  return 8;
}

std::optional<RankRewardPvP> PanelRewardPvP::ReadAnswer(std::string_view text) {
  int dropped = 0;
  std::optional<RankRewardPvP> record = engine::Json::ReadCounting<RankRewardPvP>(text, dropped);
  if (dropped > 0) return std::nullopt;  // a tier must not come from a value that was not read
  return record;
}

void PanelRewardPvP::OnDestroy() {
  if (waiting > 0) {
    if (MainManager* main = Hub()) main->DestroyPanelLoadData_PvP();
    waiting = 0;
  }
}

void PanelRewardPvP::Close() {
  if (closing) return;
  closing = true;
  engine::Destroy(GetGameObject());
}

void PanelRewardPvP::Toast(const char* key) {
  if (MainManager* main = Hub()) main->CreateDialogNotification(key);
}

void PanelRewardPvP::ButtonClose() { Close(); }

// Nothing is requested until the lobby calls this, as the class starts no query at creation; each
// call starts one.
void PanelRewardPvP::GetObject(PanelPvP* panel) {
  _PanelPvP = panel;
  if (MainManager* main = Hub()) main->SetScaleAnimTransition(bgParent.Get());
  StartCoroutine(GetRankReward());
}

engine::Coroutine PanelRewardPvP::GetRankReward() {
  ++waiting;
  PvPStep answerStep(PvPStep::Overlay::Hub, [] { return PvPClient::RankReward(SyncController::userOnline->userID); });
  platform::HttpResult answer = co_await answerStep;
  --waiting;
  if (!answer.WentThrough()) {
    engine::Log::Debug("online: the rank reward query failed: " + answer.error);
    Toast(PanelPvP::kFailKey);
    Close();
    co_return;
  }
  engine::Log::Debug("online: the rank reward query answered " +
                     PvPClient::Loggable(PvPAction::RankReward, answer.body));
  // No Classify step is needed here: a bare code such as -1 is not a JSON object, so it fails the
  // read and takes this same path.
  if (!ShowUI(answer.body)) {
    engine::Log::Debug("online: the rank reward (" + std::to_string(answer.body.size()) + " bytes) cannot be read");
    Toast(PanelPvP::kFailKey);
    Close();
  }
}

bool PanelRewardPvP::ShowUI(const std::string& result) {
  std::optional<RankRewardPvP> record = ReadAnswer(result);
  if (!record) return false;
  // Assigned only after a complete read, so a bad answer leaves the previous record and the button
  // untouched.
  rankReward = *record;
  if (engine::GameObject* button = btnReceiveObject.Get()) button->SetActive(rankReward.isReward != 0);
  if (engine::Text* line = yourRankText.Get()) {
    if (DataManager* store = DataManager::Instance.Value().get()) {
      store->ShowUITextType2(line, kYourRankKey, std::to_string(rankReward.rankReward));
    }
    line->GetGameObject()->SetActive(true);
  }
  return true;
}

void PanelRewardPvP::ButtonReceiveReward() {
  // The claim button stays visible while the request runs, so this flag is what keeps a second tap
  // from sending another claim.
  if (claiming) {
    engine::Log::Debug("online: a rank reward claim is in flight; the tap is ignored");
    return;
  }
  StartCoroutine(GetReward());
}

engine::Coroutine PanelRewardPvP::GetReward() {
  claiming = true;
  ++waiting;
  PvPStep answerStep(PvPStep::Overlay::Hub,
                     [] { return PvPClient::UserGetReward(SyncController::userOnline->userID); });
  platform::HttpResult answer = co_await answerStep;
  --waiting;
  // Cleared before the transport check, so that after a failed request the screen stays open and
  // the player can tap again.
  claiming = false;
  if (!answer.WentThrough()) {
    engine::Log::Debug("online: the rank reward claim failed: " + answer.error);
    co_return;
  }
  engine::Log::Debug("online: the rank reward claim answered " +
                     PvPClient::Loggable(PvPAction::UserGetReward, answer.body));
  ReceiveReward(answer.body);
}

void PanelRewardPvP::ReceiveReward(const std::string& result) {
  if (PvPReaders::ReadDecimal(result) != 1) return;
  DataManager* store = DataManager::Instance.Value().get();
  if (!store) return;
  // The index is always 0 to 8, which fits the nine entries of both tables. For example, a kept
  // rank of 57 gives tier 4, which pays 650 tickets and 150 diamonds.
  const auto tier = static_cast<std::size_t>(ReturnPosReward(rankReward.rankReward));
  const int tickets = ticketReward[tier];
  const int diamonds = diamondReward[tier];
  {
    // The server has marked the reward taken: a kill between the two grants must not keep one.
    engine::PlayerPrefs::Batch batch;
    store->AddTicket(tickets);
    store->AddDiamond(diamonds);
  }
  if (MainManager* main = Hub()) {
    // Items and amounts are paired by position, so both lists must keep tickets first and diamonds
    // second.
    online_content::ShowOverPanels(main->CreateDialogReward({kTicketItem, kDiamondItem}, {tickets, diamonds}));
  }
  // Reached only after the grant; an answer other than 1 returns earlier and leaves the button as
  // it was.
  if (engine::GameObject* button = btnReceiveObject.Get()) button->SetActive(false);
}
