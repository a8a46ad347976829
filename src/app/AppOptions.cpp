/*
 * Turns the command line into one AppOptions value, or into an error text. FromCommandLine first
 * lets GameSettings take its part of argv, then hands what is left to Parse, which walks the
 * arguments once and stops at the first error. Small readers in the unnamed namespace check each
 * value's form and range, returning false on a bad one while Parse words the message. Taps,
 * presses and drag steps end up in one list sorted by time. Checks that involve several options
 * run after the walk, so the order of options does not matter to them.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "platform/settings/GameSettings.h"

namespace {

// A finite number and nothing else ("nan", "inf" and overflowing ones are refused).
bool ReadNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // The first test refuses text with no number in it, such as an empty string; the second refuses
  // leftovers, so "12x" fails because end stops at the x. Note that out is written even when the
  // result is false.
  return end != text.c_str() && *end == '\0' && std::isfinite(out);
}

// Converting a double beyond float's range is undefined behaviour, so coordinates are tested
// before the cast: 1e39 is finite as a double but exceeds float's maximum of about 3.4e38.
bool FitsFloat(double value) { return std::fabs(value) <= std::numeric_limits<float>::max(); }

// "X,Y@S"
bool ReadTap(const std::string& text, ScriptedTap& tap) {
  std::size_t comma = text.find(',');
  std::size_t at = text.find('@', comma == std::string::npos ? 0 : comma);
  if (comma == std::string::npos || at == std::string::npos) return false;
  double x = 0, y = 0, s = 0;
  if (!ReadNumber(text.substr(0, comma), x) || !ReadNumber(text.substr(comma + 1, at - comma - 1), y) ||
      !ReadNumber(text.substr(at + 1), s) || s < 0.0 || !FitsFloat(x) || !FitsFloat(y)) {
    return false;
  }
  // Written only once every part has passed, so a refused text leaves the caller's tap as it was.
  // The time stays a double; only the coordinates are narrowed.
  tap = {static_cast<float>(x), static_cast<float>(y), s};
  return true;
}

// "X1,Y1:X2,Y2@S": the pointer goes down at the first point at S seconds, moves a step a frame (60
// a second) along the line and comes up at the second point kDragSeconds later.
bool ReadDrag(const std::string& text, std::vector<ScriptedTap>& taps) {
  std::size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  ScriptedTap from, to;
  // The first point has no time of its own, so "@0" is added to make it a form ReadTap accepts. A
  // time typed there is refused: "1,2@3" becomes "1,2@3@0", whose time part "3@0" is not a number.
  // Both points are read before anything is pushed, so a bad drag adds no steps.
  if (!ReadTap(text.substr(0, colon) + "@0", from) || !ReadTap(text.substr(colon + 1), to)) return false;
  // Adding 0.5 rounds to the nearest frame instead of cutting down: 0.3 s gives 18.5, hence 18
  // steps, even if the product lands just under 18.
  constexpr int kSteps = static_cast<int>(AppOptions::kDragSeconds * 60.0 + 0.5);
  const double start = to.at;
  // Both ends are included, so 18 steps push 19 entries: one Down, 17 Moves and one Up. For a drag
  // starting at 2 s, step 9 has f = 0.5, the middle of the line, at 2.15 s.
  for (int step = 0; step <= kSteps; ++step) {
    float f = static_cast<float>(step) / kSteps;
    ScriptedTap::Pointer pointer = step == 0        ? ScriptedTap::Pointer::Down
                                   : step == kSteps ? ScriptedTap::Pointer::Up
                                                    : ScriptedTap::Pointer::Move;
    taps.push_back({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f,
                    start + AppOptions::kDragSeconds * step / kSteps, {}, pointer});
  }
  return true;
}

// A whole decimal number in [lo, hi].
bool ReadWhole(const std::string& text, long long lo, long long hi, long long& out) {
  if (text.empty() || text.size() > 19) return false;
  // Digits only, so "-1", "+5" and " 5" are refused here, though stoll by itself would take them.
  // Leading zeros pass: "007" reads as 7.
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  out = std::stoll(text);
  return out >= lo && out <= hi;
}

// "A,B,C": three hero ids 1 to 30.
bool ReadTeam(const std::string& text, std::vector<int>& team) {
  std::vector<int> ids;
  std::size_t start = 0;
  // The <= matters for a trailing comma: in "1,2,3," start ends up equal to the size, the last
  // part is empty and ReadWhole refuses it. With < the loop would end there and accept the text.
  // An empty text is refused in the same way.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    long long id = 0;
    if (!ReadWhole(part, 1, 30, id)) return false;
    ids.push_back(static_cast<int>(id));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (ids.size() != 3) return false;
  // Assigned only after all three ids are read, so a refused list leaves the earlier team in
  // place. Order and repeats are kept as given.
  team = ids;
  return true;
}

// "NAME@S": a button's object name and a time.
bool ReadPress(const std::string& text, ScriptedTap& press) {
  std::size_t at = text.rfind('@');
  double s = 0;
  if (at == std::string::npos || at == 0 || !ReadNumber(text.substr(at + 1), s) || s < 0.0) return false;
  press = {0.f, 0.f, s, text.substr(0, at)};
  return true;
}

}  // namespace

AppOptions AppOptions::Parse(const std::vector<std::string>& args) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size() && options.error.empty(); ++i) {
    const std::string& arg = args[i];
    bool hasValue = i + 1 < args.size();
    // An option that takes a value must be listed here as well as have its branch below;
    // otherwise, given last with no value, it would be reported as unknown. The next argument is
    // taken whatever it looks like, so "--prefs --verbose" names a file "--verbose".
    bool takesValue = arg == "--seconds" || arg == "--prefs" || arg == "--screenshot" || arg == "--tap" || arg == "--press" ||
                      arg == "--drag" || arg == "--battle" || arg == "--challenge" || arg == "--team" || arg == "--seed";
    if (takesValue && !hasValue) {
      options.error = arg + " needs a value";
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--debug-draw") {
      options.debugDraw = true;
    } else if (arg == "--seconds" && hasValue) {
      double value = 0.0;
      // The ++i consumes the value, so args[i] in the message is the value while arg still refers
      // to the option. The other branches follow the same pattern. The limit is spelled out in the
      // message and has to follow kLongestRun.
      if (!ReadNumber(args[++i], value) || value < 0.0 || value > kLongestRun) {
        options.error = "--seconds takes a number of seconds up to 864000 (ten days), not '" + Echo(args[i]) + "'";
      } else {
        options.seconds = value;
      }
    } else if (arg == "--prefs" && hasValue) {
      options.prefs = args[++i];
    } else if (arg == "--screenshot" && hasValue) {
      options.screenshot = args[++i];
      // An empty name has to be an error, because the check at the end reads an empty screenshot
      // as the option not being given.
      if (options.screenshot.empty()) options.error = "--screenshot needs a file name";
    } else if (arg == "--tap" && hasValue) {
      ScriptedTap tap;
      if (!ReadTap(args[++i], tap)) {
        options.error = "--tap takes X,Y@S (canvas coordinates at S seconds), not '" + args[i] + "'";
      } else {
        options.taps.push_back(tap);
      }
    } else if (arg == "--press" && hasValue) {
      ScriptedTap press;
      if (!ReadPress(args[++i], press)) {
        options.error = "--press takes NAME@S (a button's name at S seconds), not '" + Echo(args[i]) + "'";
      } else {
        options.taps.push_back(press);
      }
    } else if (arg == "--drag" && hasValue) {
      if (!ReadDrag(args[++i], options.taps)) {
        options.error = "--drag takes X1,Y1:X2,Y2@S (canvas coordinates, starting at S seconds), not '" +
                        Echo(args[i]) + "'";
      }
    } else if (arg == "--battle" && hasValue) {
      long long level = 0;
      if (!ReadWhole(args[++i], 1, 60, level)) {
        options.error = "--battle takes a level from 1 to 60, not '" + args[i] + "'";
      } else {
        options.battle = static_cast<int>(level);
      }
    } else if (arg == "--challenge" && hasValue) {
      long long number = 0;
      if (!ReadWhole(args[++i], 1, 6, number)) {
        options.error = "--challenge takes a challenge from 1 to 6, not '" + args[i] + "'";
      } else {
        options.challenge = static_cast<int>(number);
      }
    } else if (arg == "--tutorial") {
      options.tutorial = true;
    } else if (arg == "--team" && hasValue) {
      if (!ReadTeam(args[++i], options.team)) {
        options.error = "--team takes three hero ids from 1 to 30 as A,B,C, not '" + args[i] + "'";
      }
    } else if (arg == "--seed" && hasValue) {
      long long seed = 0;
      if (!ReadWhole(args[++i], 0, std::numeric_limits<long long>::max(), seed)) {
        options.error = "--seed takes a whole number, not '" + args[i] + "'";
      } else {
        options.seed = static_cast<std::uint64_t>(seed);
      }
    } else {
      options.error = "unknown option '" + Echo(arg) + "'";
    }
  }
  // Taps happen by their time; those given for the same moment keep their order.
  std::stable_sort(options.taps.begin(), options.taps.end(),
                   [](const ScriptedTap& a, const ScriptedTap& b) { return a.at < b.at; });
  // Zero means not given, which works because the accepted levels and challenges start at 1.
  // Repeating one option does not count twice: "--battle 3 --battle 5" is one start, with level 5.
  const int starts = (options.battle != 0) + (options.challenge != 0) + options.tutorial;
  // The team is compared by value with the default, so typing "--team 1,2,3" counts as not giving
  // one. This list must match the default in AppOptions, or a plain run without --team would be
  // refused.
  const bool teamGiven = options.team != std::vector<int>{1, 2, 3};
  if (options.error.empty() && starts > 1) {
    options.error = "--battle, --challenge and --tutorial each start a battle: give one of them";
  } else if (options.error.empty() && starts == 0 && teamGiven) {
    options.error = "--team goes with --battle LEVEL or --challenge N";
  } else if (options.error.empty() && options.tutorial && teamGiven) {
    options.error = "--tutorial plays the first battle's own team; --team does not go with it";
  }
  if (options.error.empty() && !options.screenshot.empty() && !options.seconds) {
    options.error = "--screenshot needs --seconds S (the time of the frame to render)";
  }
  // After an error the other fields hold whatever was read up to that point, so callers need to
  // look at error first, as FromCommandLine does.
  return options;
}

AppOptions AppOptions::FromCommandLine(int argc, const char* const* argv) {
  platform::GameSettings::CommandLine settings = platform::GameSettings::Load(argc, argv);
  AppOptions options = Parse(settings.rest);
  // A settings error replaces one from Parse. Either way the function returns before the log is
  // set up.
  if (!settings.error.empty()) options.error = settings.error;
  if (!options.error.empty()) return options;
  // A game's console stays quiet: the debug lines are still kept for whoever reads the log.
  engine::Log::SetEcho(options.verbose, true);
  // Logged after SetEcho, so that --verbose already decides whether these lines reach the console.
  engine::Log::Debug("settings:\n" + platform::GameSettings::Current().Describe());
  return options;
}

std::string AppOptions::Echo(const std::string& text) {
  // Characters, not bytes: a cut never splits a UTF-8 sequence.
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: in "é" (C3 A9) only C3
    // starts a character. The cut falls just before the first character past kLongestEcho, so a
    // text of exactly that length comes back whole, without dots.
    bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts && ++characters > kLongestEcho) return text.substr(0, i) + "...";
  }
  return text;
}

std::string AppOptions::Usage() {
  // The ranges and times in this text are typed by hand. A change to a limit in Parse, or to
  // kDragSeconds, has to be repeated here.
  std::string usage =
      "usage: cats [--headless] [--seconds S] [--screenshot FILE.png] [--tap X,Y@S ...] [--press NAME@S ...]\n"
      "            [--drag X1,Y1:X2,Y2@S ...] [--prefs FILE] [--setting NAME=VALUE ...] [--verbose] [--seed N]\n"
      "            [--debug-draw]\n"
      "            [--battle LEVEL | --challenge N [--team A,B,C]] [--tutorial]\n"
      "  --headless            run without a window, game time in 1/60 s frames as fast as the machine\n"
      "                        allows: --seconds S is S seconds of game time, not of the clock\n"
      "  --seconds S           run S seconds of frames (up to ten days), then exit\n"
      "  --screenshot FILE     render the frame at S seconds with the software renderer into a PNG\n"
      "                        and exit (needs no display)\n"
      "  --tap X,Y@S           tap the canvas (1920 x 1080, y up) at X,Y at S seconds; repeatable\n"
      "  --press NAME@S        tap the button named NAME at S seconds, as a player would; repeatable;\n"
      "                        no such button then (or one scrolled out of view) ends the run with\n"
      "                        status 3\n"
      "  --drag X1,Y1:X2,Y2@S  drag on the canvas from X1,Y1 to X2,Y2 over 0.3 s starting at S seconds,\n"
      "                        as a finger would (it scrolls the list under X1,Y1); repeatable\n"
      "  --prefs FILE          keep the player's saved state in FILE (default: the player's data folder,\n"
      "                        $XDG_DATA_HOME/cats/settings.db or ~/.local/share/cats/settings.db)\n"
      "  --setting NAME=VALUE  a game setting (also CATS_NAME in the environment), NAME one of\n";
  // The setting names come from GameSettings at run time, which is why the text is put together in
  // pieces; the spaces line them up with the descriptions above.
  usage += "                        " + platform::GameSettings::Names() + "\n";
  usage += "  --verbose             debug lines on the console too (error lines always show)\n";
  usage += "  --debug-draw          for developers: labelled shapes (sprite paths, rig and animation names)\n"
           "                        over the pictures\n";
  usage +=
      "  --battle LEVEL        developer start: straight into the battle of LEVEL (1 to 60) with the\n"
      "                        saved state of --prefs; pickups pay into it\n"
      "  --team A,B,C          the team of that battle, three hero ids 1 to 30 (default 1,2,3; not saved)\n"
      "  --challenge N         developer start: straight into boss challenge N (1 to 6, boss N + 14)\n"
      "                        with its rewards, as the challenge screen hands it over\n"
      "  --tutorial            developer start: the tutorial's first battle with its team 1, 2, 13;\n"
      "                        its end saves the tutorial stage 1 into --prefs\n"
      "  --seed N              seed the random source at the start, for a run (a battle, the hub's draws)\n"
      "                        that plays the same every time; without it every run differs\n";
  return usage;
}
