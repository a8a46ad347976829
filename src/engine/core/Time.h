#pragma once
// Frame time for scene scripts. Scaled values stop while the time scale is 0 (pause); unscaled
// ones go on.
#include <cstdint>

#include "engine/core/Engine.h"

namespace engine {

class Time {
 public:
  static float DeltaTime() { return Engine::Get().deltaTime; }
  static float UnscaledDeltaTime() { return Engine::Get().unscaledDeltaTime; }
  static float TimeScale() { return Engine::Get().timeScale; }
  static void SetTimeScale(float scale) { Engine::Get().timeScale = scale < 0.f ? 0.f : scale; }
  // Seconds since the engine started, scaled and unscaled.
  static double SinceStart() { return Engine::Get().time; }
  static double UnscaledSinceStart() { return Engine::Get().unscaledTime; }
  static std::uint64_t FrameCount() { return Engine::Get().frameCount; }
};

}  // namespace engine
