/*
 * Provides random numbers from one process-wide PCG32 generator. The first use seeds it from a mix
 * of the entropy device, two clocks and the process id; InitState replaces that seed to get a
 * repeatable sequence. The range functions draw through NextU32, so each call advances the shared
 * state and the order of calls affects later results.
 */
#include "engine/core/Random.h"

#include <unistd.h>

#include <chrono>
#include <exception>
#include <random>

namespace engine {
namespace {

struct Pcg32 {
  std::uint64_t state = 0x853c49e6748fea9bull;
  std::uint64_t inc = 0xda3e39cb94b95bdbull;
};

std::uint32_t Step(Pcg32& p) {
  // The output is computed from the state before the advance.
  std::uint64_t old = p.state;
  p.state = old * 6364136223846793005ull + p.inc;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  // Rotates right by rot. The mask turns a left shift of 32, which is undefined for a 32-bit
  // value, into 0 when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// PCG's own seeding: the seed picks the stream and the start, with a step after each.
void Seed(Pcg32& p, std::uint64_t seed) {
  p.state = 0;
  // The increment must be odd for the generator to reach its full period.
  p.inc = (seed << 1u) | 1u;
  Step(p);
  p.state += seed;
  Step(p);
}

std::uint64_t SplitMix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30u)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27u)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31u);
}

template <class ClockType>
std::uint64_t NanosOf() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(ClockType::now().time_since_epoch()).count());
}

Pcg32& State() {
  static Pcg32 pcg = [] {
    Pcg32 p;
    Seed(p, Random::MixSeed(Random::SeedSources::Read()));
    return p;
  }();
  return pcg;
}

}  // namespace

Random::SeedSources Random::SeedSources::Read() {
  SeedSources sources;
  try {
    std::random_device device;
    sources.device = (static_cast<std::uint64_t>(device()) << 32u) | device();
  } catch (const std::exception&) {
    // No entropy device: the clocks and the process id still tell starts apart.
  }
  sources.steadyNanos = NanosOf<std::chrono::steady_clock>();
  sources.systemNanos = NanosOf<std::chrono::system_clock>();
  sources.processId = static_cast<std::uint64_t>(getpid());
  return sources;
}

std::uint64_t Random::MixSeed(const SeedSources& sources) {
  std::uint64_t seed = 0;
  for (std::uint64_t reading : {sources.device, sources.steadyNanos, sources.systemNanos, sources.processId}) {
    // Feeding the running seed into each round makes every reading affect the result, and equal
    // readings do not cancel out as they would in a plain XOR.
    seed = SplitMix64(seed ^ reading);
  }
  return seed;
}

void Random::InitState(std::uint64_t seed) { Seed(State(), seed); }

std::uint32_t Random::NextU32() { return Step(State()); }

int Random::RangeInt(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits because the difference of two ints can overflow int, as from a large
  // negative minimum to a large positive maximum.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Lemire's multiply-shift, with rejection so every value is equally likely.
  std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
  auto low = static_cast<std::uint32_t>(m);
  if (low < span) {
    // This is 2^32 modulo span, the number of surplus low values to reject. For span 6 it is 4, so
    // low values 0 to 3 are redrawn. The threshold is below span, so the outer test skips this
    // division for most draws when span is small.
    auto threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextU32()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  // The high half lies in 0 to span - 1, so maxExclusive is not returned.
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(m >> 32));
}

float Random::RangeFloat(float minInclusive, float maxInclusive) {
  // 24 random bits over 2^24 - 1 give 0 and 1 exactly, so both ends can come out.
  float unit = static_cast<float>(NextU32() >> 8) / 16777215.f;
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

}  // namespace engine
