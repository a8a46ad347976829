#pragma once
// The game's door to HTTP: the engine's client (polled each frame), callbacks tied to an owner,
// and requests awaited by sequences. Main thread only.
#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "platform/http/HttpAwaiter.h"
#include "platform/http/HttpClient.h"

namespace platform {

class Web {
 public:
  // The engine's client; created with the engine's web system on first use.
  static HttpClient& Client();

  // Sends through the engine's client; `onDone` runs on the main thread in a later frame, and only
  // while `owner` is alive: the answer to a destroyed screen is dropped.
  static HttpRequestId Send(engine::Ref<engine::Object> owner, HttpRequest request,
                            std::function<void(const HttpResult&)> onDone);
  static void Cancel(HttpRequestId id);

  // co_await Web::Fetch(request) inside a sequence gives the HttpResult (see HttpAwaiter.h).
  static HttpAwaiter Fetch(HttpRequest request) { return HttpAwaiter(std::move(request)); }
};

}  // namespace platform
