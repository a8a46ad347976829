#pragma once
// The bot uploader's two requests to the game server's PvP endpoint: the missing-rank query (a GET
// without the no-cache headers) and the "InsertBot" form, fields in the server's order.
#include <string>

#include "platform/http/HttpRequest.h"

class BotUploadRequests {
 public:
  static platform::HttpRequest MissingRank(int minRank, int maxRank);
  static platform::HttpRequest InsertBot(const std::string& userID, const std::string& userName, int rank,
                                         const std::string& country, const std::string& timeZone,
                                         const std::string& teamInfo, const std::string& heroInfo,
                                         const std::string& pvpData);
};
