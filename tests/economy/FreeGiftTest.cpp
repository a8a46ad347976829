// The free gift and the ads road: the hub's button, the dialog of the drawn kind, a rewarded ad
// watched to its end (answered from the ads network's thread) granting once with the toast and
// the next ad asked for, the callback's life beyond the dialog, cancel, and interstitials that
// never show or call back.
#include <set>

#include "PurchaseFixture.h"
#include "economy/AdsController.h"
#include "economy/DialogFreeGift.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Image.h"

class FreeGiftTest : public PurchaseTest {
 protected:
  static AdsController& Ad() { return *App::Ad.Value().Get(); }
  static std::string AdsToast() { return engine::Localization::Get(AdsController::kAdsSuccessKey); }
  DialogFreeGift* OpenGift() {
    if (!Press("ButtonFreeGift")) return nullptr;
    std::vector<DialogFreeGift*> live = Live<DialogFreeGift>();
    return live.size() == 1 ? live[0] : nullptr;
  }
  // What the drawn kind gives: (gold, diamonds).
  static std::pair<int, int> GiftOf(int kind) { return kind == 0 ? std::pair{5000, 0} : std::pair{0, 10}; }
};

TEST_F(FreeGiftTest, WatchingToTheEndGrantsTheDrawnGiftOnceWithTheToastAndTheNextAd) {
  std::set<int> kinds;
  for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    TearDown();
    SetUp();
    engine::Random::InitState(seed);
    StartHub();
    ASSERT_TRUE(Ads().IsRewardedAdReady());
    ASSERT_TRUE(Shown(Main()._FreeGift));
    const int kind = Main().typeGift;
    kinds.insert(kind);
    const int gold = Gold();
    const int diamonds = Diamonds();
    DialogFreeGift* dialog = OpenGift();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Shown(Main()._FreeGift)) << "offered once per hub visit";
    EXPECT_EQ(dialog->_type, kind);
    for (int i = 0; i < DialogFreeGift::kKinds; ++i) EXPECT_EQ(Shown(dialog->objectGifts[i]), i == kind) << i;
    const int loads = Ads().RewardedLoadRequests();
    ASSERT_TRUE(Press("WatchVideo"));
    ASSERT_TRUE(Press("WatchVideo"));
    EXPECT_EQ(Ads().RewardedShows(), 1) << "the second press finds no ad ready";
    ASSERT_TRUE(Ads().IsShowingRewarded());
    FromOtherThread([] { Ads().AnswerRewarded(platform::AdOutcome::Completed); });
    EXPECT_TRUE(alerts->toasts.empty()) << "nothing on the network's thread";
    RunFrames(1);
    EXPECT_EQ(alerts->toasts, std::vector<std::string>{AdsToast()});
    EXPECT_EQ(Ads().RewardedLoadRequests(), loads + 1);
    EXPECT_EQ(Gold() - gold, GiftOf(kind).first);
    EXPECT_EQ(Diamonds() - diamonds, GiftOf(kind).second);
    RunFrames(1);
    EXPECT_TRUE(Live<DialogFreeGift>().empty());
    // A second completion (the next ad, watched elsewhere) finds no callback: toast and load only.
    Ads().ScriptNextRewarded(platform::AdOutcome::Completed);
    Ads().ShowRewardedAd();
    RunFrames(1);
    EXPECT_EQ(alerts->toasts.size(), 2u);
    EXPECT_EQ(Ads().RewardedLoadRequests(), loads + 2);
    EXPECT_EQ(Gold() - gold, GiftOf(kind).first);
    EXPECT_EQ(Diamonds() - diamonds, GiftOf(kind).second);
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 1})) << "both kinds drawn";
}

TEST_F(FreeGiftTest, TheCallbackOutlivesTheDialogAndIsCalledOnce) {
  StartHub();
  const int kind = Main().typeGift;
  const int gold = Gold();
  const int diamonds = Diamonds();
  DialogFreeGift* dialog = OpenGift();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Press("WatchVideo"));
  ASSERT_TRUE(Press("CancelDialog"));
  RunSeconds(1.1f);
  EXPECT_TRUE(Live<DialogFreeGift>().empty());
  Ads().AnswerRewarded(platform::AdOutcome::Completed);
  RunFrames(1);
  EXPECT_EQ(Gold() - gold, GiftOf(kind).first) << "the watched ad still pays";
  EXPECT_EQ(Diamonds() - diamonds, GiftOf(kind).second);

  int calls = 0;
  Ad().ShowRewardedAd([&](bool complete) { calls += complete ? 1 : 100; });
  Ads().AnswerRewarded(platform::AdOutcome::Completed);
  // A second completion in the same frame (two networks answering) finds it cleared.
  Ads().rewardedAdCompleted.Raise(platform::SimulatedAds::kNetwork, platform::SimulatedAds::kRewardedPlacement);
  RunFrames(1);
  EXPECT_EQ(calls, 1);
  // A skipped or failed ad reports nothing: the callback stays pending.
  Ad().ShowRewardedAd([&](bool) { ++calls; });
  Ads().AnswerRewarded(platform::AdOutcome::Skipped);
  RunFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(static_cast<bool>(Ad()._onCompleteRewardedAd));
}

