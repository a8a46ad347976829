#pragma once
// Camera shakes, a component beside CameraFollow on the camera object, which advances it and adds
// its offset to the camera (so a disabled follow shakes nothing). Shakes are played by preset
// index; each shakes back and forth at its frequency with an amplitude that falls linearly from
// its strength to 0 over its duration. Shakes that overlap add up.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct CameraShakeDef {
  Vector2 strength{0.2f, 0.2f};  // world units at the start
  float duration = 0.3f;         // seconds
  float frequency = 20.f;        // swings per second
};

class CameraShake : public Component {
 public:
  CameraShake();

  // Preset 0 is a light shake (a hero's skill), 1 a strong one (a special skill). Setting an
  // index past the end adds presets up to it.
  void SetPreset(std::size_t index, const CameraShakeDef& def);
  std::size_t PresetCount() const { return presets.size(); }
  const CameraShakeDef& Preset(std::size_t index) const { return presets.at(index); }

  // Starts preset `index`; an unknown index logs an error and shakes nothing.
  void Shake(std::size_t index);
  bool IsShaking() const { return !running.empty(); }

  // Called by CameraFollow once a frame with scaled time.
  void Advance(float dt);
  // The sum of the running shakes' offsets.
  Vector2 Offset() const;

 private:
  struct Running {
    CameraShakeDef def;
    float elapsed = 0.f;
  };
  std::vector<CameraShakeDef> presets;
  std::vector<Running> running;
};

}  // namespace engine
