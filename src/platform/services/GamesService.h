#pragma once
// The platform's games service (Google Play Games, Game Center): sign-in of the local user.
#include <functional>
#include <string>

namespace platform {

class GamesService {
 public:
  virtual ~GamesService() = default;

  // Builds the default client configuration and makes the service the active one.
  virtual void Activate() = 0;
  virtual bool IsActivated() const = 0;
  // Signs the local user in; `onDone(success)` may run on any thread.
  virtual void Authenticate(std::function<void(bool success)> onDone) = 0;
  virtual bool IsAuthenticated() const = 0;
  // Empty unless authenticated.
  virtual std::string LocalUserId() const = 0;
  virtual std::string LocalUserName() const = 0;
};

}  // namespace platform