TEST_F(FreeGiftTest, AWatchWithNoAdReadyDoesNothingAndCancelShrinksTheDialogAwayInOneSecond) {
  StartHub();
  DialogFreeGift* dialog = OpenGift();
  ASSERT_NE(dialog, nullptr);
  // Ready at the start, then spent elsewhere with no new one coming.
  Ads().SetLoadsSucceed(false);
  Ads().ScriptNextRewarded(platform::AdOutcome::Skipped);
  Ads().ShowRewardedAd();
  ASSERT_FALSE(Ads().IsRewardedAdReady());
  const int shows = Ads().RewardedShows();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press("WatchVideo"));
  RunFrames(1);
  EXPECT_EQ(Ads().RewardedShows(), shows);
  EXPECT_TRUE(alerts->alerts.empty()) << "nothing reported";
  EXPECT_EQ(Live<DialogFreeGift>().size(), 1u);

  const int gold = Gold();
  const int diamonds = Diamonds();
  ASSERT_TRUE(Press("CancelDialog"));
  RunSeconds(0.2f);
  EXPECT_GT(dialog->rootImage->LocalScale().x, 1.f) << "it swells first";
  RunSeconds(0.65f);
  EXPECT_EQ(Live<DialogFreeGift>().size(), 1u);
  EXPECT_LT(dialog->rootImage->LocalScale().x, 1.f);
  RunSeconds(0.2f);
  EXPECT_TRUE(Live<DialogFreeGift>().empty());
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Diamonds(), diamonds);
}

TEST_F(FreeGiftTest, TheGemKindShowsItsIconAndGrantsGemTenAndAFailureReportClosesWithTheAlert) {
  full_save::Write();
  EmptyBag();
  LoadNow(hub_content::kMain);
  RunFrames(1);
  DialogFreeGift* dialog = OpenGift();
  ASSERT_NE(dialog, nullptr);
  dialog->RefreshUI(2, 1);
  EXPECT_EQ(dialog->_iconGem->SpritePath(), dialog->_spriteGem[1]);
  for (int i = 0; i < DialogFreeGift::kKinds; ++i) EXPECT_EQ(Shown(dialog->objectGifts[i]), i == 2) << i;
  dialog->RewardVideoComplete();
  const ItemBags_Save bags = Bags();
  ASSERT_EQ(bags.lstItem1.size(), 1u);
  EXPECT_EQ(bags.lstItem1[0].id, DialogFreeGift::kGem);
  RunFrames(1);
  EXPECT_TRUE(Live<DialogFreeGift>().empty());

  // A report of false (the service gives none today): the alert, nothing granted, closed.
  engine::GameObject* again = engine::Instantiate(Main().freeGiftTemplate, Main().posDialog.Get());
  auto* second = again->GetComponent<DialogFreeGift>();
  second->RefreshUI(0, 0);
  const int gold = Gold();
  DialogFreeGift::OnAdFinished(0, engine::Ref<DialogFreeGift>(second), false);
  RunFrames(1);
  EXPECT_EQ(Gold(), gold);
  ASSERT_EQ(alerts->alerts.size(), 1u);
  EXPECT_EQ(alerts->alerts[0].title, Title());
  EXPECT_EQ(alerts->alerts[0].message, DialogFreeGift::kNoAdMessage);
  EXPECT_TRUE(Live<DialogFreeGift>().empty());
}

TEST_F(FreeGiftTest, AnInterstitialShowsNothingAndNeverCallsBack) {
  StartHub();
  bool called = false;
  Ad().ShowInterstitialAd([&] { called = true; });
  RunSeconds(1.f);
  EXPECT_FALSE(called);
  EXPECT_EQ(Ads().InterstitialShows(), 0);
  EXPECT_FALSE(Ads().IsShowingInterstitial());
}
