#pragma once
// The game executable's command line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A tap given on the command line at a time in seconds: canvas coordinates (1920 x 1080, y up),
// or with `button` the centre of the top-most active button of that object name at that moment.
// A drag is a pointer going down, moving frame by frame and coming up at canvas points.
struct ScriptedTap {
  enum class Pointer { Tap, Down, Move, Up };
  float x = 0.f;
  float y = 0.f;
  double at = 0.0;
  std::string button{};
  Pointer pointer = Pointer::Tap;
};

struct AppOptions {
  bool headless = false;
  std::optional<double> seconds;  // run this long, then exit
  std::string screenshot;         // render the frame at `seconds` into this PNG, then exit
  std::vector<ScriptedTap> taps;  // taps, presses and drags' steps by time; those of the same time in the order given
  std::string prefs;              // the settings-store file; empty: the player's data folder
  bool verbose = false;           // debug lines on the console too; error lines always show
  bool debugDraw = false;         // labelled shapes (sprite paths, rig names) over the pictures
  // Developer start straight into a battle: the level (1 to 60; 0 none), or a boss challenge (1 to
  // 6; 0 none), or the tutorial's first battle; the team (not for the tutorial). The seed of the
  // random source for any run, set again as a developer start's battle loads.
  int battle = 0;
  int challenge = 0;
  bool tutorial = false;
  std::vector<int> team{1, 2, 3};
  std::optional<std::uint64_t> seed;
  std::string error;              // set when the command line could not be read

  static constexpr double kLongestRun = 10.0 * 24 * 3600;  // --seconds: ten days of game time
  static constexpr double kDragSeconds = 0.3;              // a scripted drag, from its first point to its last
  static constexpr std::size_t kLongestEcho = 80;          // of a refused name, in an error message

  // The executable's own options (the --setting arguments taken out).
  static AppOptions Parse(const std::vector<std::string>& args);
  // The whole start of a run: applies the game settings (GameSettings::Load), reads the rest with
  // Parse, quiets the console unless --verbose and logs the settings (a debug line). With an error
  // nothing is logged.
  static AppOptions FromCommandLine(int argc, const char* const* argv);
  static std::string Usage();
  // `text` for an error message: at most kLongestEcho characters, then "...".
  static std::string Echo(const std::string& text);
};
