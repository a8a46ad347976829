#pragma once
// Points every host of the game's settings at a loopback test server.
#include <string>

#include "platform/settings/GameSettings.h"
#include "platform/support/TestHttpServer.h"

namespace platform::test {

// A well-formed key for tests; never a real one.
inline constexpr const char* kTestGeolocationKey = "0123456789abcdef0123456789abcdef";

// Every URL setting becomes the server's base URL (plain HTTP, also for the settings that are HTTPS
// in a deployment). The access key is left as it is.
void PointHostsAt(GameSettings& settings, const std::string& baseUrl);
void PointHostsAt(GameSettings& settings, const TestHttpServer& server);

}  // namespace platform::test
