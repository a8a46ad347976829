// The kitchen's time from its saved record and the clock: idle, cooking with the seconds left,
// done, damaged records read as idle, and stamps far off in either direction without overflow.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "data/KitchenTime.h"

namespace {

using engine::DateTime;
using State = KitchenTime::State;

// A fixed instant, 1,800,000,000 seconds after the Unix epoch, so that the remaining seconds in
// the rows don't depend on when the test runs.
const DateTime kNow = DateTime::FromUtcTicks(DateTime::kUnixEpochTicks + 1'800'000'000LL * DateTime::kTicksPerSecond);

// `stove` counts from 1 and has to be 1 to 3, as it picks the stamp at `stove - 1`. A negative
// `secondsAgo` puts the start after kNow, which is how the rows set the clock back.
Kitchen_Save Cooking(int stove, double secondsAgo) {
  Kitchen_Save save;
  save.idCooking = stove;
  save.timeKitchen[static_cast<std::size_t>(stove - 1)] = kNow.AddSeconds(-secondsAgo).ToBinary();
  return save;
}

}  // namespace

TEST(KitchenTimeTest, ReadsEachStoveFromItsStartAndTheClock) {
  struct Row {
    const char* name;
    Kitchen_Save save;
    State state;
    int stove;
    std::int64_t remaining;
    bool damaged;
  };
  Kitchen_Save farPast;
  farPast.idCooking = 3;
  farPast.timeKitchen[2] = 1;  // a stamp of a tick after year 1
  Kitchen_Save farFuture;
  farFuture.idCooking = 1;
  farFuture.timeKitchen[0] = std::numeric_limits<std::int64_t>::max();
  // The rows fix the full times at 1800, 3600 and 5400 seconds for stoves 1 to 3. Elapsed time
  // drops its fraction toward zero: 0.9 s in still leaves 3600, and -0.5 s leaves 1800, where
  // rounding down would give 1801. A start 300 s ahead adds to the wait: 5400 + 300 = 5700.
  const Row rows[] = {
      {"idle", Kitchen_Save{}, State::Idle, 0, 0, false},
      {"just started", Cooking(1, 0.), State::Cooking, 1, 1800, false},
      {"a fraction of a second in", Cooking(2, 0.9), State::Cooking, 2, 3600, false},
      {"one second in", Cooking(3, 1.), State::Cooking, 3, 5399, false},
      {"one second left", Cooking(2, 3599.), State::Cooking, 2, 1, false},
      {"exactly done", Cooking(2, 3600.), State::Done, 2, 0, false},
      {"days later", Cooking(1, 86400. * 3), State::Done, 1, 0, false},
      {"clock set back 5 minutes", Cooking(3, -300.), State::Cooking, 3, 5700, false},
      {"clock set back a fraction", Cooking(1, -0.5), State::Cooking, 1, 1800, false},
      {"started in year 1", farPast, State::Done, 3, 0, false},
      {"started at the end of time", farFuture, State::Cooking, 1, 0, false},  // remaining checked below
      {"stove 4", Kitchen_Save({1, 1, 1}, 4), State::Idle, 0, 0, true},
      {"stove -2", Kitchen_Save({1, 1, 1}, -2), State::Idle, 0, 0, true},
      {"no start", Kitchen_Save({0, 5, 5}, 1), State::Idle, 0, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const KitchenTime time = KitchenTime::At(row.save, kNow);
    EXPECT_EQ(time.state, row.state);
    EXPECT_EQ(time.stove, row.stove);
    // Only the presence of a damage text is compared, not its wording.
    EXPECT_EQ(!time.damage.empty(), row.damaged);
    if (std::string(row.name) == "started at the end of time") {
      // The bound is 15,768,000,000 seconds, beyond a 32-bit int, so a remaining time narrowed on
      // the way fails here. The LL keeps the product itself in 64 bits.
      EXPECT_GT(time.remaining, 1800LL * 1000 * 365 * 24) << "thousands of years, in 64 bits";
    } else {
      EXPECT_EQ(time.remaining, row.remaining);
    }
  }
}
