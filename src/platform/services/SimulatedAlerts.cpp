/*
 * Records alerts and toasts under one mutex. Each alert goes into both the lasting record and the
 * queue of open ones, so dismissing it shortens only the queue. Readers get copies, which later
 * calls don't change.
 */
#include "platform/services/SimulatedAlerts.h"

namespace platform {

void SimulatedAlerts::ShowAlert(const std::string& title, const std::string& message) {
  std::lock_guard lock(mutex);
  alerts.push_back(Alert{.title = title, .message = message});
  open.push_back(alerts.back());
}

void SimulatedAlerts::ShowToast(const std::string& text) {
  std::lock_guard lock(mutex);
  toasts.push_back(text);
}

std::vector<Alert> SimulatedAlerts::Alerts() const {
  std::lock_guard lock(mutex);
  return alerts;
}

std::vector<std::string> SimulatedAlerts::Toasts() const {
  std::lock_guard lock(mutex);
  return toasts;
}

std::size_t SimulatedAlerts::ToastCount() const {
  std::lock_guard lock(mutex);
  return toasts.size();
}

std::vector<std::string> SimulatedAlerts::ToastsFrom(std::size_t first) const {
  std::lock_guard lock(mutex);
  // Guards the iterator arithmetic below, which must not pass the end. With 3 toasts, `first` 1
  // gives the last two and `first` 3 gives an empty list.
  if (first >= toasts.size()) return {};
  return {toasts.begin() + static_cast<std::ptrdiff_t>(first), toasts.end()};
}

std::optional<Alert> SimulatedAlerts::OpenAlert() const {
  std::lock_guard lock(mutex);
  if (open.empty()) return std::nullopt;
  return open.front();
}

void SimulatedAlerts::DismissAlert() {
  std::lock_guard lock(mutex);
  if (!open.empty()) open.pop_front();
}

void SimulatedAlerts::Clear() {
  std::lock_guard lock(mutex);
  alerts.clear();
  open.clear();
  toasts.clear();
}

}  // namespace platform
