#include <memory>

#include "battle/BattleFixture.h"
#include "battle/TutManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "hub/MainManager.h"
#include "hub/SelectHeroManager.h"

namespace {

struct ModeCase {
  const char* name;
  int tutIndex;  // -1: no tutorial state
  int isPvP;     // -1: no hub controller
  int idMode;
  const char* missingController;  // the controller the registry names in the log; nullptr: the stage
};

class ModeChoiceTest : public BattleTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeChoiceTest, EnablesExactlyTheChosenController) {
  const ModeCase& c = GetParam();
  if (c.tutIndex >= 0) {
    TutManager::Instance = std::make_shared<TutManager>();
    TutManager::Instance->TutIndex = c.tutIndex;
  }
  if (c.isPvP >= 0) {
    MainManager::Instance = std::make_shared<MainManager>();
    MainManager::Instance->isPvP = c.isPvP;
  }
  SelectHeroManager::idMode = c.idMode;
  PrepareStore(1);
  engine::AudioManager::ChangePlaylistByName("MainMusic");
  ObjectGameManager* registry = LoadBattle();
  ASSERT_NE(registry, nullptr);

  EXPECT_TRUE(engine::AudioManager::IsPaused() || c.tutIndex == 0) << "the playlist is paused first";
  GameManager* game = Game();
  ASSERT_NE(game, nullptr);
  if (c.missingController) {
    EXPECT_FALSE(game->Enabled());
    EXPECT_EQ(engine::Log::CountContaining(c.missingController), 1u);
  } else {
    EXPECT_TRUE(game->Enabled());
    EXPECT_FALSE(engine::Log::Contains("to run this battle"));
  }
  if (c.tutIndex == 0) {
    EXPECT_EQ(engine::AudioManager::CurrentPlaylist(), "GameMusic_1");
    EXPECT_TRUE(engine::AudioManager::IsClipPlaying("gj_1"));
  }

  RunFrames(2);
  // Only the stage controller spawns anything.
  EXPECT_EQ(StandInHero::births.size(), c.missingController ? 0u : 3u);
  if (!c.missingController) {
    EXPECT_EQ(engine::AudioManager::CurrentPlaylist(), "GameMusic_1");
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeChoiceTest,
                         ::testing::Values(ModeCase{"NoHub", -1, -1, 0, nullptr}, ModeCase{"Stage", 4, 0, 0, nullptr},
                                           ModeCase{"TutorialBeatsPvPAndChallenge", 0, 1, 1, "TutGameManager"},
                                           ModeCase{"PvP", 4, 1, 0, "PvPManager"},
                                           ModeCase{"PvPBeatsChallenge", 4, 1, 1, "PvPManager"},
                                           ModeCase{"PvPFlagTwoIsNotPvP", 4, 2, 0, nullptr},
                                           ModeCase{"ChallengeAnyNonZeroMode", 4, 0, 2, "ChallengeManager"},
                                           ModeCase{"ChallengeWithoutHub", -1, -1, 1, "ChallengeManager"},
                                           ModeCase{"TutorialStageOneIsStage", 1, 0, 0, nullptr}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
