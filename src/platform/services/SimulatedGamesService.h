#pragma once
// A games service without a platform. A sign-in takes the next scripted answer, or waits for
// AnswerSignIn (the front-end's dialog or a test).
#include <deque>
#include <mutex>

#include "platform/services/GamesService.h"

namespace platform {

struct GamesSignInScript {
  bool succeeds = true;
  std::string userId{};
  std::string userName{};
};

class SimulatedGamesService : public GamesService {
 public:
  void Activate() override;
  bool IsActivated() const override;
  void Authenticate(std::function<void(bool)> onDone) override;
  bool IsAuthenticated() const override;
  std::string LocalUserId() const override;
  std::string LocalUserName() const override;

  void ScriptNextSignIn(GamesSignInScript script);
  bool IsSignInPending() const;
  void AnswerSignIn(GamesSignInScript answer);
  // A user already signed in (from an earlier run), or none.
  void SetSignedIn(std::string userId, std::string userName);
  void SignOut();
  int SignInRequests() const;

 private:
  void Finish(const GamesSignInScript& answer, const std::function<void(bool)>& onDone);

  mutable std::mutex mutex;
  bool activated = false;
  bool authenticated = false;
  std::string userId;
  std::string userName;
  std::deque<GamesSignInScript> script;
  std::function<void(bool)> pending;
  bool signInPending = false;
  int requests = 0;
};

}  // namespace platform
