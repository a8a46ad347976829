/*
 * Holds one set of values under a mutex; getters return copies, so a later setter doesn't affect a
 * text already read.
 */
#include "platform/services/SimulatedDeviceFacts.h"

#include <utility>

namespace platform {

std::string SimulatedDeviceFacts::Language() const {
  std::lock_guard lock(mutex);
  return facts.language;
}

std::string SimulatedDeviceFacts::PlatformName() const {
  std::lock_guard lock(mutex);
  return facts.platformName;
}

std::string SimulatedDeviceFacts::Version() const {
  std::lock_guard lock(mutex);
  return facts.version;
}

std::string SimulatedDeviceFacts::Identifier() const {
  std::lock_guard lock(mutex);
  return facts.identifier;
}

std::string SimulatedDeviceFacts::ProductName() const {
  std::lock_guard lock(mutex);
  return facts.productName;
}

// Replaces all the values at once: a field the caller leaves alone in `values` returns to its
// default. Passing only a language of "French" also puts the platform name back to "Android".
void SimulatedDeviceFacts::Set(DeviceFactValues values) {
  std::lock_guard lock(mutex);
  facts = std::move(values);
}

void SimulatedDeviceFacts::SetLanguage(std::string language) {
  std::lock_guard lock(mutex);
  facts.language = std::move(language);
}

void SimulatedDeviceFacts::SetPlatformName(std::string platformName) {
  std::lock_guard lock(mutex);
  facts.platformName = std::move(platformName);
}

}  // namespace platform
