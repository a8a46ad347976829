#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "platform/services/SimulatedAds.h"
#include "platform/services/SimulatedAlerts.h"
#include "platform/services/SimulatedClipboard.h"
#include "platform/services/SimulatedDeviceFacts.h"
#include "platform/services/SimulatedGamesService.h"
#include "platform/services/SimulatedPurchases.h"
#include "platform/services/SimulatedRating.h"
#include "platform/services/SimulatedSocialLogin.h"
#include "platform/services/SimulatedUrls.h"

namespace platform {
namespace {

// ---- ads ----

class SimulatedAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ads.rewardedAdCompleted.Subscribe([this](const std::string& network, const std::string& placement) {
      completions.emplace_back(network, placement);
    });
  }
  SimulatedAds ads;
  std::vector<std::pair<std::string, std::string>> completions;
};

TEST_F(SimulatedAdsTest, ScriptedOutcomesDecideWhetherTheRewardIsReported) {
  ads.ScriptNextRewarded(AdOutcome::Skipped);
  ads.ScriptNextRewarded(AdOutcome::Failed);
  ads.ScriptNextRewarded(AdOutcome::Completed);
  for (int i = 0; i < 3; ++i) {
    ads.LoadRewardedAd();
    ads.ShowRewardedAd();
    EXPECT_FALSE(ads.IsRewardedAdReady()) << "a shown ad is used up";
  }
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].first, SimulatedAds::kNetwork);
  EXPECT_EQ(completions[0].second, SimulatedAds::kRewardedPlacement);
  EXPECT_EQ(ads.RewardedShows(), 3);
}

TEST_F(SimulatedAdsTest, NothingShowsWithoutAReadyAd) {
  ads.ShowRewardedAd();
  ads.SetLoadsSucceed(false);
  ads.LoadRewardedAd();
  ads.ShowRewardedAd();
  EXPECT_FALSE(ads.IsRewardedAdReady());
  EXPECT_FALSE(ads.IsShowingRewarded());
  EXPECT_EQ(ads.RewardedShows(), 0);
  EXPECT_EQ(ads.RewardedLoadRequests(), 1);
}

TEST_F(SimulatedAdsTest, UnscriptedAdWaitsOnScreenForItsAnswer) {
  ads.LoadRewardedAd();
  ads.ShowRewardedAd();
  EXPECT_TRUE(ads.IsShowingRewarded());
  EXPECT_TRUE(completions.empty());
  ads.AnswerRewarded(AdOutcome::Completed);
  ads.AnswerRewarded(AdOutcome::Completed);  // nothing on screen any more
  EXPECT_FALSE(ads.IsShowingRewarded());
  EXPECT_EQ(completions.size(), 1u);

  int closed = 0;
  ads.interstitialAdCompleted.Subscribe([&] { ++closed; });
  ads.LoadInterstitialAd();
  ads.ShowInterstitialAd();
  EXPECT_TRUE(ads.IsShowingInterstitial());
  ads.AnswerInterstitial(AdOutcome::Skipped);
  EXPECT_EQ(closed, 1);
}

// ---- purchases ----

class SimulatedPurchasesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    purchases.purchaseCompleted.Subscribe([this](const std::string& p) { Record("completed " + p); });
    purchases.purchaseFailed.Subscribe([this](const std::string& p) { Record("failed " + p); });
    purchases.restoreCompleted.Subscribe([this] { Record("restored"); });
    purchases.restoreFailed.Subscribe([this] { Record("restore failed"); });
  }
  void Record(std::string what) {
    std::lock_guard lock(mutex);
    events.push_back(std::move(what));
    threads.push_back(std::this_thread::get_id());
  }
  SimulatedPurchases purchases;
  std::mutex mutex;
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
};

TEST_F(SimulatedPurchasesTest, PurchasesBeforeInitialisationFail) {
  purchases.ScriptNextPurchase({.succeeds = true});
  purchases.Purchase("100 Diamonds");
  EXPECT_EQ(events, std::vector<std::string>{"failed 100 Diamonds"});
}

