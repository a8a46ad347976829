#include <cmath>

#include "battle/BattleFixture.h"
#include "battle/CameraControl.h"
#include "battle/modes/TutManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"

namespace {

class StageControllerTest : public BattleTest {
 protected:
  // Looks at the dog's direct children only, by name.
  static bool HasBossEffect(engine::GameObject* dog) {
    for (engine::Transform* child : dog->GetTransform()->Children()) {
      if (child->GetGameObject()->Name() == "_effBoss") return true;
    }
    return false;
  }
};

// One expected dog: its kind, its nominal spawn time, and whether it wears the boss effect.
struct ExpectedDog {
  int id;
  double at;
  bool boss;
};

TEST_F(StageControllerTest, WavesSpawnOnTheirTimelineWithLabelsAndBossEffect) {
  DataManager* store = PrepareStore(1);
  // Each inner pair is a dog id and a count, and each group of pairs is a wave. Dog 17 has a count
  // of 0, so it is never born, yet its id is the one CheckShowHPBoss reports.
  SetLevel(store, 1, 1, {{{1, 2}, {3, 1}}, {{16, 1}, {2, 2}, {17, 0}}} /* two boss ids: the later shows */);
  ObjectGameManager* registry = LoadBattle();
  ASSERT_NE(registry, nullptr);
  GameManager* game = Game();

  RunFrames(1);
  // All later times count from here, so the time spent loading the scene does not matter.
  const double t0 = engine::Engine::Get().time;  // the start sequence ran in this frame
  EXPECT_EQ(WaveLabel(), "1/2");
  EXPECT_EQ(Hud()->stageNumberText->GetText(), "1-1");
  EXPECT_EQ(game->maxWave, 2);

  const double first = t0 + 4.0;
  // Every dog is followed by 0.3 s and every group by a further 0.7 s. Two dogs and then one give
  // 1.3 + 1.0 = 2.3 s, which also puts dog 3 at first + 1.3.
  const double end1 = first + 0.3 + 0.3 + 0.7 + 0.3 + 0.7;
  const double second = end1 + kFrame + 4.0;  // the battle test starts the wait in the next frame
  // The empty group of dog 17 still costs its 0.7 s, so the wave takes 1.0 + 1.3 + 0.7 = 3.0 s.
  const double end2 = second + 0.3 + 0.7 + 0.3 + 0.3 + 0.7 + 0.7;
  const std::vector<ExpectedDog> expected = {{1, first, false},  {1, first + 0.3, false}, {3, first + 1.3, false},
                                             {16, second, true}, {2, second + 1.0, true}, {2, second + 1.3, true}};

  std::size_t checked = 0;
  double wonAt = -1.0;
  while (engine::Engine::Get().time < end2 + 1.0) {
    RunFrames(1);
    double now = engine::Engine::Get().time;
    // The counter lives outside the frame loop, so each birth is checked once, in the frame after
    // which it is first seen.
    for (; checked < StandInDog::births.size(); ++checked) {
      const UnitBirth& birth = StandInDog::births[checked];
      // Stops the test on a surplus dog, before expected is read past its end.
      ASSERT_LT(checked, expected.size());
      SCOPED_TRACE("dog " + std::to_string(checked));
      EXPECT_EQ(birth.id, expected[checked].id);
      // A spawn can only happen on a frame, so it may differ from its nominal time by up to one
      // frame, plus a little for rounding.
      EXPECT_NEAR(birth.time, expected[checked].at, kFrame * 1.01);
      EXPECT_EQ(HasBossEffect(birth.object), expected[checked].boss);
      EXPECT_FLOAT_EQ(birth.position.x, birth.spawnPointX);
      EXPECT_GE(birth.position.y, -2.f);
      EXPECT_LE(birth.position.y, -0.8f);
      EXPECT_EQ(birth.position.z, 0.f);
      if (birth.id == 16) {
        EXPECT_EQ(game->CheckShowHPBoss(), 17);
      }
    }
    // The wave label: the finished wave's number through each later wait.
    if (now < first) {
      EXPECT_EQ(WaveLabel(), "1/2") << now;
    }
    if (now > end1 + 2 * kFrame && now < second - kFrame) {
      EXPECT_EQ(WaveLabel(), "1/2") << now;
    }
    if (now > second + kFrame) {
      EXPECT_EQ(WaveLabel(), "2/2") << now;
    }
    // The dogs are destroyed every frame, so the field is empty nearly all the time. What must
    // hold back the win is the spawning still in progress.
    if (now < end2 - kFrame) {
      EXPECT_FALSE(registry->isWin) << "won while the last wave still spawns, at " << now;
    }
    // Takes the first winning frame only. If no win comes, wonAt stays at -1 and the check after
    // the loop fails.
    if (registry->isWin && wonAt < 0) wonAt = now;
    // Dogs are removed as they come.
    DestroyAll(registry->lstEnemy);
  }
  EXPECT_EQ(checked, expected.size());
  EXPECT_NEAR(wonAt, end2 + kFrame, 2 * kFrame);
  // One past the last wave, as the counter moves on after each finished wave.
  EXPECT_EQ(game->curWave, 3);
  // The heroes have left the list by now, and the empty list must not be taken for a defeat.
  EXPECT_TRUE(registry->lstHero.empty());
  EXPECT_FALSE(registry->isLose);
}

TEST_F(StageControllerTest, HeroesSpawnIntoSlotsWithTheirContext) {
  PrepareStore(1);
  ObjectGameManager* registry = LoadBattle();
  RunFrames(1);
  ASSERT_EQ(StandInHero::births.size(), 3u);
  ASSERT_EQ(registry->lstHero.size(), 3u);
  // Each slot stands 1 unit further left and 0.4 lower than the one before.
  const float xs[] = {-6.5f, -7.5f, -8.5f};
  const float ys[] = {-1.f, -1.4f, -1.8f};
  for (int slot = 0; slot < 3; ++slot) {
    auto* hero = registry->lstHero[static_cast<std::size_t>(slot)]->GetComponent<HeroControl>();
    EXPECT_EQ(hero->idHero, slot + 1);
    EXPECT_EQ(hero->idInList, slot);
    EXPECT_FALSE(hero->isBoss);
    EXPECT_EQ(hero->_ObjectGame.Get(), registry);
    EXPECT_EQ(hero->_UIGame.Get(), Hud());
    EXPECT_NE(hero->_Cam.Get(), nullptr);
    EXPECT_FLOAT_EQ(StandInHero::births[static_cast<std::size_t>(slot)].position.x, xs[slot]);
    EXPECT_FLOAT_EQ(StandInHero::births[static_cast<std::size_t>(slot)].position.y, ys[slot]);
  }
  // Despite its name, the array starts out with the ids of the heroes that spawned, not of fallen
  // ones.
  EXPECT_EQ(registry->lstHeroDied, (std::array<int, 3>{1, 2, 3}));
  EXPECT_TRUE(Hud()->skillFrameObject->ActiveSelf());
  EXPECT_NE(engine::Engine::Get().Find("Map_1"), nullptr);
}

struct TeamCase {
  const char* name;
  std::vector<int> team;
  std::vector<int> listed;  // hero ids in lstHero
  // Ids of the spawned heroes moved up to the front, with 0 in the places left over.
  std::array<int, 3> died;
  // The exact number of log entries containing "battle: ", one for each slot that cannot spawn.
  std::size_t errors;
};

class TeamSlotTest : public BattleTest, public ::testing::WithParamInterface<TeamCase> {};

TEST_P(TeamSlotTest, BadSlotsSpawnNobodyAndKeepTheListIndex) {
  const TeamCase& c = GetParam();
  PrepareStore(1, c.team);
  ObjectGameManager* registry = LoadBattle();
  RunFrames(1);
  std::vector<int> listed;
  for (std::size_t i = 0; i < registry->lstHero.size(); ++i) {
    auto* hero = registry->lstHero[i]->GetComponent<HeroControl>();
    listed.push_back(hero->idHero);
    // The index follows the list and not the team slot: with a team of 0, 5, 6, hero 5 gets index
    // 0.
    EXPECT_EQ(hero->idInList, static_cast<int>(i));
  }
  EXPECT_EQ(listed, c.listed);
  EXPECT_EQ(registry->lstHeroDied, c.died);
  EXPECT_EQ(engine::Log::CountContaining("battle: "), c.errors);
}

INSTANTIATE_TEST_SUITE_P(Teams, TeamSlotTest,
                         ::testing::Values(TeamCase{"Full", {4, 5, 6}, {4, 5, 6}, {4, 5, 6}, 0},
                                           TeamCase{"EmptyFirstSlot", {0, 5, 6}, {5, 6}, {5, 6, 0}, 1},
                                           TeamCase{"OutOfRange", {31, -1, 2}, {2}, {2, 0, 0}, 2},
                                           TeamCase{"TemplateWithoutUnit", {30, 1, 2}, {1, 2}, {1, 2, 0}, 1}),
                         [](const ::testing::TestParamInfo<TeamCase>& info) { return std::string(info.param.name); });

TEST_F(StageControllerTest, LevelOutsideTheTableLosesAtOnceAndPaysNothing) {
  for (int level : {0, 61, -5}) {
    SCOPED_TRACE(level);
    // The framework has already called SetUp once, so each round tears that state down and builds
    // a new one. The store pointer has to be fetched again afterwards, and the last round is left
    // for the framework to tear down.
    TearDown();
    SetUp();
    DataManager* store = PrepareStore(level);
    int missions = store->missionSave.mission[0];
    ObjectGameManager* registry = LoadBattle();
    RunFrames(1);
    EXPECT_TRUE(registry->isLose);
    EXPECT_TRUE(StandInHero::births.empty());
    EXPECT_TRUE(engine::Log::Contains("is not in the levels table"));
    EXPECT_EQ(DataManager::Instance->missionSave.mission[0], missions);
    // Longer than the 4 s wait before a first wave, so a spawn that had not been called off would
    // show.
    RunSeconds(6.f);
    EXPECT_TRUE(StandInDog::births.empty());
  }
}

TEST_F(StageControllerTest, NoStateStoreLosesAtOnce) {
  // Set by hand because PrepareStore is not called here: the level is valid and the store alone is
  // absent.
  MapManager::LevelNow = 1;
  ObjectGameManager* registry = LoadBattle();
  RunFrames(1);
  EXPECT_TRUE(registry->isLose);
  EXPECT_TRUE(engine::Log::Contains("no state store"));
}

TEST_F(StageControllerTest, LevelWithoutWavesIsWonWithNothingSpawned) {
  DataManager* store = PrepareStore(2);
  SetLevel(store, 2, 1, {});
  ObjectGameManager* registry = LoadBattle();
  // Just past the 4 s wait, when wave 1 is looked up and not found.
  RunSeconds(4.2f);
  EXPECT_TRUE(engine::Log::Contains("has no wave 1"));
  EXPECT_TRUE(registry->isWin);
  EXPECT_TRUE(StandInDog::births.empty());
  EXPECT_EQ(WaveLabel(), "1/0");
}

TEST_F(StageControllerTest, BadGroupsSpawnOnlyWhatCanSpawn) {
  DataManager* store = PrepareStore(3);
  // Group lists of unequal length use the shorter; counts of 0 or less spawn none; an id without
  // a template or without a unit spawns nothing and is not listed.
  std::vector<Stage> stages;
  // Four ids against three counts: dog 1 spawns once, 2 and 3 have counts of 0 and -2, and 4 has
  // no count at all. One birth is left.
  stages.emplace_back(std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3, 4}),
                      std::make_shared<std::vector<int>>(std::vector<int>{1, 0, -2}));
  stages.emplace_back(std::make_shared<std::vector<int>>(std::vector<int>{55, 99, 5}),
                      std::make_shared<std::vector<int>>(std::vector<int>{1, 1, 1}));
  // The table is indexed from 0, so level 3 sits at index 2.
  store->stageDataGet.lstStageGet[2] = Stage_Get(3, "bad", 1, 3, 1.f, 0, {0, 0}, 0, std::move(stages), 0.f);
  ObjectGameManager* registry = LoadBattle();
  ASSERT_TRUE(RunUntil([&] { return !StandInDog::births.empty(); }, 6.f));
  // Gives the remaining groups time to run, so that a wrong extra dog would be caught by the
  // count.
  RunSeconds(3.f);
  ASSERT_EQ(StandInDog::births.size(), 1u);
  EXPECT_EQ(StandInDog::births[0].id, 1);
  DestroyAll(registry->lstEnemy);
  ASSERT_TRUE(RunUntil([&] { return StandInDog::births.size() == 2; }, 8.f));
  RunSeconds(3.f);
  EXPECT_EQ(StandInDog::births.back().id, 5);
  EXPECT_EQ(ObjectGameManager::CountLive(registry->lstEnemy), 1);
  EXPECT_TRUE(engine::Log::Contains("Test/Dog_55"));
  EXPECT_TRUE(engine::Log::Contains("dog 99 has no dog unit"));
}

