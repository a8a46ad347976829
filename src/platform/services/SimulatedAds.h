#pragma once
// Ads without an ads network. Loads make an ad ready at once (unless told otherwise). A shown ad
// takes its outcome from the script when one is queued; otherwise it stays on screen, waiting for
// an answer (the front-end's dialog or a test calls AnswerRewarded / AnswerInterstitial).
// Thread-safe; events are raised on the thread that gives the outcome.
#include <deque>
#include <mutex>

#include "platform/services/AdsService.h"

namespace platform {

enum class AdOutcome { Completed, Skipped, Failed };

class SimulatedAds : public AdsService {
 public:
  static constexpr const char* kNetwork = "Simulated";
  static constexpr const char* kRewardedPlacement = "Rewarded";

  void LoadRewardedAd() override;
  bool IsRewardedAdReady() const override;
  void ShowRewardedAd() override;
  void LoadInterstitialAd() override;
  bool IsInterstitialAdReady() const override;
  void ShowInterstitialAd() override;

  // Whether a load makes an ad ready (default true). Turning it off leaves a ready ad ready.
  void SetLoadsSucceed(bool succeed);
  // The outcome of the next shown rewarded / interstitial ad, in order.
  void ScriptNextRewarded(AdOutcome outcome);
  void ScriptNextInterstitial(AdOutcome outcome);

  // An unscripted ad on screen, waiting for an answer.
  bool IsShowingRewarded() const;
  bool IsShowingInterstitial() const;
  // Ends the ad on screen with this outcome; nothing when none is shown.
  void AnswerRewarded(AdOutcome outcome);
  void AnswerInterstitial(AdOutcome outcome);

  int RewardedLoadRequests() const;
  int RewardedShows() const;
  int InterstitialLoadRequests() const;
  int InterstitialShows() const;

 private:
  struct Slot {
    bool ready = false;
    bool showing = false;
    int loads = 0;
    int shows = 0;
    std::deque<AdOutcome> script;
  };
  void Load(Slot& slot);
  void Show(Slot& slot, bool rewarded);
  void Answer(Slot& slot, bool rewarded, AdOutcome outcome);
  void Finish(bool rewarded, AdOutcome outcome);

  mutable std::mutex mutex;
  bool loadsSucceed = true;
  Slot rewarded;
  Slot interstitial;
};

}  // namespace platform
