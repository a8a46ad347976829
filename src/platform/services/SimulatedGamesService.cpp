/*
 * Simulates signing in: Authenticate takes the next scripted answer, or stores the callback until
 * AnswerSignIn supplies one. Both ways end in Finish, which records the user and then reports the
 * result. The mutex guards the state but is not held during the callback, which may therefore call
 * this service again.
 */
#include "platform/services/SimulatedGamesService.h"

#include <optional>
#include <utility>

namespace platform {

void SimulatedGamesService::Activate() {
  std::lock_guard lock(mutex);
  activated = true;
}

bool SimulatedGamesService::IsActivated() const {
  std::lock_guard lock(mutex);
  return activated;
}

void SimulatedGamesService::Authenticate(std::function<void(bool)> onDone) {
  std::optional<GamesSignInScript> answer;
  {
    std::lock_guard lock(mutex);
    ++requests;
    if (script.empty()) {
      pending = std::move(onDone);
      // A flag of its own, because `pending` may hold an empty callback and so can't tell whether
      // a sign-in is waiting.
      signInPending = true;
      return;
    }
    answer = script.front();
    script.pop_front();
  }
  Finish(*answer, onDone);
}

void SimulatedGamesService::AnswerSignIn(GamesSignInScript answer) {
  std::function<void(bool)> onDone;
  {
    std::lock_guard lock(mutex);
    if (!signInPending) return;
    signInPending = false;
    // Taken out under the lock, so the callback runs once and the slot is free if it starts
    // another sign-in.
    onDone = std::exchange(pending, nullptr);
  }
  Finish(answer, onDone);
}

// The user is stored before the callback runs, so the callback already sees IsAuthenticated and
// the new id. A failed answer leaves a user who was signed in before as they were.
void SimulatedGamesService::Finish(const GamesSignInScript& answer, const std::function<void(bool)>& onDone) {
  {
    std::lock_guard lock(mutex);
    if (answer.succeeds) {
      authenticated = true;
      userId = answer.userId;
      userName = answer.userName;
    }
  }
  if (onDone) onDone(answer.succeeds);
}

bool SimulatedGamesService::IsAuthenticated() const {
  std::lock_guard lock(mutex);
  return authenticated;
}

std::string SimulatedGamesService::LocalUserId() const {
  std::lock_guard lock(mutex);
  return authenticated ? userId : std::string();
}

std::string SimulatedGamesService::LocalUserName() const {
  std::lock_guard lock(mutex);
  return authenticated ? userName : std::string();
}

void SimulatedGamesService::ScriptNextSignIn(GamesSignInScript answer) {
  std::lock_guard lock(mutex);
  script.push_back(std::move(answer));
}

bool SimulatedGamesService::IsSignInPending() const {
  std::lock_guard lock(mutex);
  return signInPending;
}

void SimulatedGamesService::SetSignedIn(std::string id, std::string name) {
  std::lock_guard lock(mutex);
  authenticated = true;
  userId = std::move(id);
  userName = std::move(name);
}

void SimulatedGamesService::SignOut() {
  std::lock_guard lock(mutex);
  authenticated = false;
  userId.clear();
  userName.clear();
}

int SimulatedGamesService::SignInRequests() const {
  std::lock_guard lock(mutex);
  return requests;
}

}  // namespace platform
