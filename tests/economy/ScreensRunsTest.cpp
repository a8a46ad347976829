// Scripted runs of the daily screens on a settings file: taps where a player taps, then the saved
// keys read back after reopening the file. A new player's first sign-in day and the next day's
// reset, a mission finished in the kitchen and claimed, and each claim saved whole or not at all
// when the file's writes fail part-way.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "data/Challenge_Save.h"
#include "data/ItemCookies_Save.h"
#include "data/Mission_Save.h"
#include "data/SignReward_Save.h"
#include "economy/ItemReward.h"
#include "economy/PanelDialogReward.h"
#include "economy/PanelMission.h"
#include "economy/PanelSetAvatar.h"
#include "economy/PanelSignReward.h"
#include "engine/ui/InputField.h"
#include "engine/core/Clock.h"
#include "engine/prefs/TempFolder.h"

namespace {

class ScreensRunsTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    path = folder.path / "settings.db";
    engine::PlayerPrefs::Open(path);
  }
  void Reopen() {
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(path);
  }
  // The full save as a new installation's sign-in would be before its first day reset, with the
  // kitchen idle.
  static void FirstDaySave() {
    full_save::Write({.cookingStove = 0});
    engine::PlayerPrefs::DeleteKey(SaveKeys::kNextDay);
    engine::PlayerPrefs::DeleteKey(SaveKeys::kFirstResetMission);
    SavedRecords::Write(SaveKeys::kSignReward, SignReward_Save{});
  }
  void LoadMain(int frames = 2) {
    LoadNow(hub_content::kMain);
    RunFrames(frames);
  }
  static std::vector<int> Shown(const std::array<engine::Ref<engine::GameObject>, 7>& objects) {
    std::vector<int> days;
    for (std::size_t d = 0; d < objects.size(); ++d) {
      if (objects[d] && objects[d]->ActiveInHierarchy()) days.push_back(static_cast<int>(d) + 1);
    }
    return days;
  }
  TempFolder folder;
  std::filesystem::path path;
};

TEST_F(ScreensRunsTest, DayOneOfTheSignInPaysOnceAndTheNextDaysResetOpensDayTwo) {
  FirstDaySave();
  LoadMain();
  EXPECT_EQ(Live<PanelSignReward>(), nullptr) << "the first day reset opens nothing";
  const int gold = engine::PlayerPrefs::GetInt(SaveKeys::kGold);
  ASSERT_TRUE(Press("ButtonSignReward"));
  RunFrames(1);
  PanelSignReward* panel = Live<PanelSignReward>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Shown(panel->bgMask), std::vector<int>{1});
  ASSERT_TRUE(Press("ButtonDay1"));
  ItemReward* cell = Live<ItemReward>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->numberItemText->GetText(), "x 500");
  EXPECT_EQ(Shown(panel->tickedObject), std::vector<int>{1});
  ASSERT_TRUE(Press("ButtonClose"));  // the popup's
  RunFrames(1);
  ASSERT_TRUE(Press("ButtonDay1"));
  ASSERT_TRUE(Press("ButtonDay2"));
  EXPECT_EQ(Live<PanelDialogReward>(), nullptr) << "a second tap and tomorrow's day pay nothing";
  Reopen();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kGold), gold + 500);
  const auto taken = Saved<SignReward_Save>(SaveKeys::kSignReward);
  EXPECT_EQ(taken.tickDay, 1);
  EXPECT_TRUE(taken.isTicked);

  engine::Clock::Advance(24. * 3600.);
  LoadMain();
  panel = Live<PanelSignReward>();
  ASSERT_NE(panel, nullptr) << "the day reset opens the sign-in";
  EXPECT_EQ(Shown(panel->bgMask), std::vector<int>{2});
  EXPECT_EQ(Shown(panel->tickedObject), std::vector<int>{1});
  Reopen();
  const auto next = Saved<SignReward_Save>(SaveKeys::kSignReward);
  EXPECT_EQ(next.tickDay, 2);
  EXPECT_FALSE(next.isTicked);
}

