#pragma once
// Rewarded and interstitial ads. Loads run in the background; an ad can be shown once it is ready.
#include <string>

#include "platform/services/Event.h"

namespace platform {

class AdsService {
 public:
  virtual ~AdsService() = default;

  virtual void LoadRewardedAd() = 0;
  virtual bool IsRewardedAdReady() const = 0;
  // Shows the ready rewarded ad; does nothing when none is ready.
  virtual void ShowRewardedAd() = 0;

  virtual void LoadInterstitialAd() = 0;
  virtual bool IsInterstitialAdReady() const = 0;
  virtual void ShowInterstitialAd() = 0;

  // A rewarded ad was watched to its end: (network, placement). May be raised on any thread.
  // Skipped or failed ads raise nothing.
  Event<const std::string&, const std::string&> rewardedAdCompleted;
  // An interstitial ad was closed. May be raised on any thread.
  Event<> interstitialAdCompleted;
};

}  // namespace platform
