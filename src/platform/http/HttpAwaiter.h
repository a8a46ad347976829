#pragma once
// Awaiting a web request inside a delayed-step sequence:
//
//   Coroutine PanelRanking::LoadTop() {
//     HttpResult answer = co_await Web::Fetch(HttpRequest::Get(url, headers));
//     if (!answer.WentThrough()) { ... }
//   }
//
// The request is sent when the sequence suspends and the sequence resumes in the frame whose web
// phase delivers the answer. When the sequence ends early (its object destroyed or deactivated, or
// it is stopped), this awaiter is destroyed with it and cancels the request: the answer is dropped.
#include <memory>

#include "engine/core/Coroutine.h"
#include "platform/http/HttpClient.h"

namespace platform {

class HttpAwaiter {
 public:
  explicit HttpAwaiter(HttpRequest request);
  ~HttpAwaiter();
  HttpAwaiter(const HttpAwaiter&) = delete;
  HttpAwaiter& operator=(const HttpAwaiter&) = delete;

  bool await_ready() const noexcept { return false; }
  void await_suspend(engine::Coroutine::Handle handle);
  HttpResult await_resume();

 private:
  struct State {
    bool done = false;
    HttpResult result;
  };
  HttpRequest request;
  std::shared_ptr<State> state = std::make_shared<State>();
  std::weak_ptr<HttpClient> client;
  HttpRequestId id = kNoHttpRequest;
};

}  // namespace platform
