#pragma once
// Where the kitchen stands at a given moment, worked out from the saved record alone, so the
// kitchen screen and the hub's kitchen red dot agree by construction. Time up is never saved: it
// is found again from the stove's start and the clock, however long the game was closed.
#include <array>
#include <cstdint>
#include <string>

#include "data/Kitchen_Save.h"
#include "engine/core/DateTime.h"

struct KitchenTime {
  enum class State { Idle, Cooking, Done };

  // Cooking time of stoves 1 to 3, seconds (30, 60 and 90 minutes).
  static constexpr std::array<int, Kitchen_Save::kStoves> kCookSeconds = {1800, 3600, 5400};

  State state = State::Idle;
  int stove = 0;               // the cooking stove 1 to 3; 0 when idle
  std::int64_t remaining = 0;  // whole seconds left while cooking (above the full time after a clock set back)
  // Set when the record is damaged (a stove outside 0 to 3, or a cooking stove whose start is 0):
  // it then reads as idle, and `damage` says why, for the caller's log line.
  std::string damage;

  // The kitchen of `save` at `now`. Elapsed is the whole seconds between the stove's start and now,
  // cut toward zero, in 64 bits, so no stamp however far off overflows.
  static KitchenTime At(const Kitchen_Save& save, engine::DateTime now);
};
