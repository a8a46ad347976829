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
struct SDL_Surface;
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
  // The same picture turned `degrees` counter-clockwise on screen (rounded to kTurnStep) and
  // mirrored when `flipX`, centred on a square texture as wide as the picture's diagonal (upright,
  // the picture's own box); its size in `outW` x `outH`, for a picture rasterised at `stepW` x
  // `stepH` (the drawer scales by the box's size over that). Made by resampling the upright picture's pixels once, not by drawing the SVG again,
  // so that a posed figure is plain texture copies (the software renderer's turned triangles are
  // far slower).
  // `exact` keeps the asked size (a part at rest size is then a plain unscaled copy, the software
  // renderer's fastest); otherwise it is stepped like Get's (parts whose size is animated).
  SDL_Texture* GetTurned(std::string_view file, int width, int height, Color tint, float degrees, bool flipX,
                         bool exact, int& outW, int& outH, int& stepW, int& stepH);
  static constexpr float kTurnStep = 4.f;
  // How many rasterisations ran since the cache was made (benchmarks check a frame adds none).
  std::uint64_t Rasterised() const { return rasterised; }
  std::uint64_t Turned() const { return turned; }
  std::size_t Size() const { return textures.size(); }
  // The pixel size a request is rounded to (one step of about 12% above 32 pixels).
  static int Step(int pixels);

 private:
  SDL_Texture* Make(const std::string& file, int width, int height, Color tint, bool opaque);
  // The upright picture's pixels (kept for turning), or nullptr.
  SDL_Surface* Upright(std::string_view file, int width, int height, Color tint);
  void StepSize(int width, int height, bool opaque, int& w, int& h) const;

  SDL_Renderer* renderer;
  std::unordered_map<std::string, SDL_Texture*> textures;  // by file, size and tint; nullptr: failed
  std::unordered_map<std::string, bool> broken;            // files that failed once
  std::unordered_map<std::string, SDL_Surface*> surfaces;  // upright pixels of turned pictures
  struct TurnedTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  std::unordered_map<std::string, TurnedTexture> turnedTextures;
  std::string key;                                         // reused, keeps lookups allocation-free
  std::string turnedKey;
  std::uint64_t rasterised = 0;
  std::uint64_t turned = 0;
};

}  // namespace engine
