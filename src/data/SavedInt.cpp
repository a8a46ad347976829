#include "data/SavedInt.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"

int SavedInt::Add(int value, long long delta, std::string_view what) {
  constexpr long long kMin = std::numeric_limits<int>::min();
  constexpr long long kMax = std::numeric_limits<int>::max();
  // |delta| is at most 2^32 here (an int, or the negation of one), so the sum cannot overflow.
  const long long sum = static_cast<long long>(value) + std::clamp(delta, 2 * kMin, 2 * kMax);
  if (sum >= kMin && sum <= kMax) return static_cast<int>(sum);
  const int held = static_cast<int>(std::clamp(sum, kMin, kMax));
  engine::Log::Error("data: " + std::string(what) + " " + std::to_string(value) + " + " + std::to_string(delta) +
                     " passes an int's limit; held at " + std::to_string(held));
  return held;
}
