#include "data/KitchenTime.h"

KitchenTime KitchenTime::At(const Kitchen_Save& save, engine::DateTime now) {
  KitchenTime time;
  const int stove = save.idCooking;
  if (stove == 0) return time;
  if (stove < 0 || stove > Kitchen_Save::kStoves || save.timeKitchen.size() < static_cast<std::size_t>(stove)) {
    time.damage = "the cooking stove " + std::to_string(stove) + " is none of 1 to 3";
    return time;
  }
  const std::int64_t stamp = save.timeKitchen[static_cast<std::size_t>(stove - 1)];
  if (stamp == 0) {
    time.damage = "stove " + std::to_string(stove) + " cooks with no start time";
    return time;
  }
  // Ticks, not TimeSpan's int parts: those overflow past about 68 years. Both instants are UTC, so
  // a change of daylight-saving time moves no cook. C++ division cuts toward zero.
  const std::int64_t elapsed =
      (now.UtcTicks() - engine::DateTime::FromBinary(stamp).UtcTicks()) / engine::DateTime::kTicksPerSecond;
  time.stove = stove;
  time.remaining = kCookSeconds[static_cast<std::size_t>(stove - 1)] - elapsed;
  time.state = time.remaining <= 0 ? State::Done : State::Cooking;
  if (time.state == State::Done) time.remaining = 0;
  return time;
}
