#pragma once
// Advances every enabled skeleton in the frame's animation step, in the order they were enabled.
// Skeletons enabled during the step wait for the next frame.
#include <cstddef>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class SkeletonBehaviour;

class SkeletonSystem final : public EngineSystem {
 public:
  unsigned Phases() const override { return PhaseBit(FramePhase::Animations); }
  void Step(FramePhase phase) override;

  // Called by SkeletonBehaviour on enable and disable (also on destroy, which disables first).
  void Add(SkeletonBehaviour* skeleton);
  void Remove(SkeletonBehaviour* skeleton);
  std::size_t Count() const { return count; }

 private:
  void Compact();

  std::vector<SkeletonBehaviour*> members;  // nullptr: removed, dropped at the next step
  std::size_t count = 0;
};

}  // namespace engine
