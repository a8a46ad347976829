// The hub and the battle as one loop through the real scenes: map, level, team, loading screen,
// battle, win, the next-level button and back to the list on the next level. And the world map
// across two hub loads.
#include <string>

#include "MainHubFixture.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/SaveKeys.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/LoadingControl.h"
#include "hub/MapManager.h"
#include "hub/SelectMap.h"
#include "hub/SelectMapManager.h"

class CampaignLoopTest : public MainHubTest {
 protected:
  // The chosen level button of the shown list, or null.
  static SelectMap* ChosenButton() {
    SelectMapManager* list = MapManager::Instance->_SelectMap.Get();
    engine::GameObject* chosen = list ? list->ButtonSelectingMap.Get() : nullptr;
    return chosen ? chosen->GetComponent<SelectMap>() : nullptr;
  }

  // From the started hub: Play, map `map`, the list's own choice, OK, start; then the battle to
  // its win and the next-level button, back to the hub.
  void PlayAndWinTheChosenLevel(int map, int level) {
    ASSERT_TRUE(Press("ButtonPlay"));
    ASSERT_TRUE(Press(("ButtonStage0" + std::to_string(map)).c_str()));
    RunSeconds(0.8f);
    ASSERT_NE(ChosenButton(), nullptr);
    EXPECT_EQ(ChosenButton()->levelMap, level);
    EXPECT_EQ(MapManager::LevelNow.Value(), level);
    ASSERT_TRUE(Press("ButtonOk"));
    ASSERT_TRUE(Press("ButtonPlayGame"));
    RunFrames(1);
    ASSERT_EQ(Scene(), hub_content::kGameLoading);
    ASSERT_TRUE(RunUntil([] { return Scene() == hub_content::kGamePlay; }, 4.f));
    auto* registry = engine::FindObjectOfType<ObjectGameManager>();
    ASSERT_NE(registry, nullptr);
    ASSERT_TRUE(RunUntil([registry] { return registry->isWin || registry->isLose; }, 900.f));
    ASSERT_TRUE(registry->isWin);
    ASSERT_TRUE(RunUntil([] { return Press("ButtonNextLevel"); }, 10.f));
    RunFrames(1);
    ASSERT_EQ(Scene(), hub_content::kGameLoading);
    ASSERT_TRUE(RunUntil([] { return Scene() == hub_content::kMain; }, 4.f));
    RunFrames(1);
  }
};

TEST_F(CampaignLoopTest, AWinOnLevelOneLeadsBackToMapOnesListOnLevelTwo) {
  engine::Random::InitState(11);
  LoadHub({.levelGamePlay = 1});
  RunFrames(1);
  PlayAndWinTheChosenLevel(1, 1);
  EXPECT_TRUE(Shown(Main().panelSelectMap));
  EXPECT_EQ(MapManager::Instance->StageNow, 1);
  ASSERT_NE(ChosenButton(), nullptr);
  EXPECT_EQ(ChosenButton()->levelMap, 2);
  EXPECT_EQ(MapManager::LevelNow.Value(), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kNextLevel), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kLevelGamePlay), 2);
  EXPECT_EQ(SelectMapManager::fragmentReward.Value(), 2) << "level 2's first clear is still to come";
}

TEST_F(CampaignLoopTest, AWinOnLevelTenLeadsOnToMapTwoOnLevelEleven) {
  engine::Random::InitState(11);
  LoadHub({.levelGamePlay = 10});
  RunFrames(1);
  // The saved team at its strongest, so that the battle is won whatever the balance.
  for (int id : Store().selectedHero.selected) {
    HeroInfo& hero = Store().heroInfoSave.heroInfo[static_cast<std::size_t>(id - 1)];
    hero.level = 30;
    hero.star = 3;
  }
  PlayAndWinTheChosenLevel(1, 10);
  EXPECT_EQ(MapManager::Instance->StageNow, 2);
  ASSERT_NE(ChosenButton(), nullptr);
  EXPECT_EQ(ChosenButton()->levelMap, 11);
  EXPECT_EQ(MapManager::LevelNow.Value(), 11);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kLevelGamePlay), 11);
}

TEST_F(CampaignLoopTest, TheSecondHubLoadRoutesTheReturnThroughItsOwnMap) {
  LoadHub({.levelGamePlay = 24});
  RunFrames(1);
  Main().ButtonPlayOpenMap();
  ASSERT_TRUE(Press("ButtonStage02"));
  const std::shared_ptr<MapManager> first = MapManager::Instance;
  ASSERT_EQ(first->StageNow, 2);
  MapManager::LevelNow = 15;
  DataManager::Instance->SetNextLevel(1);  // as the battle's next-level button does
  EXPECT_EQ(SelectMapManager::nextStage.Value(), 2);
  DataManager::Instance->LoadScene(2);
  RunFrames(1);
  ASSERT_EQ(Scene(), hub_content::kGameLoading);
  ASSERT_TRUE(RunUntil([] { return Scene() == hub_content::kMain; }, 4.f));
  RunFrames(1);
  const std::shared_ptr<MapManager> second = MapManager::Instance;
  ASSERT_NE(second, first);
  EXPECT_TRUE(first->IsDestroyed());
  EXPECT_FALSE(second->IsDestroyed());
  EXPECT_EQ(Main()._Map.Get(), second.get());
  EXPECT_EQ(second->StageNow, 2);
  ASSERT_NE(ChosenButton(), nullptr);
  EXPECT_EQ(ChosenButton()->levelMap, 16);
  EXPECT_EQ(ChosenButton()->GetGameObject()->GetTransform()->Root(), Main().panelSelectMap->GetTransform());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kNextLevel), 0);
}
