#pragma once
// A skeleton view on a screen (team slots, hero screen, loading screen, summon dial). Same
// behaviour as SkeletonAnimation; the type tells the front-end to draw it with the UI.
#include "engine/anim/SkeletonBehaviour.h"

namespace engine {

class SkeletonGraphic final : public SkeletonBehaviour {};

}  // namespace engine
