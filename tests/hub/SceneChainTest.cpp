/*
 * Walks the scenes in the player's order, from the splash or the first loading screen to the hub,
 * pressing the start button on the way. The save is written before the first scene loads, and the
 * hub's store and labels are then checked against it. The start button exists only after the
 * loading time, so the waits before the presses are part of the sequence.
 */
#include "HubFixture.h"
#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RichText.h"
#include "engine/ui/Text.h"
#include "hub/App.h"
#include "hub/MainManager.h"
#include "support/save/FullSave.h"

class SceneChainTest : public HubTest {};

TEST_F(SceneChainTest, FromTheSplashThroughTheFirstLoadingScreenToTheHub) {
  engine::PlayerPrefs::SetInt(SaveKeys::kGold, 4321);
  LoadNow(hub_content::kSplash);
  EXPECT_NE(Find("Title"), nullptr);
  RunFrames(1);
  EXPECT_EQ(Scene(), hub_content::kFirstLoading) << "the splash hands over before its first frame";
  RunFrames(1);
  // The press fails because the button cannot be found yet, which keeps a player from entering the
  // hub early.
  EXPECT_FALSE(Press("ButtonOpen")) << "no start button while loading";
  RunSeconds(3.f);
  ASSERT_TRUE(Press("ButtonOpen"));
  RunFrames(1);
  ASSERT_EQ(Scene(), hub_content::kMain);
  ASSERT_NE(DataManager::Instance.Value(), nullptr);
  EXPECT_EQ(DataManager::Instance->GetGold(), 4321) << "the store is created from the save";
  EXPECT_TRUE(Singleton<App>::HasInstance);
}

TEST_F(SceneChainTest, StartLeadsToTheHubOfAFullSaveWhoseButtonsOpenTheirScreens) {
  full_save::Write({.energy = 62, .energyStampSecondsAgo = 30.});
  LoadNow(hub_content::kFirstLoading);
  RunSeconds(3.1f);
  ASSERT_TRUE(Press("ButtonOpen"));
  RunFrames(2);
  ASSERT_EQ(Scene(), hub_content::kMain);
  MainManager& main = *MainManager::Instance.Value();
  EXPECT_EQ(DataManager::Instance->energyText1->GetText(), "62 / 100");
  EXPECT_EQ(main.userNameText->GetText(), engine::RichText::Literal("Captain Whiskers"));
  EXPECT_TRUE(main.redPointMission->ActiveSelf());
  EXPECT_TRUE(main.redPointKitchen->ActiveSelf());
  EXPECT_TRUE(main.redPointFriend->ActiveSelf());
  RunSeconds(1.1f);
  // The stamp is about 30 + 3.1 + 1.1 = 34.2 s old, which leaves 145.8 s of the 180, shown rounded
  // up as 02:26.
  EXPECT_EQ(main.timeEnergyText[0]->GetText(), "02:26") << "30 s before the first loading screen, its 3 s and the first tick";

  // No button of the hub is coming any more: the offer's button opens its screen, with no toast.
  ASSERT_TRUE(Press("ButtonGiftHero_1"));
  RunFrames(1);
  EXPECT_EQ(Find("DialogNotification"), nullptr);
  EXPECT_FALSE(engine::Log::Contains("is coming soon"));
}
