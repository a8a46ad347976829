#pragma once
// The game executable's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A tap given on the command line at a time in seconds: canvas coordinates (1920 x 1080, y up),
// or with `button` the centre of the top-most active button of that object name at that moment.
struct ScriptedTap {
  float x = 0.f;
  float y = 0.f;
  double at = 0.0;
  std::string button{};
};

struct AppOptions {
  bool headless = false;
  std::optional<double> seconds;  // run this long, then exit
  std::string screenshot;         // render the frame at `seconds` into this PNG, then exit
  std::vector<ScriptedTap> taps;  // taps and presses by time; those of the same time in the order given
  std::string prefs;              // the settings-store file; empty: the player's data folder
  bool verbose = false;           // debug lines on the console too; error lines always show
  // Developer start straight into a battle: the level (1 to 60; 0 none), or a boss challenge (1 to
  // 6; 0 none), or the tutorial's first battle; the team (not for the tutorial) and the seed.
  int battle = 0;
  int challenge = 0;
  bool tutorial = false;
  std::vector<int> team{1, 2, 3};
  std::optional<std::uint64_t> seed;
  std::string error;              // set when the command line could not be read

  // The executable's own options (the --setting arguments taken out).
  static AppOptions Parse(const std::vector<std::string>& args);
  // The whole start of a run: applies the game settings (GameSettings::Load), reads the rest with
  // Parse, quiets the console unless --verbose and logs the settings (a debug line). With an error
  // nothing is logged.
  static AppOptions FromCommandLine(int argc, const char* const* argv);
  static std::string Usage();
};
