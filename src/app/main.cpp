// The game executable: registers the scenes, loads the first one and runs the frame loop, in a
// window or headless.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/FrameLoop.h"
#include "app/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/settings/GameSettings.h"

int main(int argc, char** argv) {
  // Game settings take their --setting arguments; the rest are the executable's own.
  std::vector<std::string> rest = platform::GameSettings::Load(argc, argv);
  AppOptions options = AppOptions::Parse(rest);
  if (!options.error.empty()) {
    std::fprintf(stderr, "cats: %s\n%s", options.error.c_str(), AppOptions::Usage());
    return 2;
  }
  engine::PlayerPrefs::Open(options.prefs.empty() ? engine::PlayerPrefs::DefaultPath()
                                                  : std::filesystem::path(options.prefs));
  RegisterGameScenes();
  engine::Engine& engine = engine::Engine::Get();
  engine.LoadScene(kFirstScene);
  engine.LoadPendingSceneNow();
  if (!options.screenshot.empty()) return FrameLoop::RunScreenshot(options);
  if (options.headless) return FrameLoop::RunHeadless(options);
  return FrameLoop::RunWindowed(options);
}
