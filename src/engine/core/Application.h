#pragma once
// Application-wide settings and quitting. Quit runs OnApplicationQuit of every behaviour once; the
// app's frame loop then ends.

namespace engine {

class Application {
 public:
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static constexpr int kNeverSleep = -1;
  static int SleepTimeout();
  static void SetSleepTimeout(int value);
  static void Quit();
  static bool IsQuitting();
  static void Reset();
};

}  // namespace engine
