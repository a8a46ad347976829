#pragma once
// The social network's login: initialisation, login with read permissions, the access token's user
// id and graph queries. Its own screens may cover the game; it says so through the visibility
// handler given at initialisation.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

struct SocialLoginResult {
  bool cancelled = false;
  // Empty unless the login failed.
  std::string error{};
};

struct SocialGraphResult {
  // Empty unless the query failed.
  std::string error{};
  // The answer's top-level text values by key ("name" for "me?fields=name").
  std::map<std::string, std::string> values{};
};

class SocialLoginService {
 public:
  virtual ~SocialLoginService() = default;

  virtual bool IsInitialised() const = 0;
  // `onInitComplete` runs when initialisation ends, successful or not (test IsInitialised).
  // `onVisibilityChanged(gameShown)` runs whenever the service's screens cover or uncover the game.
  virtual void Initialise(std::function<void()> onInitComplete,
                          std::function<void(bool gameShown)> onVisibilityChanged) = 0;
  // Reports the app's activation to the network.
  virtual void ActivateApp() = 0;

  // After `onComplete`, IsLoggedIn tells whether the login succeeded.
  virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                        std::function<void(const SocialLoginResult&)> onComplete) = 0;
  virtual bool IsLoggedIn() const = 0;
  // The user id of the current access token; empty without one.
  virtual std::string AccessTokenUserId() const = 0;
  // A GET of the graph path, e.g. "me?fields=name".
  virtual void GraphQuery(const std::string& path, std::function<void(const SocialGraphResult&)> onComplete) = 0;
};

}  // namespace platform
