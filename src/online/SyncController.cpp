/*
 * Answers whether someone is signed in, copying the identity it finds into the shared userOnline;
 * with no sign-in, userOnline is left untouched.
 */
#include "online/SyncController.h"

#include "engine/core/Log.h"
#include "platform/services/Services.h"

bool SyncController::IsLoggedIn() {
  platform::SocialLoginService& social = platform::Services::SocialLogin();
  // Social login is asked first and wins when both are live; it sets only userID, so userName
  // keeps its earlier value.
  if (social.IsLoggedIn()) {
    userOnline->userID = social.AccessTokenUserId();
    return true;
  }
  platform::GamesService& games = platform::Services::Games();
  if (games.IsAuthenticated()) {
    userOnline->userID = games.LocalUserId();
    userOnline->userName = games.LocalUserName();
    return true;
  }
  return false;
}

void SyncController::GetDataFromServer(std::function<void(bool)> /*onComplete*/) {
  engine::Log::Debug("online: the cloud download is not written yet; nothing is fetched");
}
