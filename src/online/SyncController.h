#pragma once
// Sign-in and cloud save. So far: the signed-in identity (the state store writes its name), the
// one-shot sign-in event, the sign-in check and the cloud download's entry, which the first
// loading screen and the hub call. The persistent object, the sign-in panel and the cloud requests
// are still to be written: the download only logs and never calls back yet.
#include <functional>

#include "engine/core/GameStatic.h"
#include "online/OneShotEvent.h"
#include "online/UserOnline.h"

class SyncController {
 public:
  static inline engine::GameStatic<UserOnline> userOnline;
  // Sign-in results; each raise reaches every handler once, then the list is empty.
  static inline engine::GameStatic<OneShotEvent<bool>> OnLoginResult;

  static void EventLogin(bool result) { OnLoginResult->Raise(result); }

  // A live social login (its user id copied into userOnline), else an authenticated games-service
  // user (id and name copied); false otherwise.
  static bool IsLoggedIn();

  // Downloads the signed-in user's cloud row; onComplete hears false as the request starts, then
  // false on failure or true once the answer was handled. Not yet written: logs and calls nothing.
  static void GetDataFromServer(std::function<void(bool)> onComplete);
};
