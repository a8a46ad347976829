#pragma once
// The one source of "now". The game uses the system clock; tests fix it, and a fixed clock moves
// on with the engine's unscaled frame time so that "run 60 s of frames" also moves the date.
#include "engine/core/DateTime.h"

namespace engine {

class Clock {
 public:
  static DateTime Now();
  static void UseSystem();
  static void SetFixed(DateTime now);
  static void Advance(double seconds);
  static bool IsFixed();
  // Called by the engine once a frame.
  static void AdvanceWithFrame(float unscaledDt);
};

}  // namespace engine
