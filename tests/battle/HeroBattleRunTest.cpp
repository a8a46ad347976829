// Whole battles through the real scene with the real hero templates.
#include <cmath>

#include "battle/HeroFixture.h"
#include "online/PanelPvP.h"

namespace {

// Uses the hero fixture unchanged; the name only groups these long runs.
class HeroBattleRunTest : public HeroTest {};

TEST_F(HeroBattleRunTest, HeroesWalkWithTheCameraWinAndRunOut) {
  PrepareStore(1);
  ObjectGameManager* registry = LoadBattle(false);
  registry->strEnemy = "Nowhere/Dog_";  // the waves pass empty
  RunFrames(1);
  ASSERT_EQ(registry->lstHero.size(), 3u);
  std::vector<HeroControl*> heroes;
  // Collected at the start, because the checks after the win go through all three heroes again.
  for (auto& entry : registry->lstHero) heroes.push_back(entry->GetComponent<HeroControl>());
  engine::Transform* camera = registry->_Cam->GetTransform();
  float cameraStart = camera->Position().x;
  RunSeconds(3.f);
  EXPECT_GT(heroes[0]->GetTransform()->Position().x, -6.5f + 2.f) << "walking";
  EXPECT_GT(camera->Position().x, cameraStart + 1.5f) << "the camera follows the front hero";
  EXPECT_EQ(Playing(heroes[0]), "hero_paobu");
  ASSERT_TRUE(RunUntil([&] { return registry->isWin; }, 60.f));
  RunSeconds(0.6f);
  // Read once, 0.6 seconds after the win, so that every hero is measured from the same camera
  // position.
  float c = camera->Position().x;
  for (HeroControl* hero : heroes) {
    EXPECT_EQ(Playing(hero), "hero_tuichang");
    float goal = std::fabs(hero->GetTransform()->Position().x - c);
    // The distance grows by half a unit per list place: place 0 is expected at 3.5 and place 2 at
    // 4.5. It is absolute, so either side of the camera counts.
    EXPECT_NEAR(goal, 3.5f + 0.5f * hero->idInList, 0.75f) << "hero " << hero->idHero;
  }
}

TEST_F(HeroBattleRunTest, ADuelOfTwoSidesEndsInADeath) {
  OpenScene(4, 1);
  DataManager::Instance->enemyPvP_Get.listCompetitor = {EnemPvP_Get{}};
  PanelPvP::countEnemy = 0;
  HeroControl* own = Place(4, 0, false, {-2.f, -1.f, 0.f});
  HeroControl* foe = Place(4, 0, true, {2.f, -1.f, 0.f});
  // The loser's object is destroyed, so both sides are watched through Refs that turn false.
  engine::Ref<engine::GameObject> ownObject = own->GetGameObject();
  engine::Ref<engine::GameObject> foeObject = foe->GetGameObject();
  RunFrames(1);
  // Set after the first frame; the two heroes are otherwise placed alike, and this decides who
  // wins.
  own->damageNow = 150;  // the player's hero hits harder
  ASSERT_TRUE(RunUntil([&] { return !foeObject || !ownObject; }, 120.f));
  EXPECT_TRUE(ownObject);
  EXPECT_FALSE(foeObject);
  EXPECT_EQ(ObjectGameManager::CountLive(registry->lstEnemy), 0);
  EXPECT_LT(own->healthNow, own->maxHealthHero) << "the foe fought back";
}

}  // namespace
