#pragma once
// A skeleton in the battle world (heroes, dogs, summons, skill objects, the ring under a hero).
#include "engine/anim/SkeletonBehaviour.h"

namespace engine {

class SkeletonAnimation final : public SkeletonBehaviour {};

}  // namespace engine
