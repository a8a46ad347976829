#pragma once
// The executable's three ways to run the engine's frames: in a window paced to the target frame
// rate, headless as fast as possible with 1/60 s frames, or headless up to one frame rendered by
// the software renderer into a PNG. Each returns the process's exit code.
#include "app/AppOptions.h"

class Frontend;

class FrameLoop {
 public:
  static constexpr float kHeadlessFrame = 1.f / 60.f;
  static constexpr int kWindowWidth = 1280;
  static constexpr int kWindowHeight = 720;
  static constexpr int kNoSuchButton = 3;  // exit status of a run whose --press found no button

  static int RunWindowed(const AppOptions& options);
  static int RunHeadless(const AppOptions& options);
  static int RunScreenshot(const AppOptions& options);
  // Headless frames of 1/60 s for options.seconds (until quit without it). Scripted taps, presses
  // and drag steps land before the first frame at or after their time; one due at the very end
  // gets one more frame so that its effect is seen. False when a press found no such button on
  // the screen.
  static bool RunFrames(const AppOptions& options, Frontend& frontend);
};
