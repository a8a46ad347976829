#pragma once
// The rating wrapper: the hub's rate button opens the app's store page, and the battle's result
// buttons ask for the store's rating prompt, whose answer this controller acts on. A persistent
// service of the singleton base; App.Init starts it at every hub load.
//
// Links: the store page on Android, the App Store's review page on iOS ("IPhonePlayer"), and a
// mail to the support address for feedback. Rate and Refuse switch the service's prompt off and
// save "RateUs", so the game stops asking too.
#include <functional>
#include <string>

#include "engine/core/Singleton.h"
#include "platform/services/RatingService.h"

namespace engine {
class Transform;
}

class RateController : public Singleton<RateController> {
 public:
  static constexpr const char* kSingletonName = "RateController";
  static constexpr const char* kAndroidStoreLink = "market://details?id=";
  static constexpr const char* kAppStoreHost = "itunes.apple.com";
  static constexpr const char* kIosPlatform = "IPhonePlayer";
  static constexpr const char* kAndroidPlatform = "Android";

  // Registers this object as App::Rate and moves it under `parent` when given.
  void Init(engine::Transform* parent);
  // The store's rating prompt with its default texts. Virtual so that tests can install a
  // recording wrapper as App::Rate.
  virtual void ShowPrompt();
  // The hub's rate button: the review page on iOS, the Android store page elsewhere.
  void OpenStore();
  // The player's answer, on the main thread.
  void OnAnswer(platform::RatingAnswer answer);

  static std::string AndroidStoreLink();
  // Empty when the configured App Store id is not a number (logged).
  static std::string IosReviewLink();
  static std::string FeedbackLink();

 private:
  // Made once and reused by every prompt. It queues the answer for the main thread and holds
  // nothing of this object.
  std::function<void(platform::RatingAnswer)> answerHandler;
};
