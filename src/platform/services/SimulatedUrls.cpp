/*
 * Records each requested URL in two places under one mutex: a list that only grows, and a queue
 * whose front is the request now waiting for an answer. Dismissing shortens the queue alone, so
 * the list still holds URLs already answered.
 */
#include "platform/services/SimulatedUrls.h"

#include "engine/core/Log.h"
#include "platform/http/UrlForm.h"

namespace platform {

void SimulatedUrls::OpenUrl(const std::string& url) {
  engine::Log::Debug("simulated URL opener: asked to open " + Shown(url));
  std::lock_guard lock(mutex);
  opened.push_back(url);
  open.push_back(url);
}

std::vector<std::string> SimulatedUrls::OpenedUrls() const {
  std::lock_guard lock(mutex);
  return opened;
}

std::optional<std::string> SimulatedUrls::OpenRequest() const {
  std::lock_guard lock(mutex);
  if (open.empty()) return std::nullopt;
  return open.front();
}

void SimulatedUrls::DismissRequest() {
  std::lock_guard lock(mutex);
  if (!open.empty()) open.pop_front();
}

std::string SimulatedUrls::Shown(std::string_view url) {
  // The same cut as the settings list's, then without the scheme.
  std::string cut = LoggableUrl(url);
  std::size_t scheme = cut.find("://");
  // Without "://" the cut is returned whole.
  return scheme == std::string::npos ? cut : cut.substr(scheme + 3);
}

}  // namespace platform
