#pragma once
// Records the URLs the game opens instead of opening them.
#include <mutex>
#include <vector>

#include "platform/services/UrlService.h"

namespace platform {

class SimulatedUrls : public UrlService {
 public:
  void OpenUrl(const std::string& url) override;
  std::vector<std::string> OpenedUrls() const;

 private:
  mutable std::mutex mutex;
  std::vector<std::string> opened;
};

}  // namespace platform
