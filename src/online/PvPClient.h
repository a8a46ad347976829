#pragma once
// The game server's PvP endpoint as the game speaks it: one builder per action (the query or the
// form, with its headers), the geolocation query a new player's registration sends, and the
// whole-text reading of the short answer codes. Every sender builds its request here, so the wire
// form lives in one place. Pure functions of their arguments and the current settings; main
// thread (the settings are main-thread only).
//
// Wire form: a GET names its action as a bare key ("?GetUser&userID=...") and carries the two
// no-cache headers, except "missingRank"; a POST is a URL-encoded form whose first field is the
// action with an empty value, without headers. Every value is percent-encoded. No request sets a
// time-out of its own: the HTTP client's default ends it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/http/HttpRequest.h"

enum class PvPAction {
  GetUser,
  InsertNewUser,
  GetCompetitor,
  DecreaseEnergy,
  ResetEnergy,
  GetTop,
  RankReward,
  UserGetReward,
  GetPVPHistory,
  ChangeRank,
  UpdatePvPData,
  UpdateHeroInfo,
  UpdateTeamInfo,
  missingRank,
  InsertBot,
};

// What a whole answer text is for its action: one of the action's codes, or anything else (the
// record, list or text the action answers with).
enum class PvPCode { NotACode, MinusOne, Zero, Two, Three };

class PvPClient {
 public:
  static constexpr const char* kPath = "/Tavrell/PVPMode.php";
  static constexpr const char* kGeolocationPath = "/check";

  // The endpoint from the current settings, read per request.
  static std::string URL();
  static const char* ActionName(PvPAction action);

  static platform::HttpRequest GetUser(const std::string& userID);
  static platform::HttpRequest InsertNewUser(const std::string& userID, const std::string& userName,
                                             const std::string& country, const std::string& timeZone,
                                             const std::string& teamInfo, const std::string& heroInfo,
                                             const std::string& pvpData);
  static platform::HttpRequest GetCompetitor(const std::string& userID, int isRefresh);
  static platform::HttpRequest DecreaseEnergy(const std::string& userID);
  static platform::HttpRequest ResetEnergy(const std::string& userID);
  static platform::HttpRequest GetTop();
  static platform::HttpRequest RankReward(const std::string& userID);
  static platform::HttpRequest UserGetReward(const std::string& userID);
  static platform::HttpRequest GetPVPHistory(const std::string& userID);
  static platform::HttpRequest ChangeRank(const std::string& userID, int victory, int comperitRank);
  static platform::HttpRequest UpdatePvPData(const std::string& userID, const std::string& pvpData);
  static platform::HttpRequest UpdateHeroInfo(const std::string& userID, const std::string& heroInfo);
  // The server reads the friend-zone record under the field name "pvpData".
  static platform::HttpRequest UpdateTeamInfo(const std::string& userID, const std::string& teamInfo);
  static platform::HttpRequest MissingRank(int minRank, int maxRank);
  static platform::HttpRequest InsertBot(const std::string& userID, const std::string& userName, int rank,
                                         const std::string& country, const std::string& timeZone,
                                         const std::string& teamInfo, const std::string& heroInfo,
                                         const std::string& pvpData);

  // The geolocation query: the service's host + "/check?access_key=KEY&format=1" with the no-cache
  // headers. None without an access key, or when the service's address is neither https:// nor a
  // loopback host (the key must not travel in the clear).
  static std::optional<platform::HttpRequest> Geolocation();

  // The answer's code, compared as the whole text: " 0" or "0\n" is no code. Only the actions
  // whose answers carry codes have any ("GetUser": -1, 0; "GetCompetitor": -1, 0, 2, 3;
  // "GetTop": -1, 0); the others answer NotACode to everything.
  static PvPCode Classify(PvPAction action, std::string_view answer);

  // How an answer may show in the log: a code as it came, else "record, N bytes" (a row holds a
  // user id).
  static std::string Loggable(PvPAction action, std::string_view answer);
};
