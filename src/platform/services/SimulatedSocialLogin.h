#pragma once
// A social login without a network. Initialisation ends at once (successfully unless told). A login
// takes the next scripted answer, or waits for AnswerLogin (the front-end's dialog or a test); while
// it waits, the service's screen covers the game. Graph queries answer at once with the account's
// name, or wait while held. Callbacks run on the thread that answers.
#include <deque>
#include <mutex>
#include <optional>

#include "platform/services/SocialLoginService.h"

namespace platform {

struct SocialLoginScript {
  bool succeeds = true;
  std::string userId{};
  std::string userName{};
  bool cancelled = false;  // a failure that the player cancelled
};

class SimulatedSocialLogin : public SocialLoginService {
 public:
  bool IsInitialised() const override;
  void Initialise(std::function<void()> onInitComplete, std::function<void(bool)> onVisibilityChanged) override;
  void ActivateApp() override;
  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                std::function<void(const SocialLoginResult&)> onComplete) override;
  bool IsLoggedIn() const override;
  std::string AccessTokenUserId() const override;
  void GraphQuery(const std::string& path, std::function<void(const SocialGraphResult&)> onComplete) override;

  void SetInitialiseSucceeds(bool succeeds);
  // An account already logged in (a token kept from an earlier run), or none.
  void SetLoggedIn(std::string userId, std::string userName);
  void LogOut();
  void ScriptNextLogin(SocialLoginScript script);

  // The read permissions of the login waiting for an answer.
  std::optional<std::vector<std::string>> PendingLogin() const;
  void AnswerLogin(SocialLoginScript answer);

  // Held graph queries wait until ReleaseGraphQueries answers them all.
  void HoldGraphQueries(bool hold);
  void ReleaseGraphQueries();
  // A graph query that fails (no "name" comes back).
  void SetGraphFails(bool fails);
  std::vector<std::string> GraphQueries() const;

  // The service's own screen appears (covering true) or goes; calls the visibility handler.
  void CoverGame(bool covering);
  int ActivationReports() const;
  int LoginRequests() const;

 private:
  struct Query {
    std::string path;
    std::function<void(const SocialGraphResult&)> onComplete;
  };
  void Finish(const SocialLoginScript& answer, std::function<void(const SocialLoginResult&)> onComplete);
  SocialGraphResult GraphAnswer() const;  // under the lock

  mutable std::mutex mutex;
  bool initialiseSucceeds = true;
  bool initialised = false;
  std::function<void(bool)> visibilityHandler;
  bool loggedIn = false;
  std::string userId;
  std::string userName;
  std::deque<SocialLoginScript> script;
  std::optional<std::vector<std::string>> pendingPermissions;
  std::function<void(const SocialLoginResult&)> pendingLogin;
  bool holdGraph = false;
  bool graphFails = false;
  std::vector<Query> heldQueries;
  std::vector<std::string> graphPaths;
  int activations = 0;
  int logins = 0;
};

}  // namespace platform
