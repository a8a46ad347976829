// The developer start hands the battle the rewards the level list would for the same save.
#include <gtest/gtest.h>

#include <string>

#include "app/DevBattle.h"
#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "data/StageRewards.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/SelectMapManager.h"
#include "support/TestWorld.h"

class DevBattleTest : public TestWorld {};

TEST_F(DevBattleTest, HandsOverTheLevelsRewardsByTheSavedProgress) {
  FragmentRewardGamePlay_Save paid;
  // Levels 1 to 10 are marked as paid at indices 0 to 9; level 11 keeps the record's default.
  for (int level = 1; level <= 10; ++level) paid.fragmentReward[static_cast<std::size_t>(level - 1)] = 1;
  struct Case {
    int level;
    bool cleared;
    // The hero whose fragment is expected: 0, none, for level 10, already paid, and 9 for level
    // 11.
    int hero;
  };
  for (const Case& c : {Case{10, true, 0}, Case{11, false, 9}}) {
    SCOPED_TRACE(c.level);
    // Each case starts from empty preferences, and they must be filled before Start, which works
    // the rewards out from them.
    engine::PlayerPrefs::OpenInMemory();
    engine::PlayerPrefs::SetInt(SaveKeys::kLevelGamePlay, 11);
    SavedRecords::Write(SaveKeys::kFragmentRewardGamePlay, paid);
    DevBattle::Start(c.level, {1, 2, 3}, 7);
    const DataManager& store = *DataManager::Instance.Value();
    const Stage_Get& row = store.stageDataGet.lstStageGet.at(static_cast<std::size_t>(c.level - 1));
    EXPECT_EQ(SelectMapManager::fragmentReward.Value(), c.hero);
    EXPECT_EQ(SelectMapManager::goldReward.Value(), c.cleared ? row.golds : row.golds / 2);
    EXPECT_EQ(SelectMapManager::cookiesReward.Value(), c.cleared ? row.materials[0] : row.materials[1]);
    // The same save put through StageRewards directly must give the same gold, which ties the
    // developer start to the shared rule as well as to the table row.
    EXPECT_EQ(StageRewards::Of(c.level, store.stageDataGet, paid, 11).gold, SelectMapManager::goldReward.Value());
  }
}
