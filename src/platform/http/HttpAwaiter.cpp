/*
 * Turns a callback request into a co_await: await_suspend sends it and waits on a shared done
 * flag, the callback sets that flag, and await_resume moves the result out.
 */
#include "platform/http/HttpAwaiter.h"

#include <utility>

#include "engine/core/Engine.h"
#include "platform/http/WebSystem.h"

namespace platform {

HttpAwaiter::HttpAwaiter(HttpRequest request) : request(std::move(request)) {}

HttpAwaiter::~HttpAwaiter() {
  // Before sending or after the answer there is nothing to cancel. The weak link also lets the
  // awaiter outlive the client.
  if (state->done || id == kNoHttpRequest) return;
  if (auto alive = client.lock()) alive->Cancel(id);
}

void HttpAwaiter::await_suspend(engine::Coroutine::Handle handle) {
  WebSystem& web = engine::Engine::Get().System<WebSystem>();
  client = web.ClientLink();
  // Captures the shared state rather than this, so the callback never reaches into a destroyed
  // awaiter.
  id = web.Client().Send(std::move(request), [state = state](const HttpResult& result) {
    state->result = result;
    state->done = true;
  });
  engine::BeginWait(handle, engine::WaitState{.kind = engine::WaitKind::Until,
                                              .predicate = [state = state] { return state->done; }});
}

HttpResult HttpAwaiter::await_resume() { return std::move(state->result); }

}  // namespace platform