TEST_F(StageControllerTest, FirstWaveDecidesNothingUntilItHasFullySpawned) {
  DataManager* store = PrepareStore(4);
  SetLevel(store, 4, 1, {{{1, 2}}, {{1, 1}}});
  ObjectGameManager* registry = LoadBattle();
  RunFrames(1);
  const double end1 = engine::Engine::Get().time + 4.0 + 0.3 + 0.3 + 0.7;
  // With no heroes left from the first frame on, a loss is already due. It must still wait for the
  // wave to finish, 4.0 + 0.3 + 0.3 + 0.7 = 5.3 s after the start.
  DestroyAll(registry->lstHero);
  while (engine::Engine::Get().time < end1 - kFrame) {
    RunFrames(1);
    ASSERT_FALSE(registry->isLose) << engine::Engine::Get().time;
  }
  RunFrames(3);
  EXPECT_TRUE(registry->isLose);
  EXPECT_FALSE(registry->isWin);
}

TEST_F(StageControllerTest, OneWaveLevelIsWonOnceSpawnedAndCleared) {
  DataManager* store = PrepareStore(5);
  SetLevel(store, 5, 1, {{{2, 1}}});
  ObjectGameManager* registry = LoadBattle();
  ASSERT_TRUE(RunUntil([&] { return !StandInDog::births.empty(); }, 5.f));
  DestroyAll(registry->lstEnemy);
  // After its only dog the group still waits 0.3 + 0.7 = 1.0 s. At 0.9 s the cleared field is not
  // yet a win; at 1.1 s it is.
  RunSeconds(0.9f);
  EXPECT_FALSE(registry->isWin) << "the group's waits are still running";
  RunSeconds(0.2f);
  EXPECT_TRUE(registry->isWin);
  EXPECT_FALSE(registry->isLose);
}

