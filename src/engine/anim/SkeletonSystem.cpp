#include "engine/anim/SkeletonSystem.h"

#include "engine/anim/SkeletonBehaviour.h"
#include "engine/core/Time.h"

namespace engine {

void SkeletonSystem::Add(SkeletonBehaviour* skeleton) {
  if (skeleton->slot >= 0) return;
  skeleton->slot = static_cast<int>(members.size());
  members.push_back(skeleton);
  ++count;
}

void SkeletonSystem::Remove(SkeletonBehaviour* skeleton) {
  if (skeleton->slot < 0) return;
  // Only marked: a crowd leaving at once (a wave, a scene) costs one compaction at the next step,
  // not one per skeleton.
  members[skeleton->slot] = nullptr;
  skeleton->slot = -1;
  --count;
}

void SkeletonSystem::Compact() {
  std::size_t kept = 0;
  for (SkeletonBehaviour* s : members) {
    if (!s) continue;
    s->slot = static_cast<int>(kept);
    members[kept++] = s;
  }
  members.resize(kept);
}

void SkeletonSystem::Step(FramePhase /*phase*/) {
  float delta = Time::DeltaTime();
  if (count != members.size()) Compact();
  // Listeners may enable skeletons (appended, left for the next frame) or disable them (slot
  // cleared, skipped).
  for (std::size_t i = 0, n = members.size(); i < n; ++i) {
    if (SkeletonBehaviour* s = members[i]) s->AdvanceFrame(delta);
  }
  if (count != members.size()) Compact();
}

}  // namespace engine
