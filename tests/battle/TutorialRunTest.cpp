// The first battle of a fresh save played through the real scenes: the hub's pair opens stage 0,
// the loading screen leads into "GamePlay", and a scripted player taps only what the script asks
// for, to the win panel and back to the hub.
#include <algorithm>
#include <string>

#include "battle/TutorialFixture.h"
#include "engine/core/Random.h"
#include "hub/LoadingControl.h"

namespace {

class TutorialRunTest : public TutorialTest {};

TEST_F(TutorialRunTest, AFreshSavePlaysTheFirstBattleToItsScriptedWin) {
  engine::Random::InitState(7);
  DataManager* store = CreateHubPair();
  ASSERT_EQ(LoadingControl::indexLoading, 3) << "stage 0 leaves the hub for the battle at once";
  for (int id : {1, 2, 13}) EXPECT_EQ(store->heroInfoSave.heroInfo[static_cast<std::size_t>(id - 1)].idSkill_Lw, 4);
  EXPECT_EQ(store->selectedHero.selected, (std::vector<int>{1, 2, 13}));
  const int gold = store->GetGold();
  const int diamonds = store->GetDiamond();
  ASSERT_TRUE(RunUntil([] { return engine::Engine::Get().ActiveScene() == battle_content::kScene; }, 5.f));

  Played played = PlayFirstBattle({}, 900.f);
  for (int s : played.steps) std::printf("%d ", s);
  std::printf("\nt %.1f panel %d cards %d specials %d lesson %d\n", engine::Engine::Get().time, played.panelTaps, played.cardTaps, played.specialTaps,
              played.sawSpecialLesson);
  ASSERT_EQ(Step(), 30);
  UIGameManager* hud = Hud();
  EXPECT_TRUE(Active(hud->panelWin));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kTut), 1);
  EXPECT_EQ(Tut().TutIndex, 1);
  engine::GameObject* arrow = Tut().tempArrowTut.Get();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->GetTransform()->Parent(), hud->buttonHomeTut->GetTransform());
  EXPECT_EQ(TextOf(hud->goldNumberText), "0") << "the scripted win pays nothing";
  (void)gold;
  (void)diamonds;
  EXPECT_TRUE(TapOn(ButtonIn(hud->panelWin, "ButtonHome")));
  EXPECT_EQ(LoadingControl::indexLoading, 2);
}

}  // namespace
