// The battle's saving actions cut at each of their file writes in turn: the stage win with its
// rewards (at a tutorial stage too), the result buttons, the challenge's start and win, the first
// battle's end and every tutorial stage's opening are saved whole or not at all.
#include <array>
#include <functional>
#include <string>

#include "battle/TutorialFixture.h"
#include "data/SaveKeys.h"
#include "hub/MapManager.h"
#include "hub/SelectHeroManager.h"
#include "hub/SelectMapManager.h"
#include "support/SaveCut.h"

using engine::PlayerPrefs;

namespace {

// Each test hands ExpectAllOrNone two functions: the first builds the save and the scene objects,
// the second performs the one action whose file writes are cut. Whatever the first writes belongs
// to the state before, so only the second is under test. Where they share a HUD pointer, it is
// declared outside both, and the first must fill it before the second uses it. Tests that keep the
// returned rows also compare the saves before and after the whole action, to show that it changed
// the right keys.
class BattleActionCutsTest : public SaveCutTest<TutorialTest> {
 protected:
  // Gives a missing key the text "absent", so a key that the action creates compares as changed,
  // just like one whose value moved. A present row is text with its type in front, as in "integer
  // 1".
  static std::string Row(const save_cut::Rows& rows, std::string_view key) {
    auto found = rows.find(std::string(key));
    return found == rows.end() ? "absent" : found->second;
  }
};

TEST_F(BattleActionCutsTest, TheStageWin) {
  struct Case {
    const char* what;
    int level;
    int levelGamePlay;
    int fragment;  // the first-clear hero handed over; 0 a repeated clear
    int tutStage;  // the tutorial stage during the battle; 4 done
  };
  const Case cases[] = {
      {"the first clear of level 1", 1, 1, 2, 4},
      {"the first clear of level 10 with the collection's gold", 10, 10, 2, 4},
      {"a repeated clear", 5, 12, 0, 4},
      {"the win of tutorial stage 1", 1, 1, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIGameManager* hud = nullptr;
    const save_cut::Whole whole = ExpectAllOrNone({[&] {
                                                     DataManager* store = CreateStore();
                                                     PlayerPrefs::SetInt(SaveKeys::kLevelGamePlay, c.levelGamePlay);
                                                     if (c.level == 10) store->SetFriendZone(3);
                                                     // These fields are static and outlive a case, so
                                                     // every setup writes all four; otherwise the
                                                     // repeated clear would inherit fragment 2 from the
                                                     // row before it.
                                                     MapManager::LevelNow = c.level;
                                                     SelectMapManager::fragmentReward = c.fragment;
                                                     SelectMapManager::goldReward = 80;
                                                     SelectMapManager::cookiesReward = 2;
                                                     if (c.tutStage < 4) InstallTutorial(c.tutStage, 7);
                                                     hud = MakeHud();
                                                   },
                                                   [&] { hud->ShowWin(); }});
    // An action that wrote nothing would pass the all-or-none check trivially, so the gold must
    // differ in every case.
    EXPECT_NE(Row(whole.before, SaveKeys::kGold), Row(whole.after, SaveKeys::kGold));
    // The comparison works in both directions: diamonds must change for fragment 2 and must stay
    // as they were for fragment 0, the repeated clear.
    EXPECT_EQ(Row(whole.before, SaveKeys::kDiamond) != Row(whole.after, SaveKeys::kDiamond), c.fragment != 0);
    EXPECT_EQ(Row(whole.before, SaveKeys::kTut) != Row(whole.after, SaveKeys::kTut), c.tutStage < 4);
  }
}

TEST_F(BattleActionCutsTest, TheResultButtons) {
  struct Case {
    const char* what;
    void (UIGameManager::*press)();
  };
  const Case cases[] = {{"next level", &UIGameManager::ButtonNextLevel}, {"hero", &UIGameManager::ButtonHero}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIGameManager* hud = nullptr;
    // The win is shown during setup, so its rewards already belong to the state before, and the
    // cuts fall on the button's own writes only.
    ExpectAllOrNone({[&] {
                       CreateStore();
                       MapManager::LevelNow = 4;
                       hud = MakeHud();
                       hud->ShowWin();
                     },
                     [&] { (hud->*c.press)(); }});
  }
}

TEST_F(BattleActionCutsTest, TheChallengesStartAndWin) {
  struct Case {
    const char* what;
    bool win;
  };
  for (const Case& c : {Case{"the start counts the mission and the day's turn", false},
                        Case{"the win pays two gems and the gold", true}}) {
    SCOPED_TRACE(c.what);
    UIGameManager* hud = nullptr;
    ExpectAllOrNone({[&] {
                       PrepareStore(1, {1, 2, 3});
                       SelectHeroManager::idMode = 1;
                       SelectHeroManager::idMapChallenge = 2;
                       SelectHeroManager::idBoss = 16;
                       SelectHeroManager::idItemChallenge = std::array<int, 3>{11, 12, 2};
                       SelectHeroManager::numberGoldReward = 2000;
                       if (c.win) {
                         hud = MakeHud();
                       } else {
                         // LoadBattle runs no frame, so the controller's start is still ahead and
                         // its writes fall into the action, not the setup. False keeps the real
                         // unit templates.
                         LoadBattle(false);
                       }
                     },
                     [&] {
                       if (c.win) {
                         hud->ShowWinChallenge();
                       } else {
                         RunFrames(1);  // the challenge controller's start
                       }
                     }});
  }
}

TEST_F(BattleActionCutsTest, TheFirstBattlesEnd) {
  UIGameManager* hud = nullptr;
  const save_cut::Whole whole = ExpectAllOrNone({[&] {
                                                   CreateStore();
                                                   InstallTutorial(0, 29);
                                                   hud = MakeHud();
                                                 },
                                                 [&] { hud->ShowTut(); }});
  // All-or-none alone does not say what the finished save holds; this pins the whole action to
  // moving the tutorial from stage 0 to stage 1.
  EXPECT_EQ(Row(whole.after, SaveKeys::kTut), "integer 1");
}

TEST_F(BattleActionCutsTest, EveryTutorialStagesOpening) {
  // Stage 4 means the tutorial is done, so the loop ends before it.
  for (int stage = 0; stage <= 3; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    ExpectAllOrNone({[&] {
                       // A player with more than the lesson gives: gold, diamonds, fragments, cookies,
                       // another team and a stove cooking.
                       DataManager* store = CreateStore();
                       store->AddGold(500);
                       store->AddDiamond(5);
                       PlayerPrefs::SetInt(SaveKeys::kEnergy, 20);
                       store->UnlockHero(20);
                       store->AddFragment(1, 12);
                       store->SetItemCookies(5, 9);
                       for (int slot = 0; slot < 3; ++slot) store->SetSelectHero(slot, 4 + slot);
                       store->SetKitchen(2);
                       // The saved stage and the installed one get the same number, so
                       // CheckLoadTut starts from a save and a scene that agree.
                       PlayerPrefs::SetInt(SaveKeys::kTut, stage);
                       InstallTutorial(stage, 0);
                     },
                     [&] { Tut().CheckLoadTut(); }});
  }
}

}  // namespace
