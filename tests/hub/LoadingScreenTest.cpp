/*
 * Opens the loading screen alone and checks its timing, its random content and its picture. Open
 * loads the scene and sets the index that decides where the screen leads; the tests then run
 * simulated time and read the active scene, the log and the control's fields. The tip and the hero
 * are chosen at load, so they can be read without running a frame. Two helpers turn them back into
 * numbers, with 0 for anything unknown, so whole ranges can be checked.
 */
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "HubFixture.h"
#include "data/SaveKeys.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Text.h"
#include "hub/LoadingControl.h"

class LoadingScreenTest : public HubTest {
 protected:
  // The index is set once the scene is awake and before a frame runs. That is early enough,
  // because it is not used until the three seconds are over.
  LoadingControl* Open(int indexLoading) {
    LoadNow(hub_content::kGameLoading);
    LoadingControl::indexLoading = indexLoading;
    auto* control = engine::Engine::Get().FindObjectOfType<LoadingControl>();
    EXPECT_NE(control, nullptr);
    return control;
  }
  // The tip's number, read back from its text; 0 when the text is no tip.
  static int TipNumber(const std::string& text) {
    // Compares with each translated tip in turn, so the number is found whatever the current
    // language is.
    for (int n = 1; n <= LoadingControl::kTips; ++n) {
      if (text == "Tip: " + engine::Localization::Get("Main/tip_" + std::to_string(n))) return n;
    }
    return 0;
  }
  static int HeroNumber(const std::string& dataName) {
    const std::string prefix = "CatSpineSkeletonData/hero_";
    // rfind from position 0 tests only whether the name begins with the prefix;
    // "CatSpineSkeletonData/hero_12" then gives 12.
    if (dataName.rfind(prefix, 0) != 0) return 0;
    return std::stoi(dataName.substr(prefix.size()));
  }
};

TEST_F(LoadingScreenTest, AfterThreeSecondsTheIndexChoosesTheNextScene) {
  struct Case {
    int index;
    const char* next;  // nullptr: the screen stays
  };
  // Past the tutorial: at stage 0 the hub would leave for the first battle at once.
  engine::PlayerPrefs::SetInt(SaveKeys::kTut, 4);
  // Indices 2 and 3 lead to the hub and the battle; 0 and 7 stand for values that have no scene.
  for (const Case& c : {Case{2, hub_content::kMain}, Case{3, hub_content::kGamePlay}, Case{0, nullptr}, Case{7, nullptr}}) {
    SCOPED_TRACE("indexLoading " + std::to_string(c.index));
    engine::Log::Clear();
    Open(c.index);
    // 2.9 s and then 0.2 s more bracket the three-second wait from both sides.
    RunSeconds(2.9f);
    EXPECT_EQ(Scene(), hub_content::kGameLoading);
    RunSeconds(0.2f);
    EXPECT_EQ(Scene(), c.next ? c.next : hub_content::kGameLoading);
    const std::string line = "no scene for indexLoading " + std::to_string(c.index);
    // Exactly one line is expected for an index without a scene, so the failed choice must not be
    // repeated every frame.
    EXPECT_EQ(engine::Log::CountContaining(line), c.next ? 0u : 1u);
    if (!c.next) {
      RunSeconds(3.f);
      EXPECT_EQ(Scene(), hub_content::kGameLoading) << "and stays";
    }
  }
}

TEST_F(LoadingScreenTest, TheScreenPlaysTheLoadingMusicShowsATipAndRunsAHero) {
  LoadingControl* control = Open(2);
  EXPECT_EQ(engine::AudioManager::CurrentPlaylist(), hub_content::kLoadingPlaylist);
  EXPECT_TRUE(engine::AudioManager::IsClipPlaying(hub_content::kLoadingClip));
  EXPECT_NE(TipNumber(control->_tipTxt->GetText()), 0) << control->_tipTxt->GetText();
  EXPECT_EQ(control->_tipTxt->FontSize(), 36);
  const engine::SkeletonGraphic* hero = control->spineChar.Get();
  EXPECT_NE(HeroNumber(hero->DataName()), 0) << hero->DataName();
  EXPECT_EQ(hero->AnimationName(), "hero_paobu");
  // Time enough for an animation that played only once to be replaced or to end.
  RunSeconds(2.f);
  EXPECT_EQ(hero->AnimationName(), "hero_paobu") << "it keeps running";
  EXPECT_FALSE(engine::Log::Contains("l10n:")) << "every tip has its text";
}

TEST_F(LoadingScreenTest, TipsAndHeroesCoverTheirWholeRangesOverManyLoads) {
  // A fixed seed makes the draws, and so the result, the same on each run.
  engine::Random::InitState(2024);
  std::set<int> tips;
  std::set<int> heroes;
  // With 30 heroes drawn evenly, the chance that a given one is missed in 2000 loads is
  // (29/30)^2000, practically nil.
  for (int load = 0; load < 2000; ++load) {
    LoadingControl* control = Open(2);
    tips.insert(TipNumber(control->_tipTxt->GetText()));
    heroes.insert(HeroNumber(control->spineChar->DataName()));
  }
  // The sets are sorted and free of duplicates, so 12 entries from 1 to 12 mean that each tip came
  // up. A text that is no tip would have added a 0 at the front.
  EXPECT_EQ(tips.size(), 12u);
  EXPECT_EQ(*tips.begin(), 1);
  EXPECT_EQ(*tips.rbegin(), 12);
  EXPECT_EQ(heroes.size(), 30u);
  EXPECT_EQ(*heroes.begin(), 1);
  EXPECT_EQ(*heroes.rbegin(), 30);
}

// The loading screen is reached in play only once the team selection exists, so it is looked at
// here: rendered offscreen like the front-end's screenshots.
TEST_F(LoadingScreenTest, TheScreenRendersToAPngWithATipAndARunningCat) {
  std::string error;
  auto device = engine::RenderDevice::CreateOffscreen(1920, 1080, error);
  ASSERT_NE(device, nullptr) << error;
  engine::SceneRenderer renderer(*device);
  // Index 0 leads to no scene, so the loading screen cannot be replaced while it is being drawn.
  Open(0);
  RunSeconds(0.5f);
  renderer.Draw();
  const std::filesystem::path png = std::filesystem::temp_directory_path() / "cats_game_loading.png";
  ASSERT_TRUE(device->SavePng(png.string()));
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  // The background, and something else drawn over it where the hero and the tip are.
  const engine::Color background = device->ReadPixel(60, 60);
  // Samples every fourth pixel in both directions and stops at the first that differs from the
  // background, so it proves that something is drawn there, not what it is.
  auto differs = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; y += 4) {
      for (int x = x0; x < x1; x += 4) {
        if (!(device->ReadPixel(x, y) == background)) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(differs(760, 260, 1160, 760)) << "the running cat in the middle";
  EXPECT_TRUE(differs(200, 940, 1720, 1030)) << "the tip line at the bottom";
  std::printf("loading screen rendered to %s\n", png.string().c_str());
}
