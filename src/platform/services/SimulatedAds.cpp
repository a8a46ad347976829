/*
 * Simulates both kinds of ad with the same steps, each kind on its own Slot. A load marks the slot
 * ready, and Show uses that up, then either takes a scripted outcome or leaves the ad on screen
 * until Answer ends it. Both ways lead to Finish, which turns the outcome into an event. One mutex
 * guards both slots and is released before Finish, because a handler may call back in, for example
 * to load the next ad.
 */
#include "platform/services/SimulatedAds.h"

namespace platform {

void SimulatedAds::Load(Slot& slot) {
  std::lock_guard lock(mutex);
  ++slot.loads;
  if (loadsSucceed) slot.ready = true;
}

void SimulatedAds::Show(Slot& slot, bool isRewarded) {
  AdOutcome outcome = AdOutcome::Failed;
  {
    std::lock_guard lock(mutex);
    // While an ad is on screen a new load can set `ready` again; showing that ad then does nothing
    // and leaves it ready for after the answer.
    if (!slot.ready || slot.showing) return;
    slot.ready = false;
    ++slot.shows;
    if (slot.script.empty()) {
      slot.showing = true;
      return;
    }
    outcome = slot.script.front();
    slot.script.pop_front();
  }
  Finish(isRewarded, outcome);
}

void SimulatedAds::Answer(Slot& slot, bool isRewarded, AdOutcome outcome) {
  {
    std::lock_guard lock(mutex);
    if (!slot.showing) return;
    // Cleared under the lock, so of two answers to the same ad only the first raises an event.
    slot.showing = false;
  }
  Finish(isRewarded, outcome);
}

// Call without the mutex held. A skipped rewarded ad raises nothing, while a skipped interstitial
// still counts as closed and raises its event; Failed is silent for both.
void SimulatedAds::Finish(bool isRewarded, AdOutcome outcome) {
  if (isRewarded) {
    if (outcome == AdOutcome::Completed) rewardedAdCompleted.Raise(kNetwork, kRewardedPlacement);
  } else if (outcome != AdOutcome::Failed) {
    interstitialAdCompleted.Raise();
  }
}

void SimulatedAds::LoadRewardedAd() { Load(rewarded); }
void SimulatedAds::ShowRewardedAd() { Show(rewarded, true); }
void SimulatedAds::LoadInterstitialAd() { Load(interstitial); }
void SimulatedAds::ShowInterstitialAd() { Show(interstitial, false); }
void SimulatedAds::AnswerRewarded(AdOutcome outcome) { Answer(rewarded, true, outcome); }
void SimulatedAds::AnswerInterstitial(AdOutcome outcome) { Answer(interstitial, false, outcome); }

bool SimulatedAds::IsRewardedAdReady() const {
  std::lock_guard lock(mutex);
  return rewarded.ready;
}

bool SimulatedAds::IsInterstitialAdReady() const {
  std::lock_guard lock(mutex);
  return interstitial.ready;
}

void SimulatedAds::SetLoadsSucceed(bool succeed) {
  std::lock_guard lock(mutex);
  loadsSucceed = succeed;
}

void SimulatedAds::ScriptNextRewarded(AdOutcome outcome) {
  std::lock_guard lock(mutex);
  rewarded.script.push_back(outcome);
}

void SimulatedAds::ScriptNextInterstitial(AdOutcome outcome) {
  std::lock_guard lock(mutex);
  interstitial.script.push_back(outcome);
}

bool SimulatedAds::IsShowingRewarded() const {
  std::lock_guard lock(mutex);
  return rewarded.showing;
}

bool SimulatedAds::IsShowingInterstitial() const {
  std::lock_guard lock(mutex);
  return interstitial.showing;
}

int SimulatedAds::RewardedLoadRequests() const {
  std::lock_guard lock(mutex);
  return rewarded.loads;
}

int SimulatedAds::RewardedShows() const {
  std::lock_guard lock(mutex);
  return rewarded.shows;
}

int SimulatedAds::InterstitialLoadRequests() const {
  std::lock_guard lock(mutex);
  return interstitial.loads;
}

int SimulatedAds::InterstitialShows() const {
  std::lock_guard lock(mutex);
  return interstitial.shows;
}

}  // namespace platform
