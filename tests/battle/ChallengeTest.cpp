// Boss challenges through the loaded scene: the start, the arena both sides keep to, the win panel
// that pays its gems and gold as it shows, the loss panel, and a boss that is not one.
#include <string>

#include "battle/CameraControl.h"
#include "battle/modes/ChallengeManager.h"
#include "battle/HudFixture.h"
#include "battle/modes/PanelLoseChallenge.h"
#include "battle/modes/PanelWinChallenge.h"
#include "engine/camera/CameraRooms.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Material.h"
#include "hub/LoadingControl.h"
#include "hub/SelectHeroManager.h"

namespace {

// The challenge is passed in through SelectHeroManager's static fields, so each test prepares the
// store and writes the hand-over before it loads the battle; the first frame then starts the
// challenge and counts its turn. From there the tests end it in different ways: a real fight with
// the real units, a direct call that shows the win panel, a boss id that is refused, and a team
// destroyed by hand. Results are read from the registry's flags, the panel found in the scene and
// the store.
class ChallengeTest : public HudTest {
 protected:
  // Challenge `n`'s hand-over as the challenge screen writes it.
  static void HandOver(int n, std::array<int, 3> items, int gold) {
    SelectHeroManager::idMode = 1;
    SelectHeroManager::idMapChallenge = n;
    // Challenge n is paired with boss n + 14: challenge 1 hands over boss 15 and challenge 4 boss
    // 18.
    SelectHeroManager::idBoss = n + 14;
    SelectHeroManager::idItemChallenge = items;
    SelectHeroManager::numberGoldReward = gold;
  }
  static PanelWinChallenge* WinPanel() { return engine::FindObjectOfType<PanelWinChallenge>(); }
  static std::size_t Gems(const DataManager& store, int id) {
    std::size_t n = 0;
    // Looks through all three bag lists, so the count does not depend on which one a gem is filed
    // in; each match adds true as 1.
    for (const auto* list : {&store.itemBags.lstItem1, &store.itemBags.lstItem2, &store.itemBags.lstItem3}) {
      for (const Item& item : *list) n += item.id == id;
    }
    return n;
  }
};

TEST_F(ChallengeTest, ChallengeOneIsFoughtInTheArenaAndItsWinPaysTwoGemsAndTheGold) {
  DataManager* store = PrepareStore(1, {1, 2, 3});
  for (int id : {1, 2, 3}) store->heroInfoSave.heroInfo[static_cast<std::size_t>(id - 1)].level = 30;
  HandOver(1, {8, 8, 2}, 1000);
  engine::Random::InitState(3);
  ObjectGameManager* registry = LoadBattle(false);
  UIGameManager* hud = Hud();
  RunFrames(1);
  // Counted at the start: a lost or abandoned challenge has used its turn too.
  EXPECT_EQ(store->challengeSave.challenge[0], 1);
  EXPECT_EQ(store->missionSave.mission[1], 1);
  EXPECT_TRUE(registry->_Cam->rooms->Enabled());
  EXPECT_TRUE(Active(hud->bgBoss)) << "the boss bar from the start";
  EXPECT_FALSE(Active(hud->waveObject));
  ASSERT_EQ(registry->lstEnemy.size(), 1u);
  EXPECT_EQ(registry->lstEnemy[0]->GetComponent<EnemyControl>()->idDog, 15);

  int goldBefore = 0;
  // The cap is 36000 frames, ten minutes at 60 a second, so a fight that never ends fails the win
  // check below instead of hanging.
  for (int frame = 0; frame < 600 * 60 && !registry->isWin && !registry->isLose; ++frame) {
    // Sampled again before every frame, so after the loop it holds the gold from just before the
    // deciding frame, and the difference below is what that frame paid.
    goldBefore = store->GetGold();
    RunFrames(1);
    for (const auto* list : {&registry->lstHero, &registry->lstEnemy}) {
      for (const auto& unit : *list) {
        if (!unit) continue;
        float x = unit->GetTransform()->Position().x;
        ASSERT_TRUE(x >= -3.f && x <= 10.f) << unit->Name() << " at x " << x << ", frame " << frame;
      }
    }
  }
  ASSERT_TRUE(registry->isWin) << "level-30 heroes beat the first boss";
  EXPECT_EQ(store->GetGold() - goldBefore, 1000);
  EXPECT_EQ(Gems(*store, 8), 2u) << "two rewards of one gem pay two";
  PanelWinChallenge* panel = WinPanel();
  ASSERT_NE(panel, nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Active(panel->itemObject[static_cast<std::size_t>(i)]));
  EXPECT_EQ(TextOf(panel->numberText[0]), "1");
  EXPECT_EQ(TextOf(panel->numberText[1]), "1");
  EXPECT_EQ(TextOf(panel->numberText[2]), "1000");
  EXPECT_EQ(panel->iconImage[2]->SpritePath(), store->produceDataGet.lstProduce[1].pathAsset);

  EXPECT_TRUE(ButtonIn(engine::Ref<engine::GameObject>(panel->GetGameObject()), "ButtonOK")->Click());
  EXPECT_EQ(LoadingControl::indexLoading, 2);
  // A second payment on OK would make this 4.
  EXPECT_EQ(Gems(*store, 8), 2u) << "OK only leaves";
}

TEST_F(ChallengeTest, AGemThatFindsItsBagListFullIsShownAsNotPaid) {
  DataManager* store = PrepareStore(1);
  // Gem 9 shares its list with gem 8, so eight of these leave room for just one of the two gems
  // handed over.
  for (int i = 0; i < 8; ++i) store->SetItemBag(9);  // health gems: one place left
  HandOver(2, {8, 8, 2}, 2000);
  LoadBattle();
  RunFrames(1);
  const int gold = store->GetGold();
  Hud()->ShowWinChallenge();
  PanelWinChallenge* panel = WinPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Gems(*store, 8), 1u);
  EXPECT_EQ(TextOf(panel->numberText[0]), "1");
  EXPECT_EQ(TextOf(panel->numberText[1]), "0");
  EXPECT_EQ(panel->iconImage[1]->GetMaterial(), &engine::Material::Gray());
  EXPECT_EQ(panel->iconImage[0]->GetMaterial(), nullptr);
  EXPECT_EQ(store->GetGold(), gold + 2000);
  EXPECT_TRUE(engine::Log::Contains("has no room in the bag"));
}

