#pragma once
// What a finished request delivers. Look at `error` first: when it is not empty the request never
// got an answer (no connection, closed connection, time-out) and `status` is 0.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct HttpResult {
  // Transport error text; empty when an answer came back, whatever its status.
  std::string error{};
  // HTTP status of the answer; 0 after a transport error.
  long status = 0;
  // The answer's bytes: text for the game server, image bytes for a picture.
  std::string body{};

  bool WentThrough() const { return error.empty(); }
  // Went through with status 200.
  bool IsOk() const { return error.empty() && status == 200; }
  std::vector<std::uint8_t> Bytes() const { return {body.begin(), body.end()}; }
};

}  // namespace platform
