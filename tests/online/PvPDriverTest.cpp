// The PvP battle driver on the battle scene with stand-in heroes: the start's steps, where both
// teams stand, lstHeroDied, the default team, the end test (a tie is a victory; it fires once),
// the guard against a battle without the lobby's choice, and the result panel's OK.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/CameraControl.h"
#include "battle/skills/SkillFrameManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/camera/CameraFollow.h"
#include "engine/core/Log.h"
#include "hub/LoadingControl.h"
#include "hub/MainManager.h"
#include "online/PanelLosePvP.h"
#include "online/PanelPvP.h"
#include "online/PanelWinPvP.h"
#include "online/PvPManager.h"

namespace {

using Team = std::vector<int>;

// StartBattle fills the records and the opponent index that the lobby would leave behind, loads
// the battle scene and runs one frame. The tests then read the outcome from StandInHero::births,
// the registry's lists and the log. Births come in spawn order, so an offset alone tells the two
// teams apart.
class PvPDriverTest : public BattleTest {
 protected:
  // A battle after the lobby: the own team, the opponents, the chosen index.
  ObjectGameManager* StartBattle(Team own, std::vector<Team> opponents, int chosen = 0) {
    // The team records, the index and isPvP must all stand before LoadBattle, because the driver
    // picks its teams in its start steps.
    DataManager* store = PrepareStore(1);
    store->heroPvP_Get._pvpData.selected = std::move(own);
    // Emptied first so that the list holds just the given teams and `chosen` counts straight into
    // `opponents`.
    store->enemyPvP_Get.listCompetitor.clear();
    for (Team& team : opponents) {
      EnemPvP_Get opponent;
      opponent._pvpData.selected = std::move(team);
      store->enemyPvP_Get.listCompetitor.push_back(opponent);
    }
    PanelPvP::countEnemy = chosen;
    // isPvP is set on this new instance, so no state of an earlier pass carries over.
    MainManager::Instance = std::make_shared<MainManager>();
    MainManager::Instance->isPvP = 1;
    ObjectGameManager* registry = LoadBattle();
    RunFrames(1);
    return registry;
  }
  static PvPManager* Driver() { return engine::FindObjectOfType<PvPManager>(); }
  static DataManager* Store() { return DataManager::Instance.Value().get(); }
  // The engine's list can still hold destroyed objects, so these are left out; each match adds 1
  // as a converted bool.
  static int LiveNamed(const std::string& name) {
    int count = 0;
    for (const auto& object : engine::Engine::Get().Objects()) count += !object->IsDestroyed() && object->Name() == name;
    return count;
  }
  // Stops at the end of births, so a spawn that falls short gives a shorter team and a failed
  // comparison, not a read out of range.
  static Team Ids(std::size_t from, std::size_t count) {
    Team ids;
    for (std::size_t i = from; i < from + count && i < StandInHero::births.size(); ++i) {
      ids.push_back(StandInHero::births[i].id);
    }
    return ids;
  }
};

TEST_F(PvPDriverTest, TheStartSetsTheStageAndPlacesBothTeamsFifteenUnitsApart) {
  // Two opponents with index 1: a driver that took the first one would show 20, 21, 22 in births.
  ObjectGameManager* registry = StartBattle({4, 5, 6}, {{20, 21, 22}, {7, 8, 9}}, 1);
  ASSERT_NE(registry, nullptr);
  PvPManager* driver = Driver();
  ASSERT_NE(driver, nullptr);
  EXPECT_TRUE(driver->Enabled());
  EXPECT_TRUE(driver->isStart);
  // An ASSERT, as the loop below reads births up to index 5.
  ASSERT_EQ(StandInHero::births.size(), 6u);
  EXPECT_EQ(Ids(0, 3), (Team{4, 5, 6})) << "the player's team first, in slot order";
  EXPECT_EQ(Ids(3, 3), (Team{7, 8, 9})) << "then the chosen opponent's";
  for (std::size_t slot = 0; slot < 3; ++slot) {
    const engine::Vector3 point = registry->heroSpawnPoint[slot]->Position();
    const UnitBirth& own = StandInHero::births[slot];
    const UnitBirth& foe = StandInHero::births[slot + 3];
    // Both teams are offset from the same spawn point: with the point at x = 0 the hero stands at
    // -5 and the foe at 10.
    EXPECT_FLOAT_EQ(own.position.x, point.x - 5.f);
    EXPECT_FLOAT_EQ(foe.position.x, point.x + 10.f);
    EXPECT_FLOAT_EQ(foe.position.x - own.position.x, 15.f);
    EXPECT_FLOAT_EQ(own.position.y, point.y);
    EXPECT_FLOAT_EQ(foe.position.y, point.y);
    EXPECT_FLOAT_EQ(own.position.z, 0.f);
    EXPECT_FALSE(own.object->GetComponent<HeroControl>()->isBoss);
    EXPECT_TRUE(foe.object->GetComponent<HeroControl>()->isBoss);
    // idInList starts again at 0 for the opponents, although their births are numbers 3 to 5.
    EXPECT_EQ(foe.object->GetComponent<HeroControl>()->idInList, static_cast<int>(slot));
  }
  EXPECT_EQ(registry->lstHero.size(), 3u);
  EXPECT_EQ(registry->lstEnemy.size(), 3u);
  EXPECT_EQ(registry->lstHeroDied, (std::array<int, 3>{4, 5, 6})) << "the opponent's ids stay out";
  EXPECT_EQ(Store()->missionSave.mission[2], 1) << "the PvP mission counted";
  EXPECT_EQ(engine::AudioManager::CurrentPlaylist(), "PvPMusic");
  EXPECT_TRUE(engine::AudioManager::IsClipPlaying("PVPBGM"));
  engine::GameObject* arena = engine::Engine::Get().Find("MapPvP");
  ASSERT_NE(arena, nullptr);
  EXPECT_EQ(arena->GetTransform()->Position(), (engine::Vector3{0.f, 0.f, 0.f}));
  EXPECT_FALSE(registry->_Cam->proCamera->Enabled()) << "the camera stays where the scene put it";
  EXPECT_TRUE(Hud()->_SkillFrame->isStartSpawnCart);
  EXPECT_TRUE(Hud()->skillFrameObject->ActiveSelf());
  EXPECT_EQ(Store()->heroPvP_Get._pvpData.selected, (Team{4, 5, 6})) << "the driver changes no record";
}

TEST_F(PvPDriverTest, ATeamWithoutAHeroIdFightsAsOneTwoThirteenAndOnlyValidIdsSpawn) {
  struct Case {
    const char* name;
    Team own, foe;
    Team spawnedOwn, spawnedFoe;
    std::array<int, 3> died;
  };
  // In the first case 31 and -1 are no hero ids, so that team counts as empty too and gets 1, 2,
  // 13. In the second a single valid id is enough to keep the team, and its other slots stay
  // without a unit. The 5 stands in slot 1 but comes first in lstHeroDied: the ids are packed to
  // the front.
  const Case cases[] = {
      {"both empty", {0, 0, 0}, {31, -1, 0}, {1, 2, 13}, {1, 2, 13}, {1, 2, 13}},
      {"one id each", {0, 5, 0}, {99, 0, 6}, {5}, {6}, {5, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework sets up only once around the whole loop, so each case ends the scene before it
    // and starts a new one. The pairs stay balanced: the framework's own TearDown matches the last
    // SetUp.
    TearDown();
    SetUp();
    ObjectGameManager* registry = StartBattle(c.own, {c.foe});
    ASSERT_EQ(StandInHero::births.size(), c.spawnedOwn.size() + c.spawnedFoe.size());
    EXPECT_EQ(Ids(0, c.spawnedOwn.size()), c.spawnedOwn);
    EXPECT_EQ(Ids(c.spawnedOwn.size(), c.spawnedFoe.size()), c.spawnedFoe);
    EXPECT_EQ(registry->lstHeroDied, c.died);
  }
}

TEST_F(PvPDriverTest, TheEndTestFiresOnceAndATieIsAVictory) {
  enum class Fall { Foes, Heroes, Both };
  for (Fall fall : {Fall::Foes, Fall::Heroes, Fall::Both}) {
    SCOPED_TRACE(static_cast<int>(fall));
    TearDown();
    SetUp();
    ObjectGameManager* registry = StartBattle({4, 5, 6}, {{7, 8, 9}});
    // Foes passes only this condition, Heroes only the next, and Both passes the two. No frame
    // runs between them, so in the tie the driver finds both teams gone at once; a frame in
    // between would turn Both into Foes.
    if (fall != Fall::Heroes) DestroyAll(registry->lstEnemy);
    if (fall != Fall::Foes) DestroyAll(registry->lstHero);
    RunFrames(2);
    const bool won = fall != Fall::Heroes;
    EXPECT_EQ(LiveNamed("PanelWinPvP"), won ? 1 : 0);
    EXPECT_EQ(LiveNamed("PanelLosePvP"), won ? 0 : 1);
    EXPECT_FALSE(Driver()->isStart);
    EXPECT_TRUE(registry->isWin) << "the end flag, on a defeat too";
    // Emptying the other side afterwards changes nothing.
    DestroyAll(registry->lstHero);
    // After Foes this removes the heroes as well, which would be a defeat if the end were tested
    // again; the panel sum of 1 shows that it is not.
    DestroyAll(registry->lstEnemy);
    RunFrames(2);
    EXPECT_EQ(LiveNamed("PanelWinPvP") + LiveNamed("PanelLosePvP"), 1);
    // Foes and Both each play "win", so a count of 1 in the last pass also relies on the fresh
    // setup of every case.
    EXPECT_EQ(engine::AudioManager::CountSound("Button", won ? "win" : "lose"), 1u);
  }
}

TEST_F(PvPDriverTest, ThePanelsOKLeavesForTheHubWhichReopensTheLobby) {
  ObjectGameManager* registry = StartBattle({4, 5, 6}, {{7, 8, 9}});
  DestroyAll(registry->lstHero);
  RunFrames(2);
  engine::GameObject* panel = engine::Engine::Get().Find("PanelLosePvP");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetComponent<PanelLosePvP>()->_UIGame.Get(), Hud());
  // Stopped on purpose: at the usual 1 the check after the click would pass even if ButtonClick
  // left the time scale alone.
  engine::Engine::Get().timeScale = 0.f;
  panel->GetComponent<PanelLosePvP>()->ButtonClick();
  EXPECT_EQ(engine::Engine::Get().timeScale, 1.f);
  EXPECT_TRUE(MainManager::isEndPvP.Value());
  EXPECT_EQ(LoadingControl::indexLoading.Value(), 2);
}

TEST_F(PvPDriverTest, ABattleWithoutTheLobbysChoiceSpawnsNothingAndGoesBack) {
  // With two opponents the valid indexes are 0 and 1, so these are the nearest values outside on
  // either side.
  for (int chosen : {-1, 2}) {
    SCOPED_TRACE(chosen);
    TearDown();
    SetUp();
    StartBattle({4, 5, 6}, {{7, 8, 9}, {10, 11, 12}}, chosen);
    EXPECT_TRUE(StandInHero::births.empty());
    EXPECT_TRUE(engine::Log::Contains("is not in the opponent list; the PvP battle does not start"));
    EXPECT_TRUE(MainManager::isEndPvP.Value());
    EXPECT_EQ(LoadingControl::indexLoading.Value(), 2);
    EXPECT_EQ(Store()->missionSave.mission[2], 0) << "no battle, no mission";
  }
}

}  // namespace
