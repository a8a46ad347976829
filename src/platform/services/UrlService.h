#pragma once
// Opens a URL with the system (store pages, mail links, web pages).
#include <string>

namespace platform {

class UrlService {
 public:
  virtual ~UrlService() = default;
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace platform
