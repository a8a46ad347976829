// The lobby's request sequences: the own row, the registration with its geolocation query, the
// opponents, the energy spend before a battle and the energy refill. Each runs behind the hub's
// loading overlay (PvPStep), which is gone before the answer is looked at.
#include <cctype>
#include <optional>
#include <string>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "hub/MainManager.h"
#include "online/PanelPvP.h"
#include "online/PvPClient.h"
#include "online/PvPReaders.h"
#include "online/PvPStep.h"
#include "online/SyncController.h"

namespace {

using platform::HttpResult;

DataManager* Store() { return DataManager::Instance.Value().get(); }
std::string UserId() { return SyncController::userOnline->userID; }

void LogAnswer(const char* what, PvPAction action, const HttpResult& answer) {
  engine::Log::Debug(std::string("online: ") + what + " answered " + PvPClient::Loggable(action, answer.body));
}

void LogFailure(const char* what, const HttpResult& answer) {
  engine::Log::Debug(std::string("online: ") + what + " failed: " + answer.error);
}

// Two ASCII letters, else nothing: the code goes into a flag's address later.
std::string CountryCode(const std::string& code) {
  const bool letters = code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
                       std::isalpha(static_cast<unsigned char>(code[1]));
  return letters ? code : std::string();
}

}  // namespace

engine::Coroutine PanelPvP::GetUser() {
  Sent();
  PvPStep answerStep(PvPStep::Overlay::Hub, [] { return PvPClient::GetUser(UserId()); });
  HttpResult answer = co_await answerStep;
  Answered();
  if (!answer.WentThrough()) {
    LogFailure("the own PvP row query", answer);
    Close();
    co_return;
  }
  switch (PvPClient::Classify(PvPAction::GetUser, answer.body)) {
    case PvPCode::MinusOne:
      LogAnswer("the own PvP row query", PvPAction::GetUser, answer);
      if (registered) {
        // The server still has no row after this opening's registration: no loop of registrations.
        Toast(kFailKey);
        Close();
        co_return;
      }
      StartCoroutine(CreateNewUser());
      co_return;
    case PvPCode::Zero:
      LogAnswer("the own PvP row query", PvPAction::GetUser, answer);
      Toast(kFailKey);
      Close();
      co_return;
    default:
      break;
  }
  LogAnswer("the own PvP row query", PvPAction::GetUser, answer);
  if (!ShowUIHero(answer.body)) {
    // Neither a code nor a readable row: the query's failure path.
    engine::Log::Debug("online: the own PvP row cannot be read");
    Toast(kFailKey);
    Close();
    co_return;
  }
  StartCoroutine(GetEnemy());
}

engine::Coroutine PanelPvP::CreateNewUser() {
  if (registering || registered) {
    engine::Log::Debug("online: this lobby has registered already; no second registration");
    co_return;
  }
  registering = true;
  registered = true;
  // Read now, before the geolocation query.
  const std::string userId = UserId();
  const std::string userName = SyncController::userOnline->userName;
  std::string teamInfo = "{}";
  std::string heroInfo = "{}";
  if (const DataManager* store = Store()) {
    teamInfo = engine::Json::Write(store->friendZoneSave);
    heroInfo = engine::Json::Write(store->heroInfoSave);
  }
  const std::string pvpData = engine::Json::Write(SelectedHero({1, 2, 3}));

  geolocationFailed = false;
  co_await StartCoroutine(GetLocalTime());
  if (closing || geolocationFailed) co_return;

  Sent();
  PvPStep postedStep(PvPStep::Overlay::Hub, [=, this] {
    return PvPClient::InsertNewUser(userId, userName, country, timeZone, teamInfo, heroInfo, pvpData);
  });
  HttpResult posted = co_await postedStep;
  Answered();
  registering = false;
  if (!posted.WentThrough()) {
    LogFailure("the PvP registration", posted);
    Close();
    co_return;
  }
  LogAnswer("the PvP registration", PvPAction::InsertNewUser, posted);
  StartCoroutine(GetUser());
}

