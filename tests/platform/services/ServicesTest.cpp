#include <gtest/gtest.h>

#include "platform/services/Services.h"

namespace platform {
namespace {

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { Services::ResetToSimulated(); }
  void TearDown() override { Services::ResetToSimulated(); }
};

class RecordingUrls : public UrlService {
 public:
  void OpenUrl(const std::string& url) override { opened = url; }
  std::string opened;
};

TEST_F(ServicesTest, GettersReachTheSimulatedSetUntilARealServiceIsInstalled) {
  Services::Urls().OpenUrl("market://details?id=x");
  EXPECT_EQ(Services::Simulated().urls.OpenedUrls(), std::vector<std::string>{"market://details?id=x"});

  auto real = std::make_shared<RecordingUrls>();
  Services::SetUrls(real);
  Services::Urls().OpenUrl("mailto:a@b");
  EXPECT_EQ(real->opened, "mailto:a@b");
  EXPECT_EQ(Services::Simulated().urls.OpenedUrls().size(), 1u);

  Services::SetUrls(nullptr);
  Services::Urls().OpenUrl("https://page");
  EXPECT_EQ(Services::Simulated().urls.OpenedUrls().size(), 2u);
}

TEST_F(ServicesTest, ResetToSimulatedStartsEveryServiceAfresh) {
  Services::Alerts().ShowAlert("Error", "boom");
  Services::Ads().LoadRewardedAd();
  Services::Purchases().Initialise();
  Services::SetUrls(std::make_shared<RecordingUrls>());
  int heard = 0;
  Services::Ads().rewardedAdCompleted.Subscribe([&](const std::string&, const std::string&) { ++heard; });

  Services::ResetToSimulated();

  EXPECT_TRUE(Services::Simulated().alerts.Alerts().empty());
  EXPECT_FALSE(Services::Ads().IsRewardedAdReady());
  EXPECT_FALSE(Services::Purchases().IsInitialised());
  Services::Urls().OpenUrl("u");
  EXPECT_EQ(Services::Simulated().urls.OpenedUrls().size(), 1u);
  // A subscriber of the old set hears nothing from the new one.
  Services::Ads().LoadRewardedAd();
  Services::Simulated().ads.ScriptNextRewarded(AdOutcome::Completed);
  Services::Ads().ShowRewardedAd();
  EXPECT_EQ(heard, 0);
}

TEST_F(ServicesTest, ResetJoinsPurchaseCallbacksStillRunningOnOtherThreads) {
  std::atomic<int> completed = 0;
  Services::Purchases().Initialise();
  Services::Purchases().purchaseCompleted.Subscribe([&](const std::string&) { ++completed; });
  Services::Simulated().purchases.ScriptNextPurchase({.succeeds = true, .fromOtherThread = true});
  Services::Purchases().Purchase("100 Diamonds");
  Services::ResetToSimulated();
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace platform
