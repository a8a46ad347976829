#pragma once
// The game server's answer to "missingRank": ranks joined by '#'. Every entry is walked in order,
// empty ones included (an empty answer is one empty entry); the walk stops at the first entry that
// is not a whole decimal number in 32 bits, keeping the ranks before it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct MissingRanks {
  std::vector<int> ranks;  // in the answer's order, repeats kept
  bool stopped = false;    // an entry was not a number
  std::size_t stopEntry = 0;  // its position among the entries
  std::string stopReason;     // for the log

  static MissingRanks Read(std::string_view answer);
};
