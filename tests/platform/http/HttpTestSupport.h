#pragma once
// Drives an HttpClient without a frame loop: polls until a condition holds or a real-time limit
// passes.
#include <chrono>

#include "platform/http/HttpClient.h"

namespace platform::test {

template <class Pred>
bool PollUntil(HttpClient& client, Pred done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    client.Poll();
    client.WaitForActivity(5);
  }
  return true;
}

}  // namespace platform::test
