#include "engine/render/SpriteLook.h"

#include <cstdint>

namespace engine {

Color SpriteLook::ColorOf(std::string_view path) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (char c : path) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  // Hue from the hash; fixed saturation and value keep labels readable on every shape.
  float h = static_cast<float>(hash % 360u) / 60.f;
  float s = 0.45f, v = 0.85f;
  // For hash % 360 = 200, h is 3.33, so sector is 3 and f is 0.33; with p = 0.47 and q = 0.72 the
  // colour is the light blue (0.47, 0.72, 0.85).
  int sector = static_cast<int>(h) % 6;
  float f = h - static_cast<float>(static_cast<int>(h));
  float p = v * (1.f - s), q = v * (1.f - s * f), t = v * (1.f - s * (1.f - f));
  switch (sector) {
    case 0:
      return {v, t, p, 1.f};
    case 1:
      return {q, v, p, 1.f};
    case 2:
      return {p, v, t, 1.f};
    case 3:
      return {p, q, v, 1.f};
    case 4:
      return {t, p, v, 1.f};
    default:
      return {v, p, q, 1.f};
  }
}

std::optional<Color> SpriteLook::ColorOfSkin(std::string_view skin) {
  if (skin == "red") return Color{0.9f, 0.25f, 0.25f, 1.f};
  if (skin == "green") return Color{0.3f, 0.8f, 0.35f, 1.f};
  if (skin == "blue") return Color{0.3f, 0.45f, 0.95f, 1.f};
  if (skin == "yellow") return Color{0.95f, 0.85f, 0.25f, 1.f};
  return std::nullopt;
}

std::string_view SpriteLook::LabelOf(std::string_view path) {
  std::size_t slash = path.find_last_of('/');
  // The result points into path and is valid only as long as path's characters are; a path ending
  // in '/' gives an empty label.
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

Color SpriteLook::Grey(Color c) {
  float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {y, y, y, c.a};
}

}  // namespace engine
