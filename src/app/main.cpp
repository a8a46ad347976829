// The game executable: registers the scenes, loads the first one and runs the frame loop, in a
// window or headless.
#include <cstdio>
#include <filesystem>

#include "app/AppOptions.h"
#include "app/DevBattle.h"
#include "app/FrameLoop.h"
#include "app/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"

int main(int argc, char** argv) {
  AppOptions options = AppOptions::FromCommandLine(argc, argv);
  if (!options.error.empty()) {
    std::fprintf(stderr, "cats: %s\n%s", options.error.c_str(), AppOptions::Usage().c_str());
    return 2;
  }
  // Before anything draws: the hub's dial and gifts as much as a battle play the same every run.
  if (options.seed) engine::Random::InitState(*options.seed);
  engine::PlayerPrefs::Open(options.prefs.empty() ? engine::PlayerPrefs::DefaultPath()
                                                  : std::filesystem::path(options.prefs));
  RegisterGameScenes();
  engine::Engine& engine = engine::Engine::Get();
  if (options.battle != 0) {
    DevBattle::Start(options.battle, options.team, options.seed);
  } else if (options.challenge != 0) {
    DevBattle::StartChallenge(options.challenge, options.team, options.seed);
  } else if (options.tutorial) {
    DevBattle::StartTutorial(options.seed);
  } else {
    engine.LoadScene(kFirstScene);
    engine.LoadPendingSceneNow();
  }
  int status = !options.screenshot.empty() ? FrameLoop::RunScreenshot(options)
               : options.headless            ? FrameLoop::RunHeadless(options)
                                             : FrameLoop::RunWindowed(options);
  // Quitting gave waiting writes their last long try; closing here, not in the static teardown,
  // lets a run that ended without quitting still try them, and log what could not be saved.
  engine::PlayerPrefs::Close();
  return status;
}