TEST_F(StageControllerTest, HeroesDyingDuringALaterWaitLose) {
  DataManager* store = PrepareStore(6);
  SetLevel(store, 6, 1, {{{1, 1}}, {{1, 1}}});
  ObjectGameManager* registry = LoadBattle();
  ASSERT_TRUE(RunUntil([&] { return !StandInDog::births.empty(); }, 5.f));
  DestroyAll(registry->lstEnemy);
  // Waits until the first wave is settled and the pause before the second is running, so the
  // heroes vanish with no dog on the field.
  ASSERT_TRUE(RunUntil([&] { return Game()->isSpawn; }, 3.f));
  DestroyAll(registry->lstHero);
  RunFrames(2);
  EXPECT_TRUE(registry->isLose);
  // Runs past the 4 s wait, to show that the loss is not turned into a win afterwards.
  RunSeconds(5.f);
  EXPECT_FALSE(registry->isWin);
}

struct MusicCase {
  int map;
  const char* playlist;
  const char* clip;
};

class MapMusicTest : public BattleTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MapMusicTest, WorldPlaysItsMusic) {
  const MusicCase& c = GetParam();
  DataManager* store = PrepareStore(7);
  SetLevel(store, 7, c.map, {{{1, 1}}});
  // Starts from a known playlist, so maps 1 to 6 must really change it, while map 9 is expected to
  // leave it alone.
  engine::AudioManager::ChangePlaylistByName("MainMusic");
  LoadBattle();
  RunFrames(1);
  EXPECT_EQ(engine::AudioManager::CurrentPlaylist(), c.playlist);
  if (*c.clip) {
    EXPECT_TRUE(engine::AudioManager::IsClipPlaying(c.clip));
  }
  // Map 9 is outside the range with a map object, so no object is looked for there.
  if (c.map >= 1 && c.map <= 6) {
    EXPECT_NE(engine::Engine::Get().Find("Map_" + std::to_string(c.map)), nullptr);
  }
}

// Maps 5 and 6 share the playlists and clips of maps 1 and 2.
INSTANTIATE_TEST_SUITE_P(Maps, MapMusicTest,
                         ::testing::Values(MusicCase{1, "GameMusic_1", "gj_1"}, MusicCase{2, "GameMusic_2", "gj_2"},
                                           MusicCase{3, "GameMusic_3", "gj_3"}, MusicCase{4, "GameMusic_4", "gj_4"},
                                           MusicCase{5, "GameMusic_1", "gj_1"}, MusicCase{6, "GameMusic_2", "gj_2"},
                                           MusicCase{9, "MainMusic", ""}));

}  // namespace
