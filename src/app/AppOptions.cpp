#include "app/AppOptions.h"

#include <cstdlib>

AppOptions AppOptions::Parse(const std::vector<std::string>& args) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--seconds" && i + 1 < args.size()) {
      char* end = nullptr;
      double value = std::strtod(args[++i].c_str(), &end);
      if (end == args[i].c_str() || *end != '\0' || value < 0.0) {
        options.error = "--seconds takes a number of seconds, not '" + args[i] + "'";
      } else {
        options.seconds = value;
      }
    } else {
      options.error = "unknown option '" + arg + "'";
    }
  }
  return options;
}

const char* AppOptions::Usage() {
  return "usage: cats [--headless] [--seconds S]\n"
         "  --headless   run the frame loop without a window\n"
         "  --seconds S  run S seconds of frames, then exit\n";
}