TEST_F(SimulatedPurchasesTest, ScriptedOutcomesArriveOnTheAskedThread) {
  purchases.Initialise();
  purchases.ScriptNextPurchase({.succeeds = true});
  purchases.ScriptNextPurchase({.succeeds = false, .fromOtherThread = true});
  purchases.ScriptNextRestore({.succeeds = true, .fromOtherThread = true});
  purchases.Purchase("Starter Package");
  purchases.Purchase("Gem Stone");
  purchases.JoinCallbackThreads();
  purchases.RestorePurchases();
  purchases.JoinCallbackThreads();

  EXPECT_EQ(events, (std::vector<std::string>{"completed Starter Package", "failed Gem Stone", "restored"}));
  EXPECT_EQ(threads[0], std::this_thread::get_id());
  EXPECT_NE(threads[1], std::this_thread::get_id());
  EXPECT_NE(threads[2], std::this_thread::get_id());
  EXPECT_EQ(purchases.PurchaseRequests(), (std::vector<std::string>{"Starter Package", "Gem Stone"}));
}

// A store callback that buys again (on its own thread) starts another callback thread; joining must
// wait for that one too, and a service destroyed right after must not leave a thread running.
TEST_F(SimulatedPurchasesTest, JoiningWaitsForCallbacksStartedByCallbacks) {
  for (const bool destroyInstead : {false, true}) {
    auto store = std::make_unique<SimulatedPurchases>();
    std::atomic<int> completed = 0;
    SimulatedPurchases* raw = store.get();
    store->purchaseCompleted.Subscribe([&completed, raw](const std::string& name) {
      if (name == "first") {
        raw->Purchase("second");
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      ++completed;
    });
    store->Initialise();
    store->ScriptNextPurchase({.succeeds = true, .fromOtherThread = true});
    store->ScriptNextPurchase({.succeeds = true, .fromOtherThread = true});
    store->Purchase("first");
    if (destroyInstead) {
      store.reset();
    } else {
      store->JoinCallbackThreads();
    }
    EXPECT_EQ(completed, 2) << (destroyInstead ? "destroyed" : "joined");
  }
}

TEST_F(SimulatedPurchasesTest, UnscriptedPurchaseWaitsForItsAnswer) {
  purchases.Initialise();
  purchases.Purchase("Hero Package 1");
  EXPECT_EQ(purchases.PendingPurchase(), "Hero Package 1");
  EXPECT_TRUE(events.empty());
  purchases.AnswerPurchase(true);
  purchases.AnswerPurchase(false);  // nothing waits any more
  EXPECT_FALSE(purchases.PendingPurchase());

  purchases.RestorePurchases();
  EXPECT_TRUE(purchases.IsRestorePending());
  purchases.AnswerRestore(false);
  purchases.CompleteUnrequested("600 Diamonds");
  EXPECT_EQ(events, (std::vector<std::string>{"completed Hero Package 1", "restore failed", "completed 600 Diamonds"}));
}

TEST_F(SimulatedPurchasesTest, PricesComeFromTheStoreOnlyOnceInitialised) {
  purchases.SetCatalogue({{.name = "100 Diamonds", .priceText = "$0.99"}});
  purchases.SetLocalizedPrice("100 Diamonds", "22.000 d");
  EXPECT_EQ(purchases.CatalogueEntry("100 Diamonds")->priceText, "$0.99");
  EXPECT_FALSE(purchases.CatalogueEntry("100 diamonds"));
  EXPECT_FALSE(purchases.LocalizedPrice("100 Diamonds"));
  purchases.Initialise();
  EXPECT_EQ(purchases.LocalizedPrice("100 Diamonds"), "22.000 d");
  EXPECT_FALSE(purchases.LocalizedPrice("600 Diamonds"));
}

// ---- rating ----

TEST(SimulatedRating, EveryAnswerReachesTheCallerWithItsNumber) {
  const std::pair<RatingAnswer, int> cases[] = {
      {RatingAnswer::Refuse, 0}, {RatingAnswer::Postpone, 1}, {RatingAnswer::Feedback, 2}, {RatingAnswer::Rate, 3}};
  for (auto [answer, number] : cases) {
    SimulatedRating scripted;
    scripted.ScriptNextAnswer(answer);
    int got = -1;
    scripted.RequestRating([&](RatingAnswer a) { got = static_cast<int>(a); });
    EXPECT_EQ(got, number);

    SimulatedRating shown;
    got = -1;
    shown.RequestRating([&](RatingAnswer a) { got = static_cast<int>(a); });
    EXPECT_TRUE(shown.IsPromptShown());
    shown.AnswerPrompt(answer);
    EXPECT_FALSE(shown.IsPromptShown());
    EXPECT_EQ(got, number);
  }
}

TEST(SimulatedRating, SwitchedOffPromptShowsNothing) {
  SimulatedRating rating;
  rating.DisableRatingRequests();
  rating.ScriptNextAnswer(RatingAnswer::Rate);
  bool called = false;
  rating.RequestRating([&](RatingAnswer) { called = true; });
  EXPECT_TRUE(rating.IsRatingRequestDisabled());
  EXPECT_FALSE(called);
  EXPECT_FALSE(rating.IsPromptShown());
  EXPECT_EQ(rating.PromptsShown(), 0);
}

// ---- alerts, clipboard, device ----

TEST(SimulatedAlerts, RecordsEveryAlertAndQueuesTheOpenOnes) {
  SimulatedAlerts alerts;
  alerts.ShowAlert("Error", "Please check your internet connection and try again!");
  alerts.ShowAlert("Message", "Data has been saved successfully.");
  alerts.ShowToast("Ads watched");
  EXPECT_EQ(alerts.OpenAlert()->title, "Error");
  alerts.DismissAlert();
  EXPECT_EQ(alerts.OpenAlert()->title, "Message");
  alerts.DismissAlert();
  alerts.DismissAlert();
  EXPECT_FALSE(alerts.OpenAlert());
  EXPECT_EQ(alerts.Alerts(), (std::vector<Alert>{{"Error", "Please check your internet connection and try again!"},
                                                 {"Message", "Data has been saved successfully."}}));
  EXPECT_EQ(alerts.Toasts(), std::vector<std::string>{"Ads watched"});
}

TEST(SimulatedClipboard, KeepsTheLastCopyAndEveryCopy) {
  SimulatedClipboard clipboard;
  EXPECT_EQ(clipboard.Text(), "");
  clipboard.SetText("id-1");
  clipboard.SetText("id-2");
  EXPECT_EQ(clipboard.Text(), "id-2");
  EXPECT_EQ(clipboard.Copies(), (std::vector<std::string>{"id-1", "id-2"}));
}

TEST(SimulatedDeviceFacts, TestsSetEveryFact) {
  SimulatedDeviceFacts device;
  EXPECT_EQ(device.PlatformName(), "Android");
  device.Set({.language = "Vietnamese", .platformName = "IPhonePlayer", .version = "2.3", .identifier = "com.x.y",
              .productName = "Cats"});
  EXPECT_EQ(device.Language(), "Vietnamese");
  EXPECT_EQ(device.PlatformName(), "IPhonePlayer");
  EXPECT_EQ(device.Version(), "2.3");
  EXPECT_EQ(device.Identifier(), "com.x.y");
  EXPECT_EQ(device.ProductName(), "Cats");
}

// ---- social login ----

class SimulatedSocialLoginTest : public ::testing::Test {
 protected:
  void Initialise() {
    social.Initialise([this] { ++initCompletions; }, [this](bool shown) { visibility.push_back(shown); });
  }
  SimulatedSocialLogin social;
  int initCompletions = 0;
  std::vector<bool> visibility;
};

TEST_F(SimulatedSocialLoginTest, InitialisationReportsEvenWhenItFails) {
  social.SetInitialiseSucceeds(false);
  Initialise();
  EXPECT_EQ(initCompletions, 1);
  EXPECT_FALSE(social.IsInitialised());
  social.SetInitialiseSucceeds(true);
  Initialise();
  EXPECT_TRUE(social.IsInitialised());
}

TEST_F(SimulatedSocialLoginTest, ScriptedLoginsSetOrLeaveTheToken) {
  Initialise();
  std::vector<SocialLoginResult> results;
  auto record = [&](const SocialLoginResult& r) { results.push_back(r); };
  social.ScriptNextLogin({.succeeds = false, .cancelled = true});
  social.ScriptNextLogin({.succeeds = false});
  social.ScriptNextLogin({.succeeds = true, .userId = "fb-42", .userName = "Tom"});

  social.LogInWithReadPermissions({"public_profile", "email"}, record);
  EXPECT_TRUE(results.back().cancelled);
  social.LogInWithReadPermissions({"public_profile", "email"}, record);
  EXPECT_FALSE(results.back().error.empty());
  EXPECT_FALSE(social.IsLoggedIn());
  EXPECT_EQ(social.AccessTokenUserId(), "");
  social.LogInWithReadPermissions({"public_profile", "email"}, record);
  EXPECT_TRUE(social.IsLoggedIn());
  EXPECT_EQ(social.AccessTokenUserId(), "fb-42");
  EXPECT_TRUE(visibility.empty()) << "scripted logins show no screen";
}

TEST_F(SimulatedSocialLoginTest, WaitingLoginCoversTheGameUntilAnswered) {
  Initialise();
  bool done = false;
  social.LogInWithReadPermissions({"public_profile", "email"}, [&](const SocialLoginResult&) { done = true; });
  EXPECT_EQ(social.PendingLogin(), (std::vector<std::string>{"public_profile", "email"}));
  EXPECT_EQ(visibility, std::vector<bool>{false});
  social.AnswerLogin({.succeeds = true, .userId = "fb-7", .userName = "Kit"});
  EXPECT_TRUE(done);
  EXPECT_EQ(visibility, (std::vector<bool>{false, true}));
  EXPECT_FALSE(social.PendingLogin());
  EXPECT_EQ(social.AccessTokenUserId(), "fb-7");
}

TEST_F(SimulatedSocialLoginTest, GraphQueryGivesTheNameAtOnceOrWhenReleased) {
  social.SetLoggedIn("fb-1", "Luna");
  std::vector<SocialGraphResult> results;
  auto record = [&](const SocialGraphResult& r) { results.push_back(r); };
  social.GraphQuery("me?fields=name", record);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].values.at("name"), "Luna");

  social.HoldGraphQueries(true);
  social.GraphQuery("me?fields=name", record);
  EXPECT_EQ(results.size(), 1u);
  social.SetGraphFails(true);
  social.ReleaseGraphQueries();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_FALSE(results[1].error.empty());
  EXPECT_FALSE(results[1].values.contains("name"));
  EXPECT_EQ(social.GraphQueries().size(), 2u);
}

