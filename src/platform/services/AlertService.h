#pragma once
// Native alerts (a title, a message and an OK button over the game) and short toasts. Neither
// blocks the caller. Callable from any thread.
#include <string>

namespace platform {

class AlertService {
 public:
  virtual ~AlertService() = default;
  virtual void ShowAlert(const std::string& title, const std::string& message) = 0;
  virtual void ShowToast(const std::string& text) = 0;
};

}  // namespace platform
