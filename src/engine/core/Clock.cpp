/*
 * Gives the current time from the system clock or from a fixed time held in one process-wide
 * state.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {
namespace {

struct ClockState {
  bool fixed = false;
  DateTime now;
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

DateTime Clock::Now() {
  if (State().fixed) return State().now;
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(std::chrono::duration<double>(since).count());
}

void Clock::UseSystem() { State().fixed = false; }

void Clock::SetFixed(DateTime now) {
  State().fixed = true;
  State().now = now;
}

void Clock::Advance(double seconds) {
  // Without a fixed time this does nothing, so the engine can call it each frame in either mode.
  if (State().fixed) State().now = State().now.AddSeconds(seconds);
}

bool Clock::IsFixed() { return State().fixed; }

void Clock::AdvanceWithFrame(float unscaledDt) { Advance(unscaledDt); }

}  // namespace engine
