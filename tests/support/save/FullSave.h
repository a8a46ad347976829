#pragma once
// A full player save written into the current settings store: past the tutorial ("Tut" 4), 30
// heroes at various levels, stars and fragments (heroes 1 to 20 and 24 unlocked), currencies,
// a full gem bag and gems in slots, cookies, a stove cooking, a finished mission, a bought offer,
// first-clear rewards, the friend zone's first two rewards taken, and both date stamps. The hub's
// scene tests and benchmarks load the hub from it in memory; write_full_save puts it in a file for
// `cats --prefs`. Times are taken from engine::Clock::Now().
#include <string>

namespace full_save {

struct Options {
  int energy = 87;
  double energyStampSecondsAgo = 100.;  // "TimeEnergy"
  int gold = 125400;
  int diamond = 940;
  int ticket = 12;
  int levelGamePlay = 24;
  int nextLevel = 0;
  int tut = 4;
  int cookingStove = 2;              // 0 idle
  double cookingMinutesAgo = 75.;    // stove 2 cooks 60 minutes: ready
  bool missionDone = true;           // mission 0 reached its target, reward not taken
  int boughtPackage = 2;             // -1 none
  std::string nameUser = "Captain Whiskers";
  int idAvatar = 7;
};

void Write(const Options& options = {});

}  // namespace full_save
