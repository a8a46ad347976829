/*
 * Overwrites the four URL settings in place with one base URL; the server overload only asks the
 * running server for it.
 */
#include "platform/support/LoopbackSettings.h"

namespace platform::test {

void PointHostsAt(GameSettings& settings, const std::string& baseUrl) {
  settings.pvpServerUrl = baseUrl;
  settings.cloudServerUrl = baseUrl;
  settings.geolocationUrl = baseUrl;
  settings.flagUrl = baseUrl;
}

void PointHostsAt(GameSettings& settings, const TestHttpServer& server) { PointHostsAt(settings, server.BaseUrl()); }

}  // namespace platform::test
