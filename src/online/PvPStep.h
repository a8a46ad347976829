#pragma once
// One step of a PvP sender's sequence, awaited inside it:
//
//   PvPStep step(PvPStep::Overlay::Hub, [] { return PvPClient::GetUser(id()); });
//   HttpResult answer = co_await step;
//
// (Awaited as a named local: GCC 12 can destroy a temporary awaiter twice when its std::function
// holds captures on the heap.)
// When the sequence suspends it shows the hub's loading overlay (Overlay::Hub), builds the
// request from the values current at that moment and sends it. When the answer or a transport
// error arrives, the overlay is removed before the sequence goes on. A status other than 200 comes
// back as a transport error "HTTP <status>": the endpoint delivers an answer or an error, and a
// server's error page is neither. A sequence that ends early (its screen closed) drops the answer;
// the screen removes its own overlay then.
#include <functional>
#include <optional>

#include "engine/core/Coroutine.h"
#include "platform/http/HttpAwaiter.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResult.h"

class PvPStep {
 public:
  enum class Overlay { Hub, None };

  PvPStep(Overlay overlay, std::function<platform::HttpRequest()> build);
  PvPStep(const PvPStep&) = delete;
  PvPStep& operator=(const PvPStep&) = delete;

  bool await_ready() const noexcept { return false; }
  void await_suspend(engine::Coroutine::Handle handle);
  platform::HttpResult await_resume();

  // The rule of the steps: a status other than 200 becomes the transport error "HTTP <status>".
  static platform::HttpResult AsDelivered(platform::HttpResult result);

 private:
  Overlay overlay;
  std::function<platform::HttpRequest()> build;
  std::optional<platform::HttpAwaiter> fetch;
};
