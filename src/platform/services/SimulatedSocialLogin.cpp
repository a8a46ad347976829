/*
 * Plays the social network's login and graph queries from memory. A login is answered from the
 * script or parked until AnswerLogin, and both paths end in Finish, which stores the account that
 * GraphAnswer later reads. One non-recursive mutex guards the state; callbacks are taken out under
 * it and called after its release, because they may call this object again.
 */
#include "platform/services/SimulatedSocialLogin.h"

#include <utility>

namespace platform {

bool SimulatedSocialLogin::IsInitialised() const {
  std::lock_guard lock(mutex);
  return initialised;
}

void SimulatedSocialLogin::Initialise(std::function<void()> onInitComplete,
                                      std::function<void(bool)> onVisibilityChanged) {
  {
    std::lock_guard lock(mutex);
    // Set before onInitComplete runs, so that callback can already test IsInitialised. The
    // visibility handler is kept even when initialisation fails.
    initialised = initialiseSucceeds;
    visibilityHandler = std::move(onVisibilityChanged);
  }
  if (onInitComplete) onInitComplete();
}

void SimulatedSocialLogin::ActivateApp() {
  std::lock_guard lock(mutex);
  ++activations;
}

void SimulatedSocialLogin::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                    std::function<void(const SocialLoginResult&)> onComplete) {
  std::optional<SocialLoginScript> answer;
  std::function<void(bool)> visibility;
  {
    std::lock_guard lock(mutex);
    ++logins;
    if (!script.empty()) {
      answer = script.front();
      script.pop_front();
    } else {
      pendingPermissions = std::move(permissions);
      pendingLogin = std::move(onComplete);
      // Copied only for a waiting login: a scripted answer finishes within the call and never
      // covers the game.
      visibility = visibilityHandler;
    }
  }
  if (answer) {
    Finish(*answer, std::move(onComplete));
  } else if (visibility) {
    visibility(false);  // the login screen now covers the game
  }
}

void SimulatedSocialLogin::AnswerLogin(SocialLoginScript answer) {
  std::function<void(const SocialLoginResult&)> onComplete;
  std::function<void(bool)> visibility;
  {
    std::lock_guard lock(mutex);
    // The permissions mark a waiting login, not the callback, which may be empty. Clearing both
    // before any callback makes a repeated answer do nothing and leaves room for a new login.
    if (!pendingPermissions) return;
    pendingPermissions.reset();
    onComplete = std::exchange(pendingLogin, nullptr);
    visibility = visibilityHandler;
  }
  // The game is reported visible again before the login's result arrives.
  if (visibility) visibility(true);
  Finish(answer, std::move(onComplete));
}

void SimulatedSocialLogin::Finish(const SocialLoginScript& answer,
                                  std::function<void(const SocialLoginResult&)> onComplete) {
  // Cancellation counts only for a failure: succeeds and cancelled both true give cancelled false
  // and no error. A cancelled failure also has no error text; a plain failure gives "login
  // failed". Neither failure changes an account already logged in.
  SocialLoginResult result{.cancelled = !answer.succeeds && answer.cancelled};
  {
    std::lock_guard lock(mutex);
    if (answer.succeeds) {
      loggedIn = true;
      userId = answer.userId;
      userName = answer.userName;
    } else if (!answer.cancelled) {
      result.error = "login failed";
    }
  }
  if (onComplete) onComplete(result);
}

bool SimulatedSocialLogin::IsLoggedIn() const {
  std::lock_guard lock(mutex);
  return loggedIn;
}

std::string SimulatedSocialLogin::AccessTokenUserId() const {
  std::lock_guard lock(mutex);
  return loggedIn ? userId : std::string();
}

SocialGraphResult SimulatedSocialLogin::GraphAnswer() const {
  // Both callers hold the mutex; locking it here again would deadlock.
  if (graphFails || !loggedIn) return SocialGraphResult{.error = "graph query failed"};
  return SocialGraphResult{.values = {{"id", userId}, {"name", userName}}};
}

void SimulatedSocialLogin::GraphQuery(const std::string& path,
                                      std::function<void(const SocialGraphResult&)> onComplete) {
  SocialGraphResult result;
  {
    std::lock_guard lock(mutex);
    // Recorded before the hold is tested, so GraphQueries lists held queries too.
    graphPaths.push_back(path);
    if (holdGraph) {
      heldQueries.push_back(Query{.path = path, .onComplete = std::move(onComplete)});
      return;
    }
    result = GraphAnswer();
  }
  if (onComplete) onComplete(result);
}

void SimulatedSocialLogin::SetInitialiseSucceeds(bool succeeds) {
  std::lock_guard lock(mutex);
  initialiseSucceeds = succeeds;
}

void SimulatedSocialLogin::SetLoggedIn(std::string id, std::string name) {
  std::lock_guard lock(mutex);
  loggedIn = true;
  userId = std::move(id);
  userName = std::move(name);
}

void SimulatedSocialLogin::LogOut() {
  std::lock_guard lock(mutex);
  loggedIn = false;
  userId.clear();
  userName.clear();
}

void SimulatedSocialLogin::ScriptNextLogin(SocialLoginScript answer) {
  std::lock_guard lock(mutex);
  script.push_back(std::move(answer));
}

std::optional<std::vector<std::string>> SimulatedSocialLogin::PendingLogin() const {
  std::lock_guard lock(mutex);
  return pendingPermissions;
}

void SimulatedSocialLogin::HoldGraphQueries(bool hold) {
  std::lock_guard lock(mutex);
  holdGraph = hold;
}

void SimulatedSocialLogin::ReleaseGraphQueries() {
  std::vector<Query> released;
  SocialGraphResult result;
  {
    std::lock_guard lock(mutex);
    // The swap empties the list, so a query made by a callback during the release waits for the
    // next one if the hold is still on. The answer is built once, from the account as it is now,
    // not as it was when each query was made.
    released.swap(heldQueries);
    result = GraphAnswer();
  }
  for (Query& query : released) {
    if (query.onComplete) query.onComplete(result);
  }
}

void SimulatedSocialLogin::SetGraphFails(bool fails) {
  std::lock_guard lock(mutex);
  graphFails = fails;
}

std::vector<std::string> SimulatedSocialLogin::GraphQueries() const {
  std::lock_guard lock(mutex);
  return graphPaths;
}

void SimulatedSocialLogin::CoverGame(bool covering) {
  std::function<void(bool)> visibility;
  {
    std::lock_guard lock(mutex);
    visibility = visibilityHandler;
  }
  // The handler takes whether the game is shown, the opposite of `covering`.
  if (visibility) visibility(!covering);
}

int SimulatedSocialLogin::ActivationReports() const {
  std::lock_guard lock(mutex);
  return activations;
}

int SimulatedSocialLogin::LoginRequests() const {
  std::lock_guard lock(mutex);
  return logins;
}

}  // namespace platform
