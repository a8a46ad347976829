// The first battle of a fresh save played through the real scenes: the hub's pair opens stage 0,
// the loading screen leads into "GamePlay", and a scripted player taps only what the script asks
// for, to the win panel and back to the hub.
#include <algorithm>
#include <string>

#include "battle/TutorialFixture.h"
#include "engine/core/Random.h"
#include "hub/LoadingControl.h"
#include "hub/SelectMapManager.h"

namespace {

class TutorialRunTest : public TutorialTest {
 protected:
  static bool TutorialControllerRuns() {
    ObjectGameManager* registry = Registry();
    return registry && registry->_TutGame && registry->_TutGame->Enabled();
  }
};

TEST_F(TutorialRunTest, AFreshSavePlaysTheFirstBattleToItsScriptedWin) {
  engine::Random::InitState(7);
  // A level's rewards handed over earlier must not be what the scripted win pays.
  SelectMapManager::goldReward = 700;
  SelectMapManager::cookiesReward = 4;
  SelectMapManager::fragmentReward = 2;
  DataManager* store = CreateHubPair();
  ASSERT_EQ(LoadingControl::indexLoading, 3) << "stage 0 leaves the hub for the battle at once";
  ASSERT_TRUE(RunUntil([] { return engine::Engine::Get().ActiveScene() == battle_content::kScene; }, 5.f));
  EXPECT_TRUE(TutorialControllerRuns());

  Played played = PlayFirstBattle({}, 900.f);
  ASSERT_EQ(Step(), 30);
  // Every scripted stop on the way, in order.
  std::vector<int> stops;
  for (int step : played.steps) {
    if (step == 2 || step == 6 || step == 10 || step == 14 || step == 16 || step == 19 || step == 25 || step == 29)
      stops.push_back(step);
  }
  EXPECT_EQ(stops, (std::vector<int>{2, 6, 10, 14, 16, 19, 25, 29}));
  EXPECT_TRUE(played.sawSpecialLesson);
  EXPECT_GE(played.specialTaps, 1);
  EXPECT_EQ(played.panelTaps, 4 + 2 + 7 + 1) << "greeting, portraits and bar, the boss's talk, the last line";

  UIGameManager* hud = Hud();
  EXPECT_TRUE(Active(hud->panelWin));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kTut), 1);
  EXPECT_EQ(Tut().TutIndex, 1);
  engine::GameObject* arrow = Tut().tempArrowTut.Get();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->GetTransform()->Parent(), hud->buttonHomeTut->GetTransform());
  // Nothing paid: the currencies moved only by the dogs' pickups.
  EXPECT_EQ(TextOf(hud->goldNumberText), "0");
  EXPECT_EQ(store->itemCookies.cookies[0], 0);
  EXPECT_EQ(store->heroInfoSave.heroInfo[1].numberFragment, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kLevelGamePlay), 0);

  EXPECT_TRUE(TapOn(ButtonIn(hud->panelWin, "ButtonHome")));
  EXPECT_EQ(LoadingControl::indexLoading, 2);
}

TEST_F(TutorialRunTest, APlayerWhoStopsAfterTheFirstCardIsHeldAndNeverLoses) {
  engine::Random::InitState(7);
  CreateHubPair();
  ASSERT_TRUE(RunUntil([] { return engine::Engine::Get().ActiveScene() == battle_content::kScene; }, 5.f));
  Played played = PlayFirstBattle({.tapOrdinaryCards = false, .stopTappingAfterStep = 10}, 600.f);
  const int step = Step();
  EXPECT_TRUE(step == 14 || step == 19) << "waiting for the player at step " << step;
  ObjectGameManager* registry = Registry();
  EXPECT_FALSE(registry->isLose);
  EXPECT_EQ(ObjectGameManager::CountLive(registry->lstHero), 3) << "the tutorial's heroes cannot die";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kTut), 0);
}

}  // namespace
