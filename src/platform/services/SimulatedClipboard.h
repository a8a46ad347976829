#pragma once
// A clipboard in memory that remembers every copy.
#include <mutex>
#include <vector>

#include "platform/services/ClipboardService.h"

namespace platform {

class SimulatedClipboard : public ClipboardService {
 public:
  void SetText(const std::string& text) override;
  std::string Text() const override;
  std::vector<std::string> Copies() const;

 private:
  mutable std::mutex mutex;
  std::vector<std::string> copies;
};

}  // namespace platform
