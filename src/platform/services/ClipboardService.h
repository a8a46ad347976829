#pragma once
// The system clipboard (text only).
#include <string>

namespace platform {

class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
};

}  // namespace platform