TEST_F(ScreensRunsTest, ACookFinishesMissionFourWhichIsClaimedWithItsRewards) {
  FirstDaySave();
  LoadMain();
  engine::Clock::Advance(24. * 3600.);
  LoadMain();  // a new day: missions back to 0, the sign-in open
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  ASSERT_EQ(Saved<Mission_Save>(SaveKeys::kMission).mission, std::vector<int>(6, 0));
  const int gold = engine::PlayerPrefs::GetInt(SaveKeys::kGold);
  const int cookie7 = Saved<ItemCookies_Save>(SaveKeys::kItemCookies).cookies[2];

  ASSERT_TRUE(Press("ButtonKitchen"));
  ASSERT_TRUE(Press("ButtonCook1"));
  EXPECT_EQ(Saved<Mission_Save>(SaveKeys::kMission).mission[4], 1);
  EXPECT_TRUE(MainHubTest::Shown(Main().redPointMission));
  ASSERT_TRUE(Press("ButtonBack"));
  RunFrames(1);
  ASSERT_TRUE(Press("ButtonMission"));
  RunFrames(1);
  PanelMission* missions = Live<PanelMission>();
  ASSERT_NE(missions, nullptr);
  EXPECT_EQ(missions->count, 4);
  EXPECT_EQ(missions->descriptionText->GetColor(), PanelMission::kClaimableColor);
  ASSERT_TRUE(Press("ButtonReceive"));
  PanelDialogReward* popup = Live<PanelDialogReward>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->idItem, (std::vector<int>{2, 7}));
  EXPECT_EQ(popup->numberItem, (std::vector<int>{1000, 5}));
  EXPECT_FALSE(MainHubTest::Shown(Main().redPointMission));
  Reopen();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kGold), gold + 1000);
  EXPECT_EQ(Saved<ItemCookies_Save>(SaveKeys::kItemCookies).cookies[2], cookie7 + 5);
  const auto saved = Saved<Mission_Save>(SaveKeys::kMission);
  EXPECT_TRUE(saved.isReceived[4]);
  EXPECT_EQ(saved.mission[5], 1);
}

// Each action that writes several keys, failed at each of its file writes in turn with the store
// then closed as a killed game would leave it: reopened, the file holds the action whole or not
// at all (here not at all, since the failure lasts to the close).
TEST_F(ScreensRunsTest, EachClaimIsSavedWholeOrNotAtAllWhenTheFilesWritesFail) {
  const char* const keys[] = {"Gold",      "Diamond",    "ItemCookies", "ItemBags", "Mission",
                              "SignReward", "FriendZone", "Challenge",   "HeroInfo"};
  auto snapshot = [&keys] {
    std::map<std::string, std::string> values;
    for (const char* key : keys) values[key] = engine::PlayerPrefs::GetString(key) + "|" +
                                                std::to_string(engine::PlayerPrefs::GetInt(key));
    return values;
  };
  struct Case {
    const char* what;
    std::function<void()> prepare;  // after the full save is written, before the hub loads
    const char* open;               // the hub button
    std::function<void()> act;
  };
  const Case cases[] = {
      {"mission 0's claim", [] {}, "ButtonMission", [] { ASSERT_TRUE(Press("ButtonReceive")); }},
      {"sign-in day 1", [] { SavedRecords::Write(SaveKeys::kSignReward, SignReward_Save(1, false, 0)); },
       "ButtonSignReward", [] { ASSERT_TRUE(Press("ButtonDay1")); }},
      {"friend-zone group 3", [] {}, "ButtonFriendZone", [] { ASSERT_TRUE(Press("ReceiveButton_3")); }},
      {"a challenge refresh", [] { SavedRecords::Write(SaveKeys::kChallenge, Challenge_Save({2, 0, 0, 0, 0, 0})); },
       "ButtonChallenge", [] { ASSERT_TRUE(Press("ButtonRefresh")); }},
      {"the profile's OK", [] {}, "ButtonAvatar",
       [] {
         Live<PanelSetAvatar>()->ButtonClick(3);
         Live<PanelSetAvatar>()->randomNameText->SetText("Mochi");
         ASSERT_TRUE(Press("ButtonOK"));
       }},
  };
  int file = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Returns the action's file writes when nothing fails.
    auto run = [&](int failAfter, std::map<std::string, std::string>& before) {
      path = folder.path / ("run" + std::to_string(file++) + ".db");
      engine::PlayerPrefs::Open(path);
      full_save::Write();
      c.prepare();
      LoadMain();
      EXPECT_TRUE(Press(c.open));
      RunFrames(1);
      before = snapshot();
      const int start = engine::PlayerPrefs::Store().FileWriteCount();
      if (failAfter >= 0) engine::PlayerPrefs::Store().FailWritesAfter(failAfter);
      c.act();
      const int writes = engine::PlayerPrefs::Store().FileWriteCount() - start;
      Reopen();
      return writes;
    };
    std::map<std::string, std::string> before;
    const int total = run(-1, before);
    const auto after = snapshot();
    EXPECT_NE(after, before) << "the action saves something";
    EXPECT_GE(total, 2) << "several changes and their commit";
    for (int n = 0; n < total; ++n) {
      SCOPED_TRACE("failing after " + std::to_string(n) + " of " + std::to_string(total) + " writes");
      TearDown();
      SetUp();
      run(n, before);
      EXPECT_EQ(snapshot(), before);
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
