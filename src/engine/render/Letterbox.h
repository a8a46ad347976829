#pragma once
// Fits the 1920 x 1080 canvas into an output of any size, keeping its aspect ratio with bars on the
// long sides. Canvas coordinates have y up from the lower-left corner; output pixels have y down.
#include "engine/core/Math.h"

namespace engine {

struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

class Letterbox {
 public:
  Letterbox() = default;
  Letterbox(int outputWidth, int outputHeight) { Fit(outputWidth, outputHeight); }

  void Fit(int outputWidth, int outputHeight);
  // Output pixels per canvas unit.
  float Scale() const { return scale; }
  // The part of the output the canvas covers.
  PixelRect Viewport() const { return viewport; }

  Vector2 CanvasToOutput(Vector2 canvas) const;
  Vector2 OutputToCanvas(Vector2 output) const;
  // A canvas rectangle (lower-left origin) as output pixels, rounded outward-stable so that
  // neighbouring rectangles meet without gaps.
  PixelRect ToOutput(Rect canvas) const;
  // True when an output point lies on the canvas and not on a bar.
  bool OnCanvas(Vector2 output) const;

 private:
  float scale = 1.f;
  PixelRect viewport{0, 0, 1920, 1080};
};

}  // namespace engine
