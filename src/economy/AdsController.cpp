/*
 * Carries a rewarded ad from the show request to its callback, with two hops through the
 * main-thread queue. ShowRewardedAd stores the callback, the service's completion event queues the
 * handler, and the handler queues the callback in turn. Each queued action looks the controller up
 * through App::Ad when it runs, so Init must have registered it by then.
 */
#include "economy/AdsController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "hub/App.h"
#include "hub/MainThreadDispatcher.h"
#include "platform/services/Services.h"

void AdsController::Init(engine::Transform* parent) {
  App::Ad = engine::Ref<AdsController>(this);
  if (parent) GetTransform()->SetParent(parent);
}

void AdsController::OnEnable() {
  platform::AdsService& ads = platform::Services::Ads();
  subscribedTo = &ads;
  // Holds nothing of this object: it may still run just after it unsubscribed.
  subscription = ads.rewardedAdCompleted.Subscribe([](const std::string& network, const std::string& placement) {
    MainThreadDispatcher::Enqueue([network, placement] {
      if (AdsController* ad = App::Ad.Value().Get()) {
        ad->RewardedAdCompletedHandler(network, placement);
      } else {
        engine::Log::Error("economy: a rewarded ad completed with no ads service; dropped");
      }
    });
  });
}

void AdsController::OnDisable() {
  platform::AdsService& ads = platform::Services::Ads();
  // The subscription number means something only to the service that issued it, so a replaced
  // service is left alone.
  if (&ads == subscribedTo) ads.rewardedAdCompleted.Unsubscribe(subscription);
  subscribedTo = nullptr;
}

void AdsController::ShowRewardedAd(std::function<void(bool)> onCompleteShowAd) {
  // Stored even when no ad is ready; it then stays pending until a completion runs it or another
  // request replaces it.
  _onCompleteRewardedAd = std::move(onCompleteShowAd);
  platform::AdsService& ads = platform::Services::Ads();
  if (ads.IsRewardedAdReady()) ads.ShowRewardedAd();
}

void AdsController::RewardedAdCompletedHandler(const std::string& /*network*/, const std::string& /*adPlacement*/) {
  EventRewardedAd(true);
  platform::Services::Ads().LoadRewardedAd();
}

void AdsController::EventRewardedAd(bool isComplete) {
  // With false there is no toast, but the callback still runs and receives false.
  if (isComplete) platform::Services::Alerts().ShowToast(engine::Localization::Get(kAdsSuccessKey));
  MainThreadDispatcher::Enqueue([isComplete] {
    AdsController* ad = App::Ad.Value().Get();
    if (!ad || !ad->_onCompleteRewardedAd) return;
    // Cleared before the call, so a callback that asks for another ad keeps its new one.
    std::function<void(bool)> callback = std::move(ad->_onCompleteRewardedAd);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // null test above to hold next time.
    ad->_onCompleteRewardedAd = nullptr;
    callback(isComplete);
  });
}
