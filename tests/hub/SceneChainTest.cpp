#include "HubFixture.h"
#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/App.h"

class SceneChainTest : public HubTest {};

TEST_F(SceneChainTest, FromTheSplashThroughTheFirstLoadingScreenToTheHub) {
  engine::PlayerPrefs::SetInt(SaveKeys::kGold, 4321);
  LoadNow(hub_content::kSplash);
  EXPECT_NE(Find("Title"), nullptr);
  RunFrames(1);
  EXPECT_EQ(Scene(), hub_content::kFirstLoading) << "the splash hands over before its first frame";
  RunFrames(1);
  EXPECT_FALSE(Press("ButtonOpen")) << "no start button while loading";
  RunSeconds(3.f);
  ASSERT_TRUE(Press("ButtonOpen"));
  RunFrames(1);
  ASSERT_EQ(Scene(), hub_content::kMain);
  ASSERT_NE(DataManager::Instance.Value(), nullptr);
  EXPECT_EQ(DataManager::Instance->GetGold(), 4321) << "the store is created from the save";
  EXPECT_TRUE(Singleton<App>::HasInstance);
}
