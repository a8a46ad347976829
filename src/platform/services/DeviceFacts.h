#pragma once
// Facts about the device and the installed app.
#include <string>

namespace platform {

class DeviceFacts {
 public:
  virtual ~DeviceFacts() = default;
  // The device's language by its English name: "English", "Vietnamese", ...
  virtual std::string Language() const = 0;
  // The running platform's name: "Android", "IPhonePlayer", "LinuxPlayer", ...
  virtual std::string PlatformName() const = 0;
  // The app's version text, application identifier ("com.maker.app") and product name.
  virtual std::string Version() const = 0;
  virtual std::string Identifier() const = 0;
  virtual std::string ProductName() const = 0;
};

}  // namespace platform
