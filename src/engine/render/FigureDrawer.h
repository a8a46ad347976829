#pragma once
// Draws a skeleton as its figure: the rig's parts on its bones, posed by the animation playing on
// track 0 at its current time, coloured by the look the art index gives the skeleton's data. A
// figure is a handful of plain texture copies: each part rasterised once for its size and tint,
// and turned or mirrored once per step of its turn.
#include <string_view>
#include <vector>

#include "engine/anim/FigureRig.h"
#include "engine/core/Math.h"

namespace engine {

class Painter;
class SkeletonBehaviour;
struct ArtFigure;

class FigureDrawer {
 public:
  explicit FigureDrawer(Painter& painter) : painter(painter) {}
  // Draws the skeleton's figure standing in `box` (its feet on the bottom edge, centred); false
  // when its data has no figure or its rig cannot be read (the caller draws the labelled shape).
  bool Draw(const SkeletonBehaviour& skeleton, Rect box, bool facingLeft, float alpha = 1.f);

 private:
  Painter& painter;
  std::vector<BoneState> bones;  // reused every figure: no allocation per frame
};

}  // namespace engine
