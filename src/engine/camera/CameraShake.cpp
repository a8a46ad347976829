#include "engine/camera/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr float kTwoPi = 6.2831853f;
}  // namespace

CameraShake::CameraShake()
    : presets{CameraShakeDef{.strength = {0.15f, 0.15f}, .duration = 0.25f, .frequency = 20.f},
              CameraShakeDef{.strength = {0.4f, 0.4f}, .duration = 0.5f, .frequency = 20.f}} {}

void CameraShake::SetPreset(std::size_t index, const CameraShakeDef& def) {
  if (index >= presets.size()) presets.resize(index + 1);
  presets[index] = def;
}

void CameraShake::Shake(std::size_t index) {
  if (index >= presets.size()) {
    Log::Error("camera: no shake preset " + std::to_string(index) + "; nothing shakes");
    return;
  }
  if (presets[index].duration <= 0.f) return;
  running.push_back(Running{.def = presets[index]});
}

void CameraShake::Advance(float dt) {
  for (Running& r : running) r.elapsed += dt;
  std::erase_if(running, [](const Running& r) { return r.elapsed >= r.def.duration; });
}

Vector2 CameraShake::Offset() const {
  Vector2 sum;
  for (const Running& r : running) {
    float fade = 1.f - r.elapsed / r.def.duration;
    float phase = kTwoPi * r.def.frequency * r.elapsed;
    // Different phases on the two axes so the shake is not a straight diagonal line. Starting at
    // a swing's peak rather than at 0 makes the first frame of a shake visible.
    sum.x += r.def.strength.x * fade * std::cos(phase);
    sum.y += r.def.strength.y * fade * std::sin(phase * 1.3f + 1.f);
  }
  return sum;
}

}  // namespace engine
