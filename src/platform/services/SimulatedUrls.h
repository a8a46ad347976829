#pragma once
// Records the URLs the game opens instead of opening them. Every URL is kept for tests; the ones
// not yet answered form a queue that the front-end shows as "Open <host and path>?", oldest
// first, so that a player sees the page the game meant to open.
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/UrlService.h"

namespace platform {

class SimulatedUrls : public UrlService {
 public:
  // Records the URL and logs a debug line with its shown form.
  void OpenUrl(const std::string& url) override;
  std::vector<std::string> OpenedUrls() const;

  // The oldest URL not yet answered, and its answer.
  std::optional<std::string> OpenRequest() const;
  void DismissRequest();

  // A URL as the player and the log see it: its host and path, without the scheme, the user
  // information, the query and the fragment (which may carry a password, a key or a player's id).
  static std::string Shown(std::string_view url);

 private:
  mutable std::mutex mutex;
  std::vector<std::string> opened;
  std::deque<std::string> open;
};

}  // namespace platform
