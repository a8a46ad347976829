/*
 * Turns each PvP action into a finished HTTP request and reads the short codes that come back;
 * sending is left to the caller. Actions that ask for data start from Query and go through Get,
 * while those that change something start from Form and go through Post. Both take the action's
 * text from ActionName and the address from URL, so a change in either place reaches every PvP
 * builder. Geolocation stands apart, with its own address and access key. Classify and Loggable
 * work on the answer text and need the action it belongs to, because the same text can mean
 * different things.
 */
#include "online/PvPClient.h"

#include <vector>

#include "online/SyncController.h"
#include "platform/http/UrlForm.h"
#include "platform/settings/GameSettings.h"

namespace {

using platform::HttpRequest;
using platform::UrlForm;

// The list is built on the first call and shared afterwards, so callers get a reference that stays
// valid.
const std::vector<platform::HttpHeader>& NoCache() {
  static const std::vector<platform::HttpHeader> headers = {{"Cache-Control", "max-age=0, no-cache, no-store"},
                                                            {"Pragma", "no-cache"}};
  return headers;
}

UrlForm Query(PvPAction action) {
  UrlForm query;
  query.AddKey(PvPClient::ActionName(action));
  return query;
}

// The action is added before anything else, so builders must append to this form and not start
// their own.
UrlForm Form(PvPAction action, const std::string& userID) {
  UrlForm form;
  form.Add(PvPClient::ActionName(action), "").Add("userID", userID);
  return form;
}

HttpRequest Get(const UrlForm& query, bool noCache = true) {
  return HttpRequest::Get(platform::UrlWithQuery(PvPClient::URL(), query),
                          noCache ? NoCache() : std::vector<platform::HttpHeader>{});
}

HttpRequest Post(const UrlForm& form) { return HttpRequest::PostForm(PvPClient::URL(), form); }

}  // namespace

// The two parts are joined as they are. kPath brings its own leading slash, so the setting should
// end without one.
std::string PvPClient::URL() { return platform::GameSettings::Current().pvpServerUrl + kPath; }

// These strings are the wire names and are matched by the server, so an enumerator may be renamed
// but its text may not. The odd lower-case "missingRank" is part of that. With no default label, a
// compiler that checks switches can point out an action added without a name; "?" is left for a
// value outside the enum.
const char* PvPClient::ActionName(PvPAction action) {
  switch (action) {
    case PvPAction::GetUser: return "GetUser";
    case PvPAction::InsertNewUser: return "InsertNewUser";
    case PvPAction::GetCompetitor: return "GetCompetitor";
    case PvPAction::DecreaseEnergy: return "DecreaseEnergy";
    case PvPAction::ResetEnergy: return "ResetEnergy";
    case PvPAction::GetTop: return "GetTop";
    case PvPAction::RankReward: return "RankReward";
    case PvPAction::UserGetReward: return "UserGetReward";
    case PvPAction::GetPVPHistory: return "GetPVPHistory";
    case PvPAction::ChangeRank: return "ChangeRank";
    case PvPAction::UpdatePvPData: return "UpdatePvPData";
    case PvPAction::UpdateHeroInfo: return "UpdateHeroInfo";
    case PvPAction::UpdateTeamInfo: return "UpdateTeamInfo";
    case PvPAction::missingRank: return "missingRank";
    case PvPAction::InsertBot: return "InsertBot";
  }
  return "?";
}

HttpRequest PvPClient::GetUser(const std::string& userID) {
  // The temporary query lives until the end of the full expression, so Get can read it by
  // reference.
  return Get(Query(PvPAction::GetUser).Add("userID", userID));
}

HttpRequest PvPClient::InsertNewUser(const std::string& userID, const std::string& userName,
                                     const std::string& country, const std::string& timeZone,
                                     const std::string& teamInfo, const std::string& heroInfo,
                                     const std::string& pvpData) {
  UrlForm form = Form(PvPAction::InsertNewUser, userID);
  form.Add("userName", userName)
      .Add("country", country)
      .Add("timeZone", timeZone)
      .Add("teamInfo", teamInfo)
      .Add("heroInfo", heroInfo)
      .Add("pvpData", pvpData);
  return Post(form);
}

HttpRequest PvPClient::GetCompetitor(const std::string& userID, int isRefresh) {
  return Get(Query(PvPAction::GetCompetitor).Add("userID", userID).AddNumber("isRefresh", isRefresh));
}

HttpRequest PvPClient::DecreaseEnergy(const std::string& userID) { return Post(Form(PvPAction::DecreaseEnergy, userID)); }
HttpRequest PvPClient::ResetEnergy(const std::string& userID) { return Post(Form(PvPAction::ResetEnergy, userID)); }
// No user id goes along, so the query is the bare action key alone.
HttpRequest PvPClient::GetTop() { return Get(Query(PvPAction::GetTop)); }

