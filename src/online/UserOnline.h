#pragma once
// The signed-in identity as the game server keeps it: the user's row, all texts.
#include <string>

#include "engine/json/JsonFields.h"

struct UserOnline {
  std::string id;
  std::string userID;
  std::string userName;
  std::string platform;
  std::string version;
  std::string standardData;  // the cloud bundle as JSON text
  std::string isBlock;
};
CATS_JSON_FIELDS(UserOnline, id, userID, userName, platform, version, standardData, isBlock)