engine::Coroutine PanelPvP::GetLocalTime() {
  country.clear();
  timeZone.clear();
  std::optional<platform::HttpRequest> query = PvPClient::Geolocation();
  if (!query) {
    // No access key (or no safe address): the registration goes on without a country.
    engine::Log::Debug("online: no geolocation query is sent; the registration goes without a country");
    co_return;
  }
  Sent();
  PvPStep answerStep(PvPStep::Overlay::Hub, [request = std::move(*query)] { return request; });
  HttpResult answer = co_await answerStep;
  Answered();
  if (!answer.WentThrough()) {
    // Closed without a line of its own.
    geolocationFailed = true;
    Close();
    co_return;
  }
  if (std::optional<TimeServer> place = PvPReaders::ReadTimeServer(answer.body)) {
    country = CountryCode(place->country_code);
    timeZone = place->time_zone.id;
  }
}

engine::Coroutine PanelPvP::GetEnemy() {
  Sent();
  PvPStep answerStep(PvPStep::Overlay::Hub, [] {
    const DataManager* store = Store();
    return PvPClient::GetCompetitor(UserId(), store ? store->isRefresh : 1);
  });
  HttpResult answer = co_await answerStep;
  Answered();
  if (!answer.WentThrough()) {
    LogFailure("the opponent query", answer);
    Close();
    co_return;
  }
  switch (PvPClient::Classify(PvPAction::GetCompetitor, answer.body)) {
    case PvPCode::MinusOne:
    case PvPCode::Zero:
    case PvPCode::Three:
      LogAnswer("the opponent query", PvPAction::GetCompetitor, answer);
      Toast(kFailKey);
      Close();
      co_return;
    case PvPCode::Two:
      // The best rank: nobody to fight; isRefresh keeps its value.
      if (engine::GameObject* notice = _pvpBestRank.Get()) notice->SetActive(true);
      co_return;
    case PvPCode::NotACode:
      break;
  }
  if (!SpawnFrameSelectEnemy(answer.body)) {
    engine::Log::Debug("online: the opponent list (" + std::to_string(answer.body.size()) + " bytes) cannot be read");
    Toast(kFailKey);
    Close();
    co_return;
  }
  if (DataManager* store = Store()) store->isRefresh = 0;
}

engine::Coroutine PanelPvP::DecreaseEnergy() {
  fighting = true;
  Sent();
  PvPStep answerStep(PvPStep::Overlay::Hub, [] { return PvPClient::DecreaseEnergy(UserId()); });
  HttpResult answer = co_await answerStep;
  Answered();
  if (!answer.WentThrough()) {
    LogFailure("the energy spend", answer);
    Toast(kFailKey);
    Close();
    co_return;
  }
  // Whatever the answer says, the battle starts; the next own-row query brings the server's energy.
  LogAnswer("the energy spend", PvPAction::DecreaseEnergy, answer);
  if (MainManager* main = MainManager::Instance.Value().get()) main->isPvP = 1;
  if (DataManager* store = Store()) store->LoadScene(3);
}

engine::Coroutine PanelPvP::ResetEnergy() {
  refilling = true;
  Sent();
  PvPStep answerStep(PvPStep::Overlay::Hub, [] { return PvPClient::ResetEnergy(UserId()); });
  HttpResult answer = co_await answerStep;
  Answered();
  refilling = false;
  if (!answer.WentThrough()) {
    LogFailure("the energy refill", answer);
    Toast(kFailKey);
    Close();
    co_return;
  }
  LogAnswer("the energy refill", PvPAction::ResetEnergy, answer);
  Toast(kEnergyBoughtKey);
  if (engine::GameObject* dialog = panelDialogBuyEnergy.Get()) dialog->SetActive(false);
  DataManager* store = Store();
  if (store) {
    store->SubDiamond(kRefillPrice);
    store->heroPvP_Get.energy = kMaxEnergy;
  }
  if (engine::Text* label = myEnergyText.Get()) {
    label->SetText(std::to_string(kMaxEnergy) + "/" + std::to_string(kMaxEnergy));
  }
}
