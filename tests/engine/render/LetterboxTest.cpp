/*
 * Checks how a 1920 x 1080 canvas is fitted into outputs of other shapes, first by the viewport
 * alone, then by mapping points and a box through one output with side bars.
 */
#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

using engine::Letterbox;
using engine::Vector2;

namespace {

struct FitCase {
  int w, h;
  int vx, vy, vw, vh;
};

TEST(LetterboxTest, FitsTheCanvasWithBarsOnTheLongSides) {
  // At 1000 x 1000 the scale is 1000 / 1920, so the height of 562.5 becomes 563 and the upper bar
  // takes 218 of the 437 rows left. An empty output still gives a 1 x 1 viewport.
  for (FitCase c :
       {FitCase{1920, 1080, 0, 0, 1920, 1080}, FitCase{1280, 720, 0, 0, 1280, 720},
        FitCase{1000, 1000, 0, 218, 1000, 563}, FitCase{2000, 720, 360, 0, 1280, 720}, FitCase{0, 0, 0, 0, 1, 1}}) {
    Letterbox box(c.w, c.h);
    engine::PixelRect v = box.Viewport();
    EXPECT_EQ(v.x, c.vx) << c.w << "x" << c.h;
    EXPECT_EQ(v.y, c.vy) << c.w << "x" << c.h;
    EXPECT_EQ(v.w, c.vw) << c.w << "x" << c.h;
    EXPECT_EQ(v.h, c.vh) << c.w << "x" << c.h;
  }
}

TEST(LetterboxTest, MapsCanvasPointsBothWaysWithYUp) {
  Letterbox box(2000, 720);  // bars left and right, scale 2/3
  Vector2 lowerLeft = box.CanvasToOutput({0.f, 0.f});
  EXPECT_FLOAT_EQ(lowerLeft.x, 360.f);
  EXPECT_FLOAT_EQ(lowerLeft.y, 720.f);
  Vector2 back = box.OutputToCanvas(box.CanvasToOutput({960.f, 300.f}));
  EXPECT_NEAR(back.x, 960.f, 1e-3f);
  EXPECT_NEAR(back.y, 300.f, 1e-3f);
  EXPECT_FALSE(box.OnCanvas({100.f, 300.f})) << "a point on a bar is not on the canvas";
  EXPECT_TRUE(box.OnCanvas({1000.f, 300.f}));
  // Output y grows downwards, so y comes from the top edge of the box: 720 - 150 * 2/3 = 620.
  engine::PixelRect r = box.ToOutput({0.f, 0.f, 300.f, 150.f});
  EXPECT_EQ(r.x, 360);
  EXPECT_EQ(r.y, 620);
  EXPECT_EQ(r.w, 200);
  EXPECT_EQ(r.h, 100);
}

}  // namespace