// ---- games service ----

TEST(SimulatedGamesService, SignInSucceedsOrFailsByScriptOrAnswer) {
  SimulatedGamesService games;
  std::vector<bool> results;
  auto record = [&](bool ok) { results.push_back(ok); };
  games.ScriptNextSignIn({.succeeds = false});
  games.Authenticate(record);
  EXPECT_FALSE(games.IsAuthenticated());
  EXPECT_EQ(games.LocalUserId(), "");

  games.Authenticate(record);
  EXPECT_TRUE(games.IsSignInPending());
  games.AnswerSignIn({.succeeds = true, .userId = "g-9", .userName = "Mochi"});
  EXPECT_FALSE(games.IsSignInPending());
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_EQ(games.LocalUserId(), "g-9");
  EXPECT_EQ(games.LocalUserName(), "Mochi");
  games.SignOut();
  EXPECT_FALSE(games.IsAuthenticated());
}

// ---- the URL opener ----

TEST(SimulatedUrlsTest, EachUrlWaitsForItsDialogAndShowsOnlyItsHostAndPath) {
  const std::pair<const char*, const char*> shown[] = {
      {"https://user:pw@www.example.com/cats/page?token=abc#top", "www.example.com/cats/page"},
      {"http://example.com", "example.com"},
      {"market://details?id=com.cats", "details"},
      {"example.com/a/b", "example.com/a/b"},
  };
  for (const auto& [url, expected] : shown) EXPECT_EQ(SimulatedUrls::Shown(url), expected) << url;

  engine::Log::Clear();
  SimulatedUrls urls;
  EXPECT_FALSE(urls.OpenRequest());
  urls.OpenUrl("https://user:pw@social.example/cats?id=42");
  urls.OpenUrl("https://support.example/help");
  EXPECT_EQ(engine::Log::CountContaining("asked to open social.example/cats"), 1u);
  EXPECT_FALSE(engine::Log::Contains("pw")) << "no password or player id in the log";
  EXPECT_FALSE(engine::Log::Contains("42"));
  EXPECT_EQ(urls.OpenRequest(), "https://user:pw@social.example/cats?id=42") << "the oldest first";
  urls.DismissRequest();
  EXPECT_EQ(urls.OpenRequest(), "https://support.example/help");
  urls.DismissRequest();
  EXPECT_FALSE(urls.OpenRequest());
  urls.DismissRequest();  // nothing left to answer: no harm
  EXPECT_EQ(urls.OpenedUrls().size(), 2u) << "every URL stays recorded";
}

}  // namespace
}  // namespace platform
