/*
 * Forwards HTTP calls to the client of the engine's WebSystem, looked up again on each call.
 */
#include "platform/http/Web.h"

#include <utility>

#include "engine/core/Engine.h"
#include "platform/http/WebSystem.h"

namespace platform {

HttpClient& Web::Client() { return engine::Engine::Get().System<WebSystem>().Client(); }

HttpRequestId Web::Send(engine::Ref<engine::Object> owner, HttpRequest request,
                        std::function<void(const HttpResult&)> onDone) {
  // The owner is tested when the answer arrives, not at sending; an empty `onDone` is allowed.
  return Client().Send(std::move(request), [owner, onDone = std::move(onDone)](const HttpResult& result) {
    if (owner && onDone) onDone(result);
  });
}

void Web::Cancel(HttpRequestId id) { Client().Cancel(id); }

}  // namespace platform
