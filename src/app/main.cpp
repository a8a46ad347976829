// The game executable: registers the scenes, loads the first one and runs the frame loop.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace {

constexpr float kFrameSeconds = 1.f / 60.f;

int RunHeadless(const AppOptions& options) {
  engine::Engine& engine = engine::Engine::Get();
  engine.LoadPendingSceneNow();
  double limit = options.seconds.value_or(0.0);
  for (double t = 0.0; !engine.IsQuitting() && (!options.seconds || t < limit - 1e-9); t += kFrameSeconds) {
    engine.Tick(kFrameSeconds);
  }
  engine::Application::Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) {
    std::fprintf(stderr, "cats: %s\n%s", options.error.c_str(), AppOptions::Usage());
    return 2;
  }
  if (!options.headless) {
    std::fprintf(stderr, "cats: this build has no window yet; run with --headless --seconds S\n");
    return 2;
  }
  return RunHeadless(options);
}
