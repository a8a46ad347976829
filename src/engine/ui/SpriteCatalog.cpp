/*
 * Keeps one program-wide map from sprite path to native size; registering a path again replaces
 * its size.
 */
#include "engine/ui/SpriteCatalog.h"

#include <map>

namespace engine {
namespace {

// The transparent std::less<> lets NativeSize search by string_view without building a string.
std::map<std::string, Vector2, std::less<>>& Sizes() {
  static std::map<std::string, Vector2, std::less<>> sizes;
  return sizes;
}

}  // namespace

void SpriteCatalog::SetNativeSize(std::string path, Vector2 size) { Sizes()[std::move(path)] = size; }

Vector2 SpriteCatalog::NativeSize(std::string_view path) {
  auto& sizes = Sizes();
  auto it = sizes.find(path);
  return it == sizes.end() ? kDefaultNativeSize : it->second;
}

}  // namespace engine
