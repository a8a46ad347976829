#pragma once
// A service that the engine steps at fixed points of every frame (tweens, animations, triggers,
// web completions, drawing). Systems belong to the engine: Engine::System<S>() creates one on first
// use and Engine::Reset drops them all.

namespace engine {

enum class FramePhase : unsigned {
  Triggers = 0,    // step 3: trigger contacts
  Tweens = 1,      // step 4: tweens, before the scripts
  Animations = 2,  // step 6: skeleton animations advance
  Web = 3,         // step 7: web completions, before sequences and timed calls
  Draw = 4,        // step 10: drawing, when a front-end is attached
};
inline constexpr unsigned kFramePhaseCount = 5;
constexpr unsigned PhaseBit(FramePhase phase) { return 1u << static_cast<unsigned>(phase); }

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Which phases this system runs in, as PhaseBit values OR-ed together.
  virtual unsigned Phases() const = 0;
  virtual void Step(FramePhase phase) = 0;
};

}  // namespace engine
