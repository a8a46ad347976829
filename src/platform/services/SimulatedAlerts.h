#pragma once
// Alerts and toasts recorded instead of shown by the system. Every alert is kept for tests; the
// ones not yet dismissed form a queue that the front-end shows, oldest first.
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/services/AlertService.h"

namespace platform {

struct Alert {
  std::string title{};
  std::string message{};
  friend bool operator==(const Alert&, const Alert&) = default;
};

class SimulatedAlerts : public AlertService {
 public:
  void ShowAlert(const std::string& title, const std::string& message) override;
  void ShowToast(const std::string& text) override;

  // Every alert and toast so far, oldest first.
  std::vector<Alert> Alerts() const;
  std::vector<std::string> Toasts() const;
  // How many toasts were shown so far, and the ones from position `first` on (for a per-frame
  // reader that must not copy the whole record).
  std::size_t ToastCount() const;
  std::vector<std::string> ToastsFrom(std::size_t first) const;
  // The oldest alert not yet dismissed.
  std::optional<Alert> OpenAlert() const;
  void DismissAlert();
  void Clear();

 private:
  mutable std::mutex mutex;
  std::vector<Alert> alerts;
  std::deque<Alert> open;
  std::vector<std::string> toasts;
};

}  // namespace platform
