#pragma once
// One animation playing on one track of an AnimationState. Listeners get the entry that fired;
// it stays readable for the whole call even when the listener replaces it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

class TrackEntry {
 public:
  int TrackIndex() const { return track; }
  const std::string& AnimationName() const { return animation->name; }
  const AnimationData& Animation() const { return *animation; }
  bool Loop() const { return loop; }
  // Seconds played since it was set (the skeleton's time scale applied), over all loops.
  double TrackTime() const { return trackTime; }
  float Duration() const { return animation->duration; }
  // A one-shot entry that has reached its end; it stays current, still, until replaced.
  bool IsComplete() const { return complete; }
  int CompletedLoops() const { return loops; }

 private:
  friend class AnimationState;
  std::shared_ptr<const SkeletonData> data;  // keeps `animation` alive across a data swap
  const AnimationData* animation = nullptr;
  int track = 0;
  bool loop = false;
  bool complete = false;
  int loops = 0;
  double trackTime = 0.0;
  double cycleTime = 0.0;     // time inside the current loop
  std::size_t nextEvent = 0;  // first event of this loop not yet fired
  std::uint64_t setDuring = 0;  // the advance in which a listener set it, or 0
};

}  // namespace engine
