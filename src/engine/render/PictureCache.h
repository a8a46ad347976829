#pragma once
// Textures of the art's SVG pictures, rasterised once for each (picture, pixel size, tint) and kept
// for the renderer's life, so that a frame only copies textures and draws no SVG. Sizes are rounded
// up to a few steps (a tweened pop-in reuses its texture, scaled by the blit) and capped at the
// output's size. A file that is missing or does not rasterise logs one "render:" line and stays
// missing: the caller draws the labelled shape. Main thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class PictureCache {
 public:
  explicit PictureCache(SDL_Renderer* renderer);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The texture of `file` (below art/) at about width x height pixels with `tint` multiplied into
  // its colours, or nullptr when it cannot be had. `opaque` textures draw without blending.
  SDL_Texture* Get(std::string_view file, int width, int height, Color tint, bool opaque = false);
  // How many rasterisations ran since the cache was made (benchmarks check a frame adds none).
  std::uint64_t Rasterised() const { return rasterised; }
  std::size_t Size() const { return textures.size(); }
  // The pixel size a request is rounded to (one step of about 12% above 32 pixels).
  static int Step(int pixels);

 private:
  SDL_Texture* Make(const std::string& file, int width, int height, Color tint, bool opaque);

  SDL_Renderer* renderer;
  std::unordered_map<std::string, SDL_Texture*> textures;  // by file, size and tint; nullptr: failed
  std::unordered_map<std::string, bool> broken;            // files that failed once
  std::string key;                                         // reused, keeps lookups allocation-free
  std::uint64_t rasterised = 0;
};

}  // namespace engine
