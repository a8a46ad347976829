#pragma once
// Device facts that tests (and the desktop build) set. The defaults describe an English-speaking
// Android phone, the platform the game is made for first.
#include <mutex>

#include "platform/services/DeviceFacts.h"

namespace platform {

struct DeviceFactValues {
  std::string language = "English";
  std::string platformName = "Android";
  std::string version = "1.0";
  std::string identifier = "com.example.catheroes";
  std::string productName = "Cat Heroes";
};

class SimulatedDeviceFacts : public DeviceFacts {
 public:
  std::string Language() const override;
  std::string PlatformName() const override;
  std::string Version() const override;
  std::string Identifier() const override;
  std::string ProductName() const override;

  void Set(DeviceFactValues values);
  void SetLanguage(std::string language);
  void SetPlatformName(std::string platformName);

 private:
  mutable std::mutex mutex;
  DeviceFactValues facts;
};

}  // namespace platform
