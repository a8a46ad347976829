/*
 * Builds the uploader's requests as plain values and sends nothing itself. Both share one
 * endpoint, put together at each call from the current settings, so a changed server address
 * counts from the next request on.
 */
#include "tools/botupload/BotUploadRequests.h"

#include "platform/http/UrlForm.h"
#include "platform/settings/GameSettings.h"

namespace {

// The path brings its own leading slash, so the setting should end without one.
std::string Endpoint() { return platform::GameSettings::Current().pvpServerUrl + "/Tavrell/PVPMode.php"; }

}  // namespace

platform::HttpRequest BotUploadRequests::MissingRank(int minRank, int maxRank) {
  platform::UrlForm query;
  query.AddKey("missingRank").AddNumber("minRank", minRank).AddNumber("maxRank", maxRank);
  return platform::HttpRequest::Get(platform::UrlWithQuery(Endpoint(), query));
}

platform::HttpRequest BotUploadRequests::InsertBot(const std::string& userID, const std::string& userName, int rank,
                                                   const std::string& country, const std::string& timeZone,
                                                   const std::string& teamInfo, const std::string& heroInfo,
                                                   const std::string& pvpData) {
  platform::UrlForm form;
  // The action's name goes first, as a field with an empty value.
  form.Add("InsertBot", "")
      .Add("userID", userID)
      .Add("userName", userName)
      .AddNumber("rank", rank)
      .Add("country", country)
      .Add("timeZone", timeZone)
      .Add("teamInfo", teamInfo)
      .Add("heroInfo", heroInfo)
      .Add("pvpData", pvpData);
  return platform::HttpRequest::PostForm(Endpoint(), form);
}
