// The boss challenges: the level gate and the order of refusals, the refresh, the page turns, the
// hand-over to the team selection drawn over the screen, and the road into the challenge battle.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "battle/modes/ChallengeManager.h"
#include "data/Challenge_Save.h"
#include "data/Mission_Save.h"
#include "economy/PanelChallenge.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInput.h"
#include "hub/ButtonBackControl.h"
#include "hub/SelectHeroManager.h"

namespace {

// Drives the boss challenge screen through the loaded hub with taps on named buttons. Open puts
// the save in place, loads the hub and taps its challenge button, and the tests then read the
// outcome from the toast, the labels, the saved records and the static fields that
// SelectHeroManager and ButtonBackControl hold for the team selection. Because those fields are
// static, a value set by one opening is still there at the next unless something resets it.
class ChallengeScreenTest : public ScreensTest {
 protected:
  // `used` counts the turns already spent on each boss, not the turns left, with the first boss at
  // index 0. Both records are written before the hub loads, so the screen opens on them.
  PanelChallenge& Open(std::vector<int> used, const full_save::Options& options = {}) {
    full_save::Write(options);
    SavedRecords::Write(SaveKeys::kChallenge, Challenge_Save(std::move(used)));
    LoadNow(hub_content::kMain);
    RunFrames(1);
    EXPECT_TRUE(Press("ButtonChallenge"));
    RunFrames(1);
    PanelChallenge* panel = Live<PanelChallenge>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  static int TeamSorting() { return Main().panelSelectHero->GetComponent<engine::Canvas>()->SortingOrderInEffect(); }
  // True when a tap at the team's start button reaches it.
  static bool StartButtonTappable() {
    engine::Button* start = engine::UiInput::FindButton("ButtonPlayGame");
    if (!start) return false;
    const engine::Rect r = start->GetRect();
    // Picking the button's centre returns whatever takes a tap there, so a button that exists but
    // lies under another panel gives false.
    return engine::UiInput::Pick({r.x + r.width / 2, r.y + r.height / 2}) == start;
  }
};

// Level 5 with both turns spent fails both checks and must show the turn toast, which proves that
// the turns are checked before the level.
TEST_F(ChallengeScreenTest, StartRefusesNoTurnFirstThenTheGateAndOtherwiseOpensTheTeam) {
  struct Case {
    int level;
    int used;
    const char* toast;  // null: the team selection opens
  };
  // The gate of 10 has to be passed, not just reached: level 10 is refused and level 11 gets in.
  const Case cases[] = {{10, 0, "Challenge/challenge_request_10"},
                        {11, 0, nullptr},
                        {11, 1, nullptr},
                        {5, 2, PanelChallenge::kOutOfTurnKey},
                        {24, 2, PanelChallenge::kOutOfTurnKey},
                        {24, 7, PanelChallenge::kOutOfTurnKey},
                        {24, -4, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", used " + std::to_string(c.used));
    PanelChallenge& panel = Open({c.used, 0, 0, 0, 0, 0}, {.levelGamePlay = c.level});
    // The label stays within 0 and 2 for odd records: 7 used gives 2 - 7 = -5, shown as 0, and -4
    // used gives 6, shown as 2.
    EXPECT_EQ(panel.startNumberText->GetText(), std::to_string(std::clamp(2 - c.used, 0, 2)) + " / 2");
    // The case of level 11 with one turn used leaves 1 here, so without this reset the refusal
    // that follows would seem to have handed something over.
    SelectHeroManager::idMode = 0;
    ASSERT_TRUE(Press("ButtonStart"));
    if (c.toast) {
      EXPECT_EQ(ToastText(), Translated(c.toast));
      EXPECT_FALSE(Shown(Main().panelSelectHero));
      EXPECT_EQ(SelectHeroManager::idMode.Value(), 0) << "nothing handed over";
    } else {
      EXPECT_TRUE(Shown(Main().panelSelectHero));
      EXPECT_EQ(SelectHeroManager::idMode.Value(), 1);
      EXPECT_EQ(Saved<Challenge_Save>(SaveKeys::kChallenge).challenge[0], c.used) << "no turn spent here";
    }
  }
}

TEST_F(ChallengeScreenTest, ARefreshIsSoldForTenDiamondsOnlyOnceBothTurnsAreGone) {
  struct Case {
    int diamonds;
    int used;
    const char* toast;
  };
  // The first case can pay but still has a turn, the second is one diamond short, and the third
  // has exactly the price and ends at 0.
  for (const Case& c : {Case{500, 1, PanelChallenge::kFullTurnKey}, Case{9, 2, PanelChallenge::kNotEnoughDiamondKey},
                        Case{10, 2, nullptr}}) {
    SCOPED_TRACE(c.diamonds);
    PanelChallenge& panel = Open({0, 0, c.used, 0, 0, 0}, {.diamond = c.diamonds});
    // The used count sits at index 2, so two page turns are needed to reach the boss whose turns
    // the refresh must restore.
    ASSERT_TRUE(Press("ButtonRight"));
    ASSERT_TRUE(Press("ButtonRight"));
    ASSERT_EQ(panel.count, 2);
    ASSERT_TRUE(Press("ButtonRefresh"));
    if (c.toast) {
      EXPECT_EQ(ToastText(), Translated(c.toast));
      EXPECT_EQ(Store().GetDiamond(), c.diamonds);
      EXPECT_EQ(Saved<Challenge_Save>(SaveKeys::kChallenge).challenge[2], c.used);
    } else {
      EXPECT_EQ(Store().GetDiamond(), 0);
      EXPECT_EQ(Saved<Challenge_Save>(SaveKeys::kChallenge).challenge[2], 0);
      EXPECT_EQ(panel.startNumberText->GetText(), "2 / 2");
      // Turns are full and the balance is 0 by now, so the repeated call must not take another
      // ten.
      panel.ButtonRefresh();
      EXPECT_EQ(Store().GetDiamond(), 0) << "a second tap buys nothing";
    }
  }
}

TEST_F(ChallengeScreenTest, LeftFromTheFirstShowsTheSixthBossItsGateAndGems) {
  PanelChallenge& panel = Open({0, 0, 0, 0, 0, 0});
  // The skeleton number follows the page: page 0 shows npc_15 and page 5 shows npc_20.
  EXPECT_EQ(panel.animHero->DataName(), "Enemy/npc_15/npc_15_SkeletonData");
  // The pages wrap both ways: left from 0 goes to 5, and right from 5 returns to 0.
  ASSERT_TRUE(Press("ButtonLeft"));
  EXPECT_EQ(panel.count, 5);
  EXPECT_EQ(panel.animHero->DataName(), "Enemy/npc_20/npc_20_SkeletonData");
  EXPECT_EQ(panel.desText->GetText(), Translated("Challenge/challenge_des_6"));
  // The produce list is indexed from zero, so item 15 is entry 14 and gold, item 2, is entry 1.
  EXPECT_EQ(panel.itemImage[0]->SpritePath(), Store().produceDataGet.lstProduce[14].pathAsset) << "gem 15";
  EXPECT_EQ(panel.itemImage[2]->SpritePath(), Store().produceDataGet.lstProduce[1].pathAsset) << "gold";
  EXPECT_EQ(panel.ReturnResult(), 60);
  ASSERT_TRUE(Press("ButtonStart"));
  EXPECT_EQ(ToastText(), Translated("Challenge/challenge_request_60"));
  ASSERT_TRUE(Press("ButtonRight"));
  EXPECT_EQ(panel.count, 0);
}

TEST_F(ChallengeScreenTest, StartingChallengeFourHandsItsFieldsToTheTeamDrawnAboveTheScreen) {
  PanelChallenge& panel = Open({0, 0, 0, 0, 0, 0}, {.levelGamePlay = 45});
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press("ButtonRight"));
  ASSERT_EQ(panel.count, 3);
  ASSERT_TRUE(Press("ButtonStart"));
  // Two gems of id 9, then id 2, the gold that the reward row shows last.
  EXPECT_EQ(SelectHeroManager::idItemChallenge.Value(), (std::array<int, 3>{9, 9, 2}));
  EXPECT_EQ(SelectHeroManager::numberGoldReward.Value(), 4000);
  EXPECT_EQ(SelectHeroManager::idMode.Value(), 1);
  // The boss id is 15 plus the page, here 15 + 3, while the map id below is the page plus one.
  EXPECT_EQ(SelectHeroManager::idBoss.Value(), 18);
  EXPECT_EQ(SelectHeroManager::idMapChallenge.Value(), 4);
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 20);
  EXPECT_GT(TeamSorting(), 20) << "over the main slot, where the challenge screen lies";
  EXPECT_LT(TeamSorting(), 30) << "under the top bar";
  EXPECT_TRUE(StartButtonTappable());