HttpRequest PvPClient::RankReward(const std::string& userID) {
  return Get(Query(PvPAction::RankReward).Add("userID", userID));
}

HttpRequest PvPClient::UserGetReward(const std::string& userID) { return Post(Form(PvPAction::UserGetReward, userID)); }

HttpRequest PvPClient::GetPVPHistory(const std::string& userID) {
  return Get(Query(PvPAction::GetPVPHistory).Add("userID", userID));
}

HttpRequest PvPClient::ChangeRank(const std::string& userID, int victory, int comperitRank) {
  UrlForm form = Form(PvPAction::ChangeRank, userID);
  form.AddNumber("victory", victory).AddNumber("comperitRank", comperitRank);
  return Post(form);
}

HttpRequest PvPClient::UpdatePvPData(const std::string& userID, const std::string& pvpData) {
  return Post(Form(PvPAction::UpdatePvPData, userID).Add("pvpData", pvpData));
}

HttpRequest PvPClient::UpdateHeroInfo(const std::string& userID, const std::string& heroInfo) {
  return Post(Form(PvPAction::UpdateHeroInfo, userID).Add("heroInfo", heroInfo));
}

HttpRequest PvPClient::UpdateTeamInfo(const std::string& userID, const std::string& teamInfo) {
  return Post(Form(PvPAction::UpdateTeamInfo, userID).Add("pvpData", teamInfo));
}

HttpRequest PvPClient::MissingRank(int minRank, int maxRank) {
  // MissingRank(1, 50) asks for "?missingRank&minRank=1&maxRank=50". The false drops the no-cache
  // headers, and this is the one builder that does so.
  return Get(Query(PvPAction::missingRank).AddNumber("minRank", minRank).AddNumber("maxRank", maxRank), false);
}

HttpRequest PvPClient::InsertBot(const std::string& userID, const std::string& userName, int rank,
                                 const std::string& country, const std::string& timeZone, const std::string& teamInfo,
                                 const std::string& heroInfo, const std::string& pvpData) {
  // Unlike InsertNewUser, this form also carries a rank, so the caller chooses the place the new
  // row asks for.
  UrlForm form = Form(PvPAction::InsertBot, userID);
  form.Add("userName", userName)
      .AddNumber("rank", rank)
      .Add("country", country)
      .Add("timeZone", timeZone)
      .Add("teamInfo", teamInfo)
      .Add("heroInfo", heroInfo)
      .Add("pvpData", pvpData);
  return Post(form);
}

std::optional<HttpRequest> PvPClient::Geolocation() {
  const platform::GameSettings& settings = platform::GameSettings::Current();
  if (!settings.HasGeolocationAccessKey()) return std::nullopt;
  const std::string url = settings.geolocationUrl + kGeolocationPath;
  // Tested while the address is still without the key, so a refused address never gets the key
  // attached.
  if (!SyncController::IsSecureAddress(url)) return std::nullopt;
  UrlForm query;
  query.Add("access_key", settings.geolocationAccessKey).AddNumber("format", 1);
  return HttpRequest::Get(platform::UrlWithQuery(url, query), NoCache());
}

PvPCode PvPClient::Classify(PvPAction action, std::string_view answer) {
  const bool listsCodes =
      action == PvPAction::GetUser || action == PvPAction::GetCompetitor || action == PvPAction::GetTop;
  // For every other action even "0" or "-1" is NotACode, so a caller must not use Classify to tell
  // whether a post succeeded.
  if (!listsCodes) return PvPCode::NotACode;
  if (answer == "-1") return PvPCode::MinusOne;
  if (answer == "0") return PvPCode::Zero;
  // Only GetCompetitor goes on to the last two codes: "2" is Two for it, but NotACode for GetUser
  // or GetTop.
  if (action != PvPAction::GetCompetitor) return PvPCode::NotACode;
  if (answer == "2") return PvPCode::Two;
  if (answer == "3") return PvPCode::Three;
  return PvPCode::NotACode;
}

std::string PvPClient::Loggable(PvPAction action, std::string_view answer) {
  // A recognised code was matched as a whole text, so it can hold neither an id nor a line break
  // and is quoted unchanged.
  if (Classify(action, answer) != PvPCode::NotACode) return "\"" + std::string(answer) + "\"";
  // Short plain answers ("1", "0" to a post) carry no id; anything longer may.
  if (answer.size() <= 2 && answer.find_first_of("\r\n") == std::string_view::npos) {
    return "\"" + std::string(answer) + "\"";
  }
  // Only the size is given, so a row of 2048 bytes logs as "record, 2048 bytes". A two-byte answer
  // such as "1" and a line feed also ends here, which keeps line breaks out of the log.
  return "record, " + std::to_string(answer.size()) + " bytes";
}
