// The rating prompt and the store page: each answer on each platform opens its link (or none),
// switches the service's prompt off and saves "RateUs" for Rate and Refuse only; the hub's rate
// button; a result button's 7th press past level 1 reaching the real controller.
#include "PurchaseFixture.h"
#include "battle/BattleContent.h"
#include "battle/hud/UIGameManager.h"
#include "economy/RateController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "hub/MapManager.h"
#include "platform/settings/GameSettings.h"

// Answers the simulated rating prompt from another thread, as a store would, and reads back what
// the next frame did: the links opened, the service's own switch, and the saved flag with its copy
// in App. The hub's rate button is tested apart from the prompt, since it opens a page directly.
// The last test reaches the same controller through a battle result button.
class RateTest : public PurchaseTest {
 protected:
  static platform::SimulatedRating& Rating() { return platform::Services::Simulated().rating; }
  static std::vector<std::string> Urls() { return platform::Services::Simulated().urls.OpenedUrls(); }
  static void OnPlatform(const char* name) { platform::Services::Simulated().device.SetPlatformName(name); }
  static constexpr const char* kMarket = "market://details?id=com.example.catheroes";
  static constexpr const char* kReview = "itms-apps://itunes.apple.com/app/id1234567890?action=write-review";
  static constexpr const char* kMail = "mailto:help@cats.invalid";
};

// Switching off and opening a link are separate matters. Rate on Linux opens nothing yet ends the
// prompts, while Feedback opens the mail link and leaves them on.
TEST_F(RateTest, EachAnswerOnEachPlatformOpensItsLinkAndRateOrRefuseSwitchesThePromptOff) {
  using platform::RatingAnswer;
  struct Row {
    RatingAnswer answer;
    const char* platformName;
    std::vector<std::string> urls;
    bool switchedOff;
  };
  const Row rows[] = {
      {RatingAnswer::Rate, "Android", {kMarket}, true},
      {RatingAnswer::Rate, "IPhonePlayer", {kReview}, true},
      {RatingAnswer::Rate, "LinuxPlayer", {}, true},
      {RatingAnswer::Feedback, "Android", {kMail}, false},
      {RatingAnswer::Feedback, "IPhonePlayer", {kMail}, false},
      {RatingAnswer::Refuse, "IPhonePlayer", {}, true},
      {RatingAnswer::Postpone, "Android", {}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(row.answer)) + " on " + row.platformName);
    TearDown();
    // A fresh fixture for each row empties the list of opened links and turns the prompt back on,
    // so a Refuse in one row cannot silence the next.
    SetUp();
    platform::GameSettings::Current().appStoreId = "1234567890";
    platform::GameSettings::Current().supportMail = "help@cats.invalid";
    OnPlatform(row.platformName);
    StartHub();
    App::Rate.Value()->ShowPrompt();
    ASSERT_TRUE(Rating().IsPromptShown());
    FromOtherThread([&] { Rating().AnswerPrompt(row.answer); });
    // The answer has arrived on its own thread by now, but links are opened from the main loop, so
    // the list must still be empty.
    EXPECT_TRUE(Urls().empty()) << "acted on at the next frame";
    RunFrames(1);
    EXPECT_EQ(Urls(), row.urls);
    EXPECT_EQ(Rating().IsRatingRequestDisabled(), row.switchedOff);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kRateUs), row.switchedOff ? 1 : 0);
    EXPECT_EQ(App::IsRateUs.Value(), row.switchedOff);
    // A later request: shown again unless switched off.
    App::Rate.Value()->ShowPrompt();
    // Asks again in the same session: after Refuse nothing appears, after Postpone the prompt is
    // back.
    EXPECT_EQ(Rating().IsPromptShown(), !row.switchedOff);
  }
}

TEST_F(RateTest, TheHubsRateButtonOpensTheReviewPageOnIosAndTheStorePageElsewhere) {
  platform::GameSettings::Current().appStoreId = "1234567890";
  for (const char* name : {"Android", "IPhonePlayer", "LinuxPlayer"}) {
    SCOPED_TRACE(name);
    OnPlatform(name);
    // Drops the controller kept from the previous pass before the hub is started again.
    App::Rate = engine::Ref<RateController>();
    StartHub();
    ASSERT_TRUE(Press("ButtonRate"));
    // The list keeps growing over the passes, so the last entry is this press's link. Unlike the
    // prompt's Rate answer, the button opens the store page on Linux too.
    EXPECT_EQ(Urls().back(), std::string(name) == "IPhonePlayer" ? kReview : kMarket);
  }
  // An id that is no number makes no link.
  platform::GameSettings::Current().appStoreId = "12&x=1";
  OnPlatform("IPhonePlayer");
  // Links from the loop are still in the list, so the check is that it does not grow. The id
  // begins with digits, which shows that the whole text must be a number and not just its start.
  const std::size_t opened = Urls().size();
  engine::Log::Clear();
  ASSERT_TRUE(Press("ButtonRate"));
  EXPECT_EQ(Urls().size(), opened);
  EXPECT_TRUE(engine::Log::Contains("is not a number"));
}

TEST_F(RateTest, AResultButtonsSeventhPressPastLevelOneShowsTheStoresPrompt) {
  StartHub();
  MapManager::LevelNow = 5;
  // Six presses are already counted, so ButtonHome below makes the seventh, and level 5 satisfies
  // the condition of being past level 1.
  App::TimesLevelComplete = 6;
  UIGameManager* hud = nullptr;
  {
    engine::CreationScope scope;
    hud = battle_content::BuildHud();
  }
  hud->ButtonHome();
  EXPECT_EQ(Rating().PromptsShown(), 1);
  // The press that shows the rating prompt must not show an interstitial ad as well.
  EXPECT_EQ(Ads().InterstitialShows(), 0);
  FromOtherThread([] { Rating().AnswerPrompt(platform::RatingAnswer::Refuse); });
  RunFrames(1);
  // The refusal is saved, which proves that the prompt was raised through the controller that
  // handles answers and not just displayed.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kRateUs), 1);
  EXPECT_TRUE(App::IsRateUs.Value());
}
