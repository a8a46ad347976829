#pragma once
// How strong a bot is by its PvP rank: its friend-zone rewards, every hero's star and the gems in
// every hero's three slots (a health, a damage and a crit gem, all of one level).
#include <array>

struct BotBand {
  int highestRank = 0;          // the band holds the ranks up to this one
  const char* builder = "";     // the builder that makes its bots (for the log)
  std::array<bool, 5> rewards{};  // friend-zone rewards 0 to 4 taken
  int star = 0;
  std::array<int, 3> slot{};    // gem ids of slots 0, 1 and 2; 0 empty

  // The band of `rank` (ranks of 0 and below fall into the strongest); nullptr from 5000 on, where
  // no bot is made.
  static const BotBand* Of(int rank);
};
