/*
 * Loads the battle scene under different mixes of tutorial, hub and mode settings and checks that
 * just the expected one of four controllers is enabled. Each case writes the global state before
 * the load, because the controllers are inspected right after it; two more frames then show which
 * heroes and dogs were placed. The cases fix the precedence: tutorial index 0 beats PvP, PvP beats
 * a challenge, and the stage is what remains.
 */
#include <memory>

#include "battle/BattleFixture.h"
#include "battle/modes/ChallengeManager.h"
#include "battle/modes/TutGameManager.h"
#include "battle/modes/TutManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "hub/MainManager.h"
#include "hub/SelectHeroManager.h"
#include "online/PanelPvP.h"
#include "online/PvPManager.h"

namespace {

enum class Mode { Stage, Challenge, Tutorial, PvP };

struct ModeCase {
  const char* name;
  int tutIndex;  // -1: no tutorial state
  int isPvP;     // -1: no hub controller
  int idMode;
  Mode chosen;
};

class ModeChoiceTest : public BattleTest, public ::testing::WithParamInterface<ModeCase> {};

// Returns the first live component of type T whether or not it is enabled, since the test also has
// to reach the controllers that must be off. Gives null when the scene holds none.
template <class T>
T* Controller() {
  for (const auto& object : engine::Engine::Get().Objects()) {
    if (object->IsDestroyed()) continue;
    if (auto* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

TEST_P(ModeChoiceTest, EnablesExactlyTheChosenController) {
  const ModeCase& c = GetParam();
  DataManager* store = PrepareStore(1);
  // A lobby's choice, so that an enabled PvP driver places both teams.
  store->heroPvP_Get._pvpData.selected = {4, 5, 6};
  // The sole entry of the list, so the chosen index must be 0.
  EnemPvP_Get opponent;
  opponent._pvpData.selected = {7, 8, 9};
  store->enemyPvP_Get.listCompetitor = {opponent};
  PanelPvP::countEnemy = 0;
  // For -1 the singleton is not created at all, which is a different input from an index that
  // merely is not 0.
  if (c.tutIndex >= 0) {
    TutManager::Instance = std::make_shared<TutManager>();
    TutManager::Instance->TutIndex = c.tutIndex;
  }
  if (c.isPvP >= 0) {
    MainManager::Instance = std::make_shared<MainManager>();
    MainManager::Instance->isPvP = c.isPvP;
  }
  SelectHeroManager::idMode = c.idMode;
  SelectHeroManager::idBoss = 15;
  engine::AudioManager::ChangePlaylistByName("MainMusic");
  ObjectGameManager* registry = LoadBattle();
  ASSERT_NE(registry, nullptr);

  // The tutorial is exempt because by this point it has already started its own playlist, as
  // checked below.
  EXPECT_TRUE(engine::AudioManager::IsPaused() || c.tutIndex == 0) << "the playlist is paused first";
  GameManager* game = Game();
  auto* challenge = Controller<ChallengeManager>();
  auto* tutorial = Controller<TutGameManager>();
  auto* pvp = Controller<PvPManager>();
  ASSERT_TRUE(game && challenge && tutorial && pvp);
  // The registry's references must lead to the very components found in the scene, not just to
  // some controller of the right type.
  EXPECT_EQ(registry->_PvPGame.Get(), pvp);
  EXPECT_EQ(registry->_ChallengeGame.Get(), challenge);
  EXPECT_EQ(registry->_TutGame.Get(), tutorial);
  EXPECT_EQ(game->Enabled(), c.chosen == Mode::Stage);
  EXPECT_EQ(challenge->Enabled(), c.chosen == Mode::Challenge);
  EXPECT_EQ(tutorial->Enabled(), c.chosen == Mode::Tutorial);
  EXPECT_EQ(pvp->Enabled(), c.chosen == Mode::PvP);
  EXPECT_EQ(engine::Log::CountContaining("no PvPManager"), 0u);
  if (c.tutIndex == 0) {
    EXPECT_EQ(engine::AudioManager::CurrentPlaylist(), "GameMusic_1");
    EXPECT_TRUE(engine::AudioManager::IsClipPlaying("gj_1"));
  }

  RunFrames(2);
  // The stage and the challenge place their team at once; the first battle walks hero 1 in later.
  bool placesTeam = c.chosen == Mode::Stage || c.chosen == Mode::Challenge;
  // A PvP battle places both teams of three, 3 + 3 = 6. The tutorial has placed nobody after these
  // two frames.
  EXPECT_EQ(StandInHero::births.size(), placesTeam ? 3u : c.chosen == Mode::PvP ? 6u : 0u);
  EXPECT_EQ(StandInDog::births.size(), c.chosen == Mode::Challenge ? 1u : 0u) << "the challenge's boss";
  if (c.chosen == Mode::Stage) {
    EXPECT_EQ(engine::AudioManager::CurrentPlaylist(), "GameMusic_1");
  }
}

// The edge values matter here: isPvP 2 still gives the stage, idMode 2 counts as a challenge just
// as 1 does, and tutorial index 1 no longer claims the battle.
INSTANTIATE_TEST_SUITE_P(Modes, ModeChoiceTest,
                         ::testing::Values(ModeCase{"NoHub", -1, -1, 0, Mode::Stage},
                                           ModeCase{"Stage", 4, 0, 0, Mode::Stage},
                                           ModeCase{"TutorialBeatsPvPAndChallenge", 0, 1, 1, Mode::Tutorial},
                                           ModeCase{"PvP", 4, 1, 0, Mode::PvP},
                                           ModeCase{"PvPBeatsChallenge", 4, 1, 1, Mode::PvP},
                                           ModeCase{"PvPFlagTwoIsNotPvP", 4, 2, 0, Mode::Stage},
                                           ModeCase{"ChallengeAnyNonZeroMode", 4, 0, 2, Mode::Challenge},
                                           ModeCase{"ChallengeWithoutHub", -1, -1, 1, Mode::Challenge},
                                           ModeCase{"TutorialStageOneIsStage", 1, 0, 0, Mode::Stage}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
