/*
 * Creates the shared HTTP client and polls it on each Step.
 */
#include "platform/http/WebSystem.h"

namespace platform {

WebSystem::WebSystem() : client(std::make_shared<HttpClient>()) {}

void WebSystem::Step(engine::FramePhase /*phase*/) { client->Poll(); }

}  // namespace platform
