#pragma once
// Sums on saved integers. An old, edited or foreign save can hold any 32-bit value, and adding to
// it must neither overflow nor take from what the player has: a sum past an int's limits is held
// at the limit, with a log line naming what was counted.
#include <string_view>

class SavedInt {
 public:
  // value + delta, held at an int's limits.
  static int Add(int value, long long delta, std::string_view what);
};
