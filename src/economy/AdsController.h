#pragma once
// The ads wrapper: rewarded ads pay for the hub's free gift; interstitial requests from the
// battle are accepted and show nothing. A persistent service of the singleton base; App.Init
// starts it at every hub load.
//
// The ads service may raise its completion on any thread: the subscribed handler only queues a
// copy of what it carries, and the queued action finds this controller through App::Ad. On the
// main thread it shows the toast, asks for the next ad, then queues the pending callback, which
// is called once and cleared.
#include <functional>
#include <string>

#include "engine/core/Singleton.h"

namespace engine {
class Transform;
}
namespace platform {
class AdsService;
}

class AdsController : public Singleton<AdsController> {
 public:
  static constexpr const char* kSingletonName = "AdsController";
  static constexpr const char* kAdsSuccessKey = "Notification/notifi_ads_success";

  // The pending rewarded-ad callback (true: watched to its end); each show request replaces it.
  std::function<void(bool)> _onCompleteRewardedAd;

  // Registers this object as App::Ad and moves it under `parent` when given.
  void Init(engine::Transform* parent);
  void OnEnable() override;
  void OnDisable() override;

  // Keeps the callback; shows the rewarded ad only when one is ready, else does nothing more.
  void ShowRewardedAd(std::function<void(bool)> onCompleteShowAd);
  // The battle's loss panel and result buttons ask for one, with no callback: nothing is shown
  // and the callback is never called. Virtual so that tests can install a recording wrapper.
  virtual void ShowInterstitialAd(std::function<void()> /*onCompleteShowAd*/ = nullptr) {}

  // The service's completion, run on the main thread.
  void RewardedAdCompletedHandler(const std::string& network, const std::string& adPlacement);
  // The toast when complete, then the pending callback queued for the main thread.
  void EventRewardedAd(bool isComplete);

 private:
  // Compared, never followed (the test world may replace the service with its subscriptions).
  const platform::AdsService* subscribedTo = nullptr;
  int subscription = 0;
};
