#include "engine/core/Random.h"

#include <chrono>

namespace engine {
namespace {

struct Pcg32 {
  std::uint64_t state = 0x853c49e6748fea9bull;
  std::uint64_t inc = 0xda3e39cb94b95bdbull;
};

Pcg32& State() {
  static Pcg32 pcg = [] {
    Pcg32 p;
    auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    p.state = seed ^ 0x9E3779B97F4A7C15ull;
    return p;
  }();
  return pcg;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
  Pcg32& p = State();
  p.state = 0;
  p.inc = (seed << 1u) | 1u;
  NextU32();
  p.state += seed;
  NextU32();
}

std::uint32_t Random::NextU32() {
  Pcg32& p = State();
  std::uint64_t old = p.state;
  p.state = old * 6364136223846793005ull + p.inc;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::RangeInt(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Lemire's multiply-shift, with rejection so every value is equally likely.
  std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
  auto low = static_cast<std::uint32_t>(m);
  if (low < span) {
    auto threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextU32()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(m >> 32));
}

float Random::RangeFloat(float minInclusive, float maxInclusive) {
  // 24 random bits over 2^24 - 1 give 0 and 1 exactly, so both ends can come out.
  float unit = static_cast<float>(NextU32() >> 8) / 16777215.f;
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

}  // namespace engine
