// Whole campaign battles from "GamePlay" to their result panel, with the shipped tables, the real
// heroes and dogs and the win rewards handed over as the level list hands them.
#include <cstddef>

#include "battle/HudFixture.h"
#include "data/ItemCookies_Save.h"
#include "engine/core/Random.h"
#include "hub/LoadingControl.h"
#include "hub/SelectMapManager.h"

namespace {

class HudBattleRunTest : public HudTest {
 protected:
  // The newest level's rewards as the level list offers them: the first-clear fragment, half the
  // level's gold and its second cookies.
  static void HandOverNewestLevel(DataManager* store, int level, int fragmentHero) {
    const Stage_Get& row = store->stageDataGet.lstStageGet[static_cast<std::size_t>(level - 1)];
    SelectMapManager::fragmentReward = fragmentHero;
    SelectMapManager::goldReward = row.golds / 2;
    SelectMapManager::cookiesReward = row.materials[1];
  }

  bool RunToResult(ObjectGameManager* registry, float maxSeconds = 900.f) {
    return RunUntil([&] { return registry->isWin || registry->isLose; }, maxSeconds);
  }
};

TEST_F(HudBattleRunTest, LevelOneIsWonAndNextLevelLeavesWithEveryRewardSaved) {
  DataManager* store = PrepareStore(1);
  engine::PlayerPrefs::SetInt(SaveKeys::kLevelGamePlay, 1);
  HandOverNewestLevel(store, 1, 2);
  const int gold = Saved(SaveKeys::kGold);
  const int diamonds = Saved(SaveKeys::kDiamond);
  const int fragments = SavedHero(2).numberFragment;
  const int cookies = SavedRecords::Read<ItemCookies_Save>(SaveKeys::kItemCookies)->cookies[0];
  engine::Random::InitState(11);
  ObjectGameManager* registry = LoadBattle(false);
  ASSERT_TRUE(RunToResult(registry));
  ASSERT_TRUE(registry->isWin);
  UIGameManager* hud = Hud();
  EXPECT_TRUE(Active(hud->panelWin));
  EXPECT_FALSE(Active(hud->panelLose));

  // Pickups dropped by the dogs pay into the store too; the win's own part is read off the panel.
  const int goldShown = std::stoi(TextOf(hud->goldNumberText));
  EXPECT_EQ(goldShown, SelectMapManager::goldReward.Value());
  EXPECT_GE(Saved(SaveKeys::kGold) - gold, goldShown);
  ASSERT_TRUE(ButtonIn(hud->panelWin, "ButtonNextLevel")->Click());
  EXPECT_EQ(SavedHero(2).numberFragment, fragments + 1);
  EXPECT_GE(Saved(SaveKeys::kDiamond) - diamonds, 10);
  EXPECT_EQ(TextOf(hud->diamondNumberText), "10");
  EXPECT_EQ(SavedRecords::Read<ItemCookies_Save>(SaveKeys::kItemCookies)->cookies[0] - cookies,
            SelectMapManager::cookiesReward.Value());
  EXPECT_EQ(Saved(SaveKeys::kLevelGamePlay), 2);
  EXPECT_EQ(Saved(SaveKeys::kNextLevel), 1);
  EXPECT_EQ(LoadingControl::indexLoading.Value(), 2);
  EXPECT_EQ(App::TimesLevelComplete.Value(), 1);
  RunFrames(1);
  EXPECT_NE(engine::FindObjectOfType<LoadingControl>(), nullptr);
}

TEST_F(HudBattleRunTest, ALevelTheTeamCannotWinEndsOnTheLossPanelAndCountsAFailure) {
  DataManager* store = PrepareStore(60);
  HandOverNewestLevel(store, 60, 30);
  const int gold = Saved(SaveKeys::kGold);
  engine::Random::InitState(11);
  ObjectGameManager* registry = LoadBattle(false);
  ASSERT_TRUE(RunToResult(registry));
  ASSERT_TRUE(registry->isLose);
  UIGameManager* hud = Hud();
  EXPECT_TRUE(Active(hud->panelLose));
  EXPECT_FALSE(Active(hud->panelWin));
  EXPECT_EQ(App::TimesLevelFailure.Value(), 1);
  EXPECT_EQ(engine::AudioManager::CountSound("Button", "lose"), 1u);
  EXPECT_EQ(SavedHero(30).numberFragment, 0);
  EXPECT_LE(Saved(SaveKeys::kGold) - gold, 1000) << "no win gold, at most the pickups";
  ASSERT_TRUE(ButtonIn(hud->panelLose, "ButtonHome")->Click());
  EXPECT_EQ(Saved(SaveKeys::kNextLevel), 0);
  EXPECT_EQ(LoadingControl::indexLoading.Value(), 2);
}

}  // namespace
