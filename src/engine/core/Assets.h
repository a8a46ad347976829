#pragma once
// Text assets (the CSV tables, the localisation table, skeleton data) by path below the assets
// folder, e.g. "tables/heroes.csv". The folder is, in order: the one set with SetRoot, the
// CATS_ASSETS environment variable, "assets" next to the executable (an installed tree), then the
// source tree's assets folder compiled in for development and tests.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Assets {
 public:
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path Root();
  // The whole file as text, or nothing (with an error line) when it is missing or unreadable.
  // A path that leaves the assets folder ("..", absolute) is refused the same way.
  static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace engine