TEST_F(ChallengeTest, ABossOutsideTheChallengesLosesAtOnceAndPaysNothing) {
  DataManager* store = PrepareStore(1);
  HandOver(3, {14, 14, 2}, 3000);
  // Replaces the 17 that HandOver wrote for challenge 3; it must come before the frames that start
  // the challenge.
  SelectHeroManager::idBoss = 9;
  ObjectGameManager* registry = LoadBattle();
  const int gold = store->GetGold();
  RunFrames(2);
  EXPECT_TRUE(registry->isLose);
  EXPECT_TRUE(registry->lstEnemy.empty());
  EXPECT_NE(engine::FindObjectOfType<PanelLoseChallenge>(), nullptr);
  EXPECT_EQ(WinPanel(), nullptr);
  // Turns are stored from index 0, so challenge 3 is entry 2.
  EXPECT_EQ(store->challengeSave.challenge[2], 1) << "the turn was counted";
  EXPECT_EQ(store->GetGold(), gold);
  EXPECT_TRUE(engine::Log::Contains("challenge boss 9 is not a boss"));
}

TEST_F(ChallengeTest, AnEmptyTeamSideLosesOnTheLossPanelWhoseOKLeaves) {
  PrepareStore(1);
  HandOver(4, {9, 9, 2}, 4000);
  ObjectGameManager* registry = LoadBattle();
  // The challenge starts with its team standing and the heroes are removed only afterwards, so the
  // loss comes from the emptied side and not from a refused start.
  RunFrames(1);
  DestroyAll(registry->lstHero);
  RunFrames(2);
  auto* lose = engine::FindObjectOfType<PanelLoseChallenge>();
  ASSERT_NE(lose, nullptr);
  EXPECT_TRUE(registry->isLose);
  EXPECT_TRUE(ButtonIn(engine::Ref<engine::GameObject>(lose->GetGameObject()), "ButtonOK")->Click());
  EXPECT_EQ(LoadingControl::indexLoading, 2);
}

}  // namespace
