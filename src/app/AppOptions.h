#pragma once
// The game executable's command line.
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  bool headless = false;
  std::optional<double> seconds;  // run this long, then exit
  std::string error;              // set when the command line could not be read

  static AppOptions Parse(const std::vector<std::string>& args);
  static const char* Usage();
};
