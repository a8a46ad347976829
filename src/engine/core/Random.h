#pragma once
// The game's seedable random source (PCG32), the same on every platform for a given seed.
// RangeInt excludes its upper bound; RangeFloat includes both ends; Percent draws 0 to 99.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  static int RangeInt(int minInclusive, int maxExclusive);  // min when the range is empty
  static float RangeFloat(float minInclusive, float maxInclusive);
  static int Percent() { return RangeInt(0, 100); }
  static float Value() { return RangeFloat(0.f, 1.f); }
  static std::uint32_t NextU32();
};

}  // namespace engine
