/*
 * Fetches the player's battles and turns them into rows. GetObject starts GetHistory, which waits
 * for the answer, fills lstHistory and ends in ShowUI; a failed request closes the screen instead.
 * The waiting flag tells OnDestroy whether a request was still open.
 */
#include "online/PanelHistoryPvP.h"

#include <optional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "hub/MainManager.h"
#include "online/FrameHistory.h"
#include "online/PanelPvP.h"
#include "online/PvPClient.h"
#include "online/PvPHistoryReader.h"
#include "online/PvPStep.h"
#include "online/SyncController.h"

namespace {

MainManager* Hub() { return MainManager::Instance.Value().get(); }

}  // namespace

void PanelHistoryPvP::Awake() { _PanelHistoryPvP = this; }

void PanelHistoryPvP::OnDestroy() {
  // The coroutine ends with the panel and can't clear the overlay itself, so this must be done
  // here while a request is open.
  if (waiting) {
    if (MainManager* main = Hub()) main->DestroyPanelLoadData_PvP();
    waiting = false;
  }
}

void PanelHistoryPvP::Close() {
  // Keeps a second close, say a tap after a failed query, from destroying the object twice.
  if (closing) return;
  closing = true;
  engine::Destroy(GetGameObject());
}

void PanelHistoryPvP::ButtonClose() { Close(); }

void PanelHistoryPvP::GetObject(PanelPvP* panel) {
  if (MainManager* main = Hub()) main->SetScaleAnimTransition(bgParent.Get());
  _PanelPvP = panel;
  StartCoroutine(GetHistory());
}

engine::Coroutine PanelHistoryPvP::GetHistory() {
  lstHistory.clear();
  waiting = true;
  PvPStep answerStep(PvPStep::Overlay::Hub,
                     [] { return PvPClient::GetPVPHistory(SyncController::userOnline->userID); });
  platform::HttpResult answer = co_await answerStep;
  waiting = false;
  if (!answer.WentThrough()) {
    engine::Log::Debug("online: the battle history query failed: " + answer.error);
    if (MainManager* main = Hub()) main->CreateDialogNotification(PanelPvP::kFailKey);
    Close();
    co_return;
  }
  engine::Log::Debug("online: the battle history query answered " +
                     PvPClient::Loggable(PvPAction::GetPVPHistory, answer.body));
  // lstHistory was cleared at the start, so an empty or unreadable body leaves it empty and ShowUI
  // draws no rows.
  if (!answer.body.empty()) {
    if (std::optional<std::vector<HistoryPvP>> battles = PvPHistoryReader::Read(answer.body)) {
      lstHistory = std::move(*battles);
    }
  }
  ShowUI();
}

void PanelHistoryPvP::ShowUI() {
  engine::Log::Debug("online: " + std::to_string(lstHistory.size()) + " PvP battle(s) in the history");
  // Old rows go first, so calling this again replaces the list and doesn't append to it.
  for (auto& row : rows) {
    if (engine::GameObject* object = row.Get()) engine::Destroy(object);
  }
  rows.clear();
  engine::RectTransform* column = parent.Get();
  if (frameHistory) {
    rows.reserve(lstHistory.size());
    // Walks backwards: battles A, B, C give rows C, B, A.
    for (auto battle = lstHistory.rbegin(); battle != lstHistory.rend(); ++battle) {
      engine::GameObject* row = engine::Instantiate(frameHistory, column);
      if (!row) continue;
      row->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
      if (auto* frame = row->GetComponent<FrameHistory>()) frame->GetObject(this, *battle);
      rows.emplace_back(row);
    }
  } else {
    engine::Log::Error("online: the history has no row template; no row is shown");
  }
  if (column) {
    const engine::Vector2 size = column->SizeDelta();
    // Keeps the width and sets the height by the battle count: four battles give 600 units, none
    // gives 0.
    column->SetSizeDelta({size.x, kRowHeight * static_cast<float>(lstHistory.size())});
  }
}
