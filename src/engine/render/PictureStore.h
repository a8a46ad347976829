#pragma once
// Pictures that arrive at run time (the country flags downloaded as PNG) registered under a sprite
// name; an Image or SpriteRenderer whose sprite is that name draws the real picture instead of a
// labelled shape. Decoded once with SDL_image; the store is emptied between tests. Main thread.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

class PictureStore {
 public:
  // Decodes `bytes` (PNG or any format SDL_image reads) under `spriteName`, replacing an earlier
  // picture of that name. Bad bytes log a "render:" error and register nothing.
  static bool Register(std::string_view spriteName, std::span<const std::uint8_t> bytes);
  static bool Has(std::string_view spriteName);
  static void Remove(std::string_view spriteName);
  static void Clear();
  // The decoded picture (owned by the store) or nullptr.
  static SDL_Surface* Find(std::string_view spriteName);
  // Changes whenever a picture is added, replaced or removed, so that drawers can refresh
  // textures made from the store.
  static std::uint64_t Generation();
};

}  // namespace engine
