/*
 * Fit derives one scale and a centred viewport that the conversions share, so it must run again
 * when the output size changes.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Letterbox::Fit(int outputWidth, int outputHeight) {
  // A zero size would make the scale 0, and OutputToCanvas divides by it.
  outputWidth = std::max(outputWidth, 1);
  outputHeight = std::max(outputHeight, 1);
  // The tighter axis wins: 1920 x 1200 gives min(1, 1.11) = 1, leaving bars of 60 pixels above and
  // below.
  scale = std::min(outputWidth / kCanvasWidth, outputHeight / kCanvasHeight);
  int w = std::max(1, static_cast<int>(std::lround(kCanvasWidth * scale)));
  int h = std::max(1, static_cast<int>(std::lround(kCanvasHeight * scale)));
  viewport = {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

Vector2 Letterbox::CanvasToOutput(Vector2 canvas) const {
  return {viewport.x + canvas.x * scale, viewport.y + (kCanvasHeight - canvas.y) * scale};
}

Vector2 Letterbox::OutputToCanvas(Vector2 output) const {
  return {(output.x - viewport.x) / scale, kCanvasHeight - (output.y - viewport.y) / scale};
}

PixelRect Letterbox::ToOutput(Rect canvas) const {
  Vector2 topLeft = CanvasToOutput({canvas.x, canvas.y + canvas.height});
  Vector2 bottomRight = CanvasToOutput({canvas.x + canvas.width, canvas.y});
  // Edges are rounded rather than sizes, so a shared edge lands on the same pixel for both
  // rectangles.
  int x0 = static_cast<int>(std::lround(topLeft.x));
  int y0 = static_cast<int>(std::lround(topLeft.y));
  int x1 = static_cast<int>(std::lround(bottomRight.x));
  int y1 = static_cast<int>(std::lround(bottomRight.y));
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Letterbox::OnCanvas(Vector2 output) const {
  return output.x >= viewport.x && output.x < viewport.x + viewport.w && output.y >= viewport.y &&
         output.y < viewport.y + viewport.h;
}

}  // namespace engine
