/*
 * Appends each copied text to a list under a mutex; the newest entry is the current text, or empty
 * before any copy.
 */
#include "platform/services/SimulatedClipboard.h"

namespace platform {

void SimulatedClipboard::SetText(const std::string& text) {
  std::lock_guard lock(mutex);
  copies.push_back(text);
}

std::string SimulatedClipboard::Text() const {
  std::lock_guard lock(mutex);
  return copies.empty() ? std::string() : copies.back();
}

std::vector<std::string> SimulatedClipboard::Copies() const {
  std::lock_guard lock(mutex);
  return copies;
}

}  // namespace platform
