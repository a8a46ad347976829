#pragma once
// Asynchronous HTTP over libcurl's multi interface, with no threads of its own: transfers advance
// only inside Poll(), and every completion callback runs inside Poll(), on the thread that polls
// (the main thread, once a frame, through the engine's web phase).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResult.h"

namespace platform {

using HttpRequestId = std::uint64_t;
constexpr HttpRequestId kNoHttpRequest = 0;

class HttpClient {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  HttpClient();
  // Cancels whatever is still in flight; no callback runs.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts the request; `onDone` runs exactly once from a later Poll() unless the request is
  // cancelled first. Never calls back from inside Send.
  HttpRequestId Send(HttpRequest request, Callback onDone);
  // Stops the request and drops its answer: its callback will not run. Unknown or finished ids are
  // ignored, so an owner may cancel blindly when it goes away.
  void Cancel(HttpRequestId id);
  void CancelAll();

  // Advances transfers and runs the callbacks of those that finished, in finishing order. Callbacks
  // may send and cancel requests. Costs next to nothing when nothing is in flight.
  void Poll();
  // Sleeps until some transfer has news or `maxMilliseconds` pass. For tools and tests that have no
  // frame loop; the game never calls it.
  void WaitForActivity(int maxMilliseconds);

  std::size_t InFlight() const;
  bool IsInFlight(HttpRequestId id) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace platform
