/*
 * Checks time stamps, the test clock and the random generator. Stamps are written and read under
 * different time zones, the clock is moved by frames and by hand, and the generator is tested for
 * its ranges, for repeating after the same seed and for differing between nearly identical starts.
 * Time zone and generator state are global, so a test sets the zone or seed before the values that
 * depend on it.
 */
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "support/TestWorld.h"

using engine::DateTime;

namespace {

class ClockRandomTest : public TestWorld {};

TEST_F(ClockRandomTest, DateStampsEncodeTheUtcInstantWithTheLocalKindBit) {
  // In UTC local time and instant agree, so the expected tick count needs no zone offset.
  testing_world::SetTimeZone("UTC");
  DateTime t = DateTime::FromLocal(2024, 1, 1, 0, 0, 0);
  // 2024-01-01T00:00:00Z is 638396640000000000 ticks; bit 63 set for a local stamp.
  EXPECT_EQ(t.UtcTicks(), 638396640000000000);
  EXPECT_EQ(static_cast<std::uint64_t>(t.ToBinary()), 638396640000000000ull | 0x8000000000000000ull);
  EXPECT_LT(t.ToBinary(), 0) << "a local stamp is a negative signed 64-bit value";
  EXPECT_EQ(DateTime::FromBinary(t.ToBinary()), t);
}

TEST_F(ClockRandomTest, AStampWrittenInOneZoneReadsAsTheSameInstantInAnother) {
  testing_world::SetTimeZone("Asia/Ho_Chi_Minh");
  DateTime written = DateTime::FromLocal(2026, 5, 1, 23, 30, 0);
  std::int64_t stamp = written.ToBinary();
  testing_world::SetTimeZone("Europe/Berlin");
  DateTime read = DateTime::FromBinary(stamp);
  EXPECT_EQ(read, written);
  engine::LocalParts berlin = read.ToLocal();
  EXPECT_EQ(berlin.hour, 18);  // 23:30 at UTC+7 is 18:30 at UTC+2 (summer time)
  EXPECT_EQ(berlin.minute, 30);
  // Midnight is taken in the zone set now. Midnight in the writing zone would read as hour 19 in
  // Berlin, and UTC midnight as hour 2.
  EXPECT_EQ(read.Date().ToLocal().hour, 0);
}

TEST_F(ClockRandomTest, FixedClockMovesWithFrames) {
  DateTime start = engine::Clock::Now();
  RunSeconds(2.f);
  EXPECT_NEAR((engine::Clock::Now() - start).TotalSeconds(), 2.0, 1e-3);
  engine::Clock::Advance(86400);
  // The two seconds from the frames still count: 86402 s is 1.00002 days, inside the tolerance.
  EXPECT_NEAR((engine::Clock::Now() - start).TotalDays(), 1.0, 1e-4);
}

TEST_F(ClockRandomTest, RangesAndSeeding) {
  std::set<int> ints;
  bool floatHitsEnds = false;
  float lo = 1.f, hi = 0.f;
  for (int i = 0; i < 20000; ++i) {
    // The upper bound is exclusive for integers, so 4 must not appear, while RangeFloat below may
    // return both of its ends.
    int v = engine::Random::RangeInt(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4);
    ints.insert(v);
    float f = engine::Random::RangeFloat(0.f, 1.f);
    ASSERT_GE(f, 0.f);
    ASSERT_LE(f, 1.f);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
    int p = engine::Random::Percent();
    ASSERT_GE(p, 0);
    ASSERT_LE(p, 99);
  }
  // Both ends of the range must be approached. The chance that 20000 even draws all miss a band of
  // 0.001 is about e to the power -20.
  floatHitsEnds = lo < 0.001f && hi > 0.999f;
  EXPECT_EQ(ints, (std::set<int>{1, 2, 3}));
  EXPECT_TRUE(floatHitsEnds);
  EXPECT_EQ(engine::Random::RangeInt(5, 5), 5) << "an empty range gives its lower bound";
  // Seeding again with the same value must repeat the sequence from its start.
  engine::Random::InitState(7);
  int a = engine::Random::RangeInt(0, 1000000);
  engine::Random::InitState(7);
  EXPECT_EQ(engine::Random::RangeInt(0, 1000000), a);
}

// Six fresh installs once all drew the same first PvP shop hero: starts a few nanoseconds (or one
// process id) apart must not draw alike, as an unseeded process seeds itself.
TEST_F(ClockRandomTest, FreshProcessesStartingMomentsApartDrawDifferentFirstValues) {
  using Sources = engine::Random::SeedSources;
  const Sources base{
      .device = 0, .steadyNanos = 86'400'000'000'123, .systemNanos = 1'773'550'800'000'000'000, .processId = 4242};
  struct Case {
    const char* what;
    void (*next)(Sources&, std::uint64_t);
  };
  const Case cases[] = {
      {"clocks 3 ns apart, no entropy device",
       [](Sources& s, std::uint64_t i) {
         s.steadyNanos += 3 * i;
         s.systemNanos += 3 * i;
       }},
      {"consecutive process ids, the same clock readings", [](Sources& s, std::uint64_t i) { s.processId += i; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::set<int> firstHeroes;
    for (std::uint64_t i = 0; i < 16; ++i) {
      // A fresh copy for each start, so the offsets do not add up: start 15 is 45 ns after the
      // base, and start 0 is the base itself.
      Sources start = base;
      c.next(start, i);
      engine::Random::InitState(engine::Random::MixSeed(start));
      firstHeroes.insert(engine::Random::RangeInt(1, 31));
    }
    // Sixteen even draws from 30 values give about 12.6 different ones, so 8 allows for chance
    // repeats but fails if the starts draw alike.
    EXPECT_GE(firstHeroes.size(), 8u) << "16 starts, 30 heroes";
  }

  // Two real readings (the entropy device and the clocks move on) start two different generators.
  const std::uint64_t first = engine::Random::MixSeed(Sources::Read());
  EXPECT_NE(engine::Random::MixSeed(Sources::Read()), first);
}

}  // namespace