  ASSERT_TRUE(Press("ButtonBack"));
  EXPECT_FALSE(Shown(Main().panelSelectHero));
  // The raised order lasts only while the team is open over the challenge screen; an opening from
  // the hub itself, further down, must get 10 as well.
  EXPECT_EQ(TeamSorting(), 10);
  EXPECT_EQ(LiveNamed("PanelChallenge"), 1) << "back on the challenge screen";
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  Main().ButtonOpenSelectHero();
  EXPECT_EQ(TeamSorting(), 10);
}

TEST_F(ChallengeScreenTest, FromTheHubIntoTheChallengeBattleATurnAndAMissionCount) {
  PanelChallenge& panel = Open({1, 0, 0, 0, 0, 0});
  (void)panel;
  // Read before the start, so that the check at the end compares a difference and does not depend
  // on what the full save holds.
  const int mission1 = Saved<Mission_Save>(SaveKeys::kMission).mission[1];
  ASSERT_TRUE(Press("ButtonStart"));
  ASSERT_TRUE(Press("ButtonPlayGame"));
  ASSERT_TRUE(RunUntil([] { return Scene() == hub_content::kGamePlay; }, 4.f));
  RunFrames(2);
  EXPECT_NE(engine::FindObjectOfType<ChallengeManager>(), nullptr);
  // The turn is spent on the way into the battle: the count was 1 when the team opened and is 2
  // here.
  EXPECT_EQ(Saved<Challenge_Save>(SaveKeys::kChallenge).challenge[0], 2);
  EXPECT_EQ(Saved<Mission_Save>(SaveKeys::kMission).mission[1], mission1 + 1);
}

}  // namespace
