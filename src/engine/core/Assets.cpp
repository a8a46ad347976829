/*
 * Finds the assets directory and reads whole files below it. The root is looked up on each load,
 * so a new SetRoot applies from the next one.
 */
#include "engine/core/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path& OverrideRoot() {
  static std::filesystem::path root;
  return root;
}

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // An empty result makes Root test "assets" relative to the working directory.
  return ec ? std::filesystem::path{} : exe.parent_path();
}

}  // namespace

void Assets::SetRoot(std::filesystem::path root) { OverrideRoot() = std::move(root); }

std::filesystem::path Assets::Root() {
  // An empty path counts as not set, so SetRoot with one returns to the lookup below.
  if (!OverrideRoot().empty()) return OverrideRoot();
  if (const char* env = std::getenv("CATS_ASSETS"); env && *env) return env;
  std::error_code ec;
  auto installed = ExecutableDir() / "assets";
  if (std::filesystem::is_directory(installed, ec)) return installed;
  return CATS_SOURCE_ASSETS;
}

std::optional<std::string> Assets::LoadText(std::string_view path) {
  std::filesystem::path relative(path);
  bool escapes = relative.is_absolute();
  // Whole parts are compared: "a/../b" is refused, while "a..b" is an ordinary name.
  for (const auto& part : relative) escapes = escapes || part == "..";
  if (escapes || path.empty()) {
    Log::Error("assets: refused path '" + std::string(path) + "'");
    return std::nullopt;
  }
  std::ifstream in(Root() / relative, std::ios::binary);
  if (!in) {
    Log::Error("assets: missing text asset '" + std::string(path) + "'");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine
