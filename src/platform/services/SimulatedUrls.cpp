/*
 * Keeps each opened URL, repeats included, in call order; a mutex guards the list.
 */
#include "platform/services/SimulatedUrls.h"

namespace platform {

void SimulatedUrls::OpenUrl(const std::string& url) {
  std::lock_guard lock(mutex);
  opened.push_back(url);
}

std::vector<std::string> SimulatedUrls::OpenedUrls() const {
  std::lock_guard lock(mutex);
  return opened;
}

}  // namespace platform
