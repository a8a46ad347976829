#pragma once
// The game's seedable random source (PCG32), the same on every platform for a given seed.
// RangeInt excludes its upper bound; RangeFloat includes both ends; Percent draws 0 to 99.
// Unseeded, a process seeds itself once from SeedSources::Read() through MixSeed and InitState,
// so two starts differ from their first draw.
#include <cstdint>

namespace engine {

class Random {
 public:
  // The readings a fresh process seeds itself from.
  struct SeedSources {
    std::uint64_t device = 0;       // std::random_device (0 where it has no entropy to give)
    std::uint64_t steadyNanos = 0;  // steady clock
    std::uint64_t systemNanos = 0;  // wall clock
    std::uint64_t processId = 0;
    static SeedSources Read();
  };
  // Folds the readings into one seed (splitmix64 over each), so readings a nanosecond apart give
  // unrelated seeds.
  static std::uint64_t MixSeed(const SeedSources& sources);

  static void InitState(std::uint64_t seed);
  static int RangeInt(int minInclusive, int maxExclusive);  // min when the range is empty
  static float RangeFloat(float minInclusive, float maxInclusive);
  static int Percent() { return RangeInt(0, 100); }
  static float Value() { return RangeFloat(0.f, 1.f); }
  static std::uint32_t NextU32();
};

}  // namespace engine
