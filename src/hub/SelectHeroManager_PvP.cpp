// The PvP team upload: three posts to the game server, each started once the previous one has
// been answered. The loading overlay covers the panel from the first post to the last answer.
#include <string>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "hub/MainManager.h"
#include "hub/SelectHeroManager.h"
#include "online/PvPClient.h"
#include "online/SyncController.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResult.h"
#include "platform/http/Web.h"

namespace {

// Gives null when there is no main manager, so each caller tests the result before using it.
MainManager* Hub() { return MainManager::Instance.Value().get(); }

void Toast(const char* key) {
  if (MainManager* main = Hub()) main->CreateDialogNotification(key);
}

// Called right after each co_await, before the answer is judged, so the failure paths drop the
// overlay too.
void EndOverlay() {
  if (MainManager* main = Hub()) main->DestroyPanelLoadData_PvP();
}

void StartOverlay() {
  if (MainManager* main = Hub()) main->CreatePanelLoadData();
}

}  // namespace

// True only for a request that went through and came back with status 200. The body is logged but
// not parsed, so any text under status 200 counts as success.
bool SelectHeroManager::Answered(const platform::HttpResult& result, const char* step) {
  if (!result.WentThrough()) {
    engine::Log::Debug(std::string("hub: PvP ") + step + " failed: " + result.error);
    return false;
  }
  // The answer is logged, never the form: the user id is the protocol's only credential.
  const std::string answer = result.body.substr(0, kLoggedAnswerChars);
  if (result.status != 200) {
    engine::Log::Debug(std::string("hub: PvP ") + step + " answered with status " + std::to_string(result.status) +
                       ": " + answer);
    return false;
  }
  engine::Log::Debug(std::string("hub: PvP ") + step + " says: " + answer);
  return true;
}

engine::Coroutine SelectHeroManager::UpdatePvPData() {
  StartOverlay();
  DataManager* store = DataManager::Instance.Value().get();
  const std::string team = store ? engine::Json::Write(store->selectedHero) : std::string("{}");
  platform::HttpResult result = co_await platform::Web::Fetch(PvPClient::UpdatePvPData(SyncController::userOnline->userID, team));
  EndOverlay();
  if (!Answered(result, "UpdatePvPData")) {
    Toast(kFailKey);
    if (MainManager* main = Hub()) {
      main->ButtonBackPvP();
      main->ButtonOpenPanelPvP();
    }
    co_return;
  }
  StartCoroutine(UpdateHeroInfo());
}

engine::Coroutine SelectHeroManager::UpdateHeroInfo() {
  StartOverlay();
  DataManager* store = DataManager::Instance.Value().get();
  const std::string roster = store ? engine::Json::Write(store->heroInfoSave) : std::string("{}");
  platform::HttpResult result = co_await platform::Web::Fetch(PvPClient::UpdateHeroInfo(SyncController::userOnline->userID, roster));
  EndOverlay();
  if (!Answered(result, "UpdateHeroInfo")) {
    // Back on the hub, without the lobby.
    Toast(kFailKey);
    if (MainManager* main = Hub()) main->ButtonBackPvP();
    co_return;
  }
  StartCoroutine(UpdateTeamInfo());
}

engine::Coroutine SelectHeroManager::UpdateTeamInfo() {
  StartOverlay();
  DataManager* store = DataManager::Instance.Value().get();
  const std::string collection = store ? engine::Json::Write(store->friendZoneSave) : std::string("{}");
  // The server reads the collection under "pvpData" too.
  platform::HttpResult result = co_await platform::Web::Fetch(PvPClient::UpdateTeamInfo(SyncController::userOnline->userID, collection));
  EndOverlay();
  const bool ok = Answered(result, "UpdateTeamInfo");
  if (!ok) Toast(kFailKey);
  if (MainManager* main = Hub()) {
    main->ButtonBackPvP();
    main->ButtonOpenPanelPvP();
  }
  if (ok) Toast(kSuccessKey);
}
