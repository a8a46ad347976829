/*
 * Feeds raw answers to MissingRanks::Read and checks the ranks it returns, whether it stopped, and
 * at which entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/botupload/MissingRanks.h"

namespace {

TEST(MissingRanksTest, EveryEntryIsWalkedUntilOneIsNotARank) {
  struct Case {
    const char* answer;
    std::vector<int> ranks;
    bool stopped;
  };
  // The rows around 2147483647 pin the range of int: both limits are read, and one past the upper
  // limit stops the walk like any text that is no number.
  const Case cases[] = {
      {"1500#1501", {1500, 1501}, false},
      {"5000", {5000}, false},  // read; the walk skips it
      {"", {}, true},           // one empty entry
      {"1500#1500", {1500, 1500}, false},
      {"1500#abc#1600", {1500}, true},
      {"1500#", {1500}, true},
      {" 1500 \r\n", {1500}, false},
      {"+1500", {1500}, false},
      {"-3", {-3}, false},
      {"999#1500", {999, 1500}, false},
      {"99999999999", {}, true},
      {"2147483647#-2147483648", {2147483647, -2147483648}, false},
      {"2147483648", {}, true},
      {"1500##1600", {1500}, true},
      {"15 00", {}, true},
      {"++15", {}, true},
      {"0x10", {}, true},
  };
  for (const Case& c : cases) {
    MissingRanks walk = MissingRanks::Read(c.answer);
    EXPECT_EQ(walk.ranks, c.ranks) << '"' << c.answer << '"';
    EXPECT_EQ(walk.stopped, c.stopped) << '"' << c.answer << '"';
    if (walk.stopped) {
      // stopEntry counts from zero. Each entry before it gave one rank, so it equals the number of
      // ranks: 1 for "1500#abc#1600".
      EXPECT_EQ(walk.stopEntry, c.ranks.size()) << c.answer;
    }
  }
}

}  // namespace
