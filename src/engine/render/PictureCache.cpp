/*
 * Rasterises SVG files into textures and keeps them by file, size, colour and drawing mode, so
 * that repeated draws only look them up. Upright pictures go from Get to Make. Turned or mirrored
 * ones go through GetTurned, which takes a surface from Upright and resamples its pixels into a
 * new texture. Sizes are rounded to steps, so a growing box reuses a few textures. Failures are
 * stored as null entries, and files that cannot be read or parsed are also marked in a shared
 * list, so each is reported once and not loaded again. The cache owns what it returns.
 */
#include "engine/render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Longest side of a texture made here; a larger box has its texture stretched when drawn.
constexpr int kMaxPixels = 4096;
constexpr long kHalfSizeArea = 1000000;

// Used for the cache keys, with red in the top byte: full red, half green, no blue and full alpha
// print as ff8000ff. Colours that round to the same bytes share one entry.
Uint32 Packed(Color c) {
  auto ch = [](float v) { return static_cast<Uint32>(std::lround(Mathf::Clamp01(v) * 255.f)); };
  return ch(c.r) << 24 | ch(c.g) << 16 | ch(c.b) << 8 | ch(c.a);
}

// Multiplies every pixel of an ARGB8888 surface by the tint.
void Tint(SDL_Surface* surface, Color tint) {
  // White at full alpha would leave the pixels as they are, so the pass over them is skipped.
  if (tint.r >= 1.f && tint.g >= 1.f && tint.b >= 1.f && tint.a >= 1.f) return;
  // The factors run to 256 because the products are shifted right by 8. At full strength 255 * 256
  // >> 8 is still 255, where a factor of 255 would darken it to 254.
  Uint32 r = static_cast<Uint32>(Mathf::Clamp01(tint.r) * 256.f), g = static_cast<Uint32>(Mathf::Clamp01(tint.g) * 256.f),
         b = static_cast<Uint32>(Mathf::Clamp01(tint.b) * 256.f), a = static_cast<Uint32>(Mathf::Clamp01(tint.a) * 256.f);
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    // Rows are found through the pitch, which counts bytes and may be larger than four times the
    // width.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint32 p = row[x];
      Uint32 pa = (p >> 24) * a >> 8, pr = ((p >> 16) & 255) * r >> 8, pg = ((p >> 8) & 255) * g >> 8,
             pb = (p & 255) * b >> 8;
      row[x] = pa << 24 | pr << 16 | pg << 8 | pb;
    }
  }
  SDL_UnlockSurface(surface);
}

// SDL_image's SVG reader keeps a little memory when it fails on a file that is not SVG at all;
// such a file is refused before it reaches it.
bool LooksLikeSvg(const std::string& text) {
  // Asking for the closing tag too refuses a file that was cut short.
  return text.find("<svg") != std::string::npos && text.find("</svg>") != std::string::npos;
}

}  // namespace

// The key buffers are members with room reserved, so looking up a cached picture normally
// allocates nothing.
PictureCache::PictureCache(SDL_Renderer* target) : renderer(target) {
  key.reserve(128);
  turnedKey.reserve(128);
}

// Null entries are remembered failures and hold nothing to free. The renderer must still exist
// here, as the textures belong to it.
PictureCache::~PictureCache() {
  for (auto& [name, texture] : textures) {
    if (texture) SDL_DestroyTexture(texture);
  }
  for (auto& [name, turnedTexture] : turnedTextures) {
    if (turnedTexture.texture) SDL_DestroyTexture(turnedTexture.texture);
  }
  for (auto& [name, surface] : surfaces) {
    if (surface) SDL_FreeSurface(surface);
  }
}

void PictureCache::StepSize(int width, int height, bool opaque, int& w, int& h) const {
  // Round the larger side up to a step and keep the box's shape. Opaque layers (backdrops) keep
  // their exact size, so that their copy is a plain unscaled blit.
  int longSide = std::max(width, height);
  // A box of 100 x 50 steps to 102 on its long side and becomes 102 x 51. An opaque one of 5000 x
  // 2500 is only limited, to 4096 x 2048. The long side must be above zero because it divides
  // below; Get and GetTurned turn smaller sizes away first.
  int stepped = opaque ? std::min(longSide, kMaxPixels) : Step(longSide);
  double grow = static_cast<double>(stepped) / longSide;
  // The lower bound keeps a very thin box from rounding to zero pixels on its short side.
  w = std::clamp(static_cast<int>(std::lround(width * grow)), 1, kMaxPixels);
  h = std::clamp(static_cast<int>(std::lround(height * grow)), 1, kMaxPixels);
}

// Returns a surface that the cache keeps, so the caller must not free it. One surface serves every
// angle and both mirrorings of a picture at its size and tint, so the SVG is read once for all of
// them.
SDL_Surface* PictureCache::Upright(std::string_view file, int width, int height, Color tint) {
  key.assign(file);
  char tail[48];
  int n = SDL_snprintf(tail, sizeof tail, "|%dx%d|%08x", width, height, static_cast<unsigned>(Packed(tint)));
  key.append(tail, static_cast<std::size_t>(std::max(0, n)));
  if (auto it = surfaces.find(key); it != surfaces.end()) return it->second;
  std::string name = key;
  SDL_Surface* surface = nullptr;
  std::string path(file);
  // A file already known as broken skips the load and only gets a null entry for this size.
  if (!broken.count(path)) {
    std::optional<std::string> text = Assets::LoadText("art/" + path);
    if (!text) {
      Log::Error("render: picture file art/" + path + " is missing; its sprites show as labelled shapes");
      broken[path] = true;
    } else {
      ++rasterised;
      // The stream reads straight from the text without copying it, so the string has to live
      // until the stream is closed.
      SDL_RWops* stream = LooksLikeSvg(*text) ? SDL_RWFromConstMem(text->data(), static_cast<int>(text->size())) : nullptr;
      SDL_Surface* raw = stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
      if (stream) SDL_RWclose(stream);
      if (raw && raw->w > 0 && raw->h > 0) {
        // Stretched to the asked size, as the upright texture is when drawn.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        // The SVG reader keeps the drawing's own proportions, so the result can be smaller than
        // asked on one side. GetTurned reads exactly width x height pixels from this surface and
        // would run past its end without the resize.
        if (converted && (converted->w != width || converted->h != height)) {
          SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
          if (sized) {
            // Without blending the scaled copy carries colour and alpha over as they are.
            SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(converted, nullptr, sized, nullptr);
          }
          SDL_FreeSurface(converted);
          converted = sized;
        }
        surface = converted;
        if (surface) Tint(surface, tint);
      } else {
        Log::Error("render: picture file art/" + path + " does not load as SVG; its sprites show as labelled shapes");
        broken[path] = true;
      }
      if (raw) SDL_FreeSurface(raw);
    }
  }
  surfaces.emplace(std::move(name), surface);
  return surface;
}

// outW and outH receive the size of the texture, stepW and stepH the size of the picture inside
// it. The caller needs both: the ratio of its box to the stepped size tells how far to scale the
// whole texture.
SDL_Texture* PictureCache::GetTurned(std::string_view file, int width, int height, Color tint, float degrees,
                                     bool flipX, bool exact, int& outW, int& outH, int& stepW, int& stepH) {
  outW = outH = 0;
  if (width <= 0 || height <= 0 || file.empty()) return nullptr;
  int w = std::min(width, kMaxPixels), h = std::min(height, kMaxPixels);
  if (!exact) StepSize(width, height, false, w, h);
  stepW = w;
  stepH = h;
  int bucket = static_cast<int>(std::lround(degrees / kTurnStep));
  // The remainder of a negative number is negative in C++, so 90 is added before the second one.
  // -10 degrees rounds to step -3 and becomes 87, which is 348 degrees.
  bucket = ((bucket % 90) + 90) % 90;  // 90 steps of 4 degrees make a turn
  turnedKey.assign(file);
  char tail[64];
  int n = SDL_snprintf(tail, sizeof tail, "|%dx%d|%08x|%d%c", w, h, static_cast<unsigned>(Packed(tint)), bucket,
                       flipX ? 'f' : 'n');
  turnedKey.append(tail, static_cast<std::size_t>(std::max(0, n)));
  // A remembered failure comes back from here as well, as a null texture with zero sizes.
  if (auto it = turnedTextures.find(turnedKey); it != turnedTextures.end()) {
    outW = it->second.w;
    outH = it->second.h;
    return it->second.texture;
  }
  SDL_Surface* upright = Upright(file, w, h, tint);
  SDL_Texture* texture = nullptr;
  int d = 0;
  int madeW = 0, madeH = 0;
  if (upright) {
    ++turned;
    float radians = static_cast<float>(bucket) * kTurnStep * 3.14159265f / 180.f;
    float c = std::cos(radians), s = std::sin(radians);
    // Upright: the picture's own box, only mirrored; turned: a square as wide as its diagonal.
    d = bucket == 0 ? 0 : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(w * w + h * h))));
    int sizeW = d ? d : w, sizeH = d ? d : h;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, sizeW, sizeH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out && bucket == 0) {
      // Upright: the pixels as they are, or mirrored row by row.
      SDL_LockSurface(upright);
      SDL_LockSurface(out);
      for (int y = 0; y < h; ++y) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(upright->pixels) + y * upright->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        // Mirroring reads the row from its far end, so column 0 takes the pixel at w - 1.
        for (int x = 0; x < w; ++x) to[x] = from[flipX ? w - 1 - x : x];
      }
      SDL_UnlockSurface(out);
      SDL_UnlockSurface(upright);
      texture = SDL_CreateTextureFromSurface(renderer, out);
      if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(out);
      madeW = sizeW;
      madeH = sizeH;
    } else if (out) {
      SDL_LockSurface(upright);
      SDL_LockSurface(out);
      const auto* src = static_cast<const Uint8*>(upright->pixels);
      auto* dst = static_cast<Uint8*>(out->pixels);
      // Centres are measured between pixel middles, so 50 columns numbered 0 to 49 have theirs at
      // 24.5.
      float cx = (sizeW - 1) * 0.5f, cy = (sizeH - 1) * 0.5f, sx0 = (w - 1) * 0.5f, sy0 = (h - 1) * 0.5f;
      for (int y = 0; y < sizeH; ++y) {
        auto* row = reinterpret_cast<Uint32*>(dst + y * out->pitch);
        for (int x = 0; x < sizeW; ++x) {
          // Output pixels run y down; turning counter-clockwise on screen, back to the picture.
          float u = static_cast<float>(x) - cx, v = static_cast<float>(y) - cy;
          // Works backwards from each output pixel to the place it comes from, so the result has
          // no holes. Near a quarter turn, the pixel to the right of the centre reads from below
          // the centre of the picture.
          float px = u * c - v * s + sx0, py = u * s + v * c + sy0;
          // Flipping the looked-up column after turning back means the picture is mirrored first
          // and then turned.
          if (flipX) px = static_cast<float>(w - 1) - px;
          int ix = static_cast<int>(std::floor(px)), iy = static_cast<int>(std::floor(py));
          // Index -1 is let through because such a point still touches the first row or column,
          // which gives the edge a soft border.
          if (ix < -1 || iy < -1 || ix >= w || iy >= h) {
            row[x] = 0;
            continue;
          }
          float fx = px - static_cast<float>(ix), fy = py - static_cast<float>(iy);
          float acc[4] = {0.f, 0.f, 0.f, 0.f};
          // Weights of the four surrounding pixels by closeness. With fx 0.25 and fy 0 the left
          // one counts 0.75 and the right one 0.25.
          float weight[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
          int xs[4] = {ix, ix + 1, ix, ix + 1}, ys[4] = {iy, iy, iy + 1, iy + 1};
          for (int k = 0; k < 4; ++k) {
            // Neighbours outside the picture add nothing and the weights are not evened out, so
            // alpha falls off towards the border.
            if (xs[k] < 0 || ys[k] < 0 || xs[k] >= w || ys[k] >= h) continue;
            Uint32 p = reinterpret_cast<const Uint32*>(src + ys[k] * upright->pitch)[xs[k]];
            float a = static_cast<float>(p >> 24) * weight[k];
            // Colours weighed by their alpha, so that clear pixels do not darken the edges.
            acc[0] += a;
            acc[1] += static_cast<float>((p >> 16) & 255) * a;
            acc[2] += static_cast<float>((p >> 8) & 255) * a;
            acc[3] += static_cast<float>(p & 255) * a;
          }
          // With no alpha gathered there is no colour to recover, and the divisions below would be
          // by zero.
          if (acc[0] <= 0.f) {
            row[x] = 0;
            continue;
          }
          auto ch = [](float value) { return static_cast<Uint32>(std::clamp(value, 0.f, 255.f) + 0.5f); };
          // Dividing by the gathered alpha undoes the weighing. Opaque red halfway to a clear
          // pixel gives alpha 128 with red still at 255.
          row[x] = ch(acc[0]) << 24 | ch(acc[1] / acc[0]) << 16 | ch(acc[2] / acc[0]) << 8 | ch(acc[3] / acc[0]);
        }
      }
      SDL_UnlockSurface(out);
      SDL_UnlockSurface(upright);
      texture = SDL_CreateTextureFromSurface(renderer, out);
      if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(out);
      madeW = sizeW;
      madeH = sizeH;
    }
  }
  // Stored even when the texture is null, so a failed picture is not turned again on the next
  // frame.
  turnedTextures.emplace(turnedKey, TurnedTexture{texture, madeW, madeH});
  outW = madeW;
  outH = madeH;
  return texture;
}

int PictureCache::Step(int pixels) {
  // Small sizes go up to the next multiple of four: 13 becomes 16.
  if (pixels <= 32) return std::max(1, (pixels + 3) / 4 * 4);
  // Steps of 2^(1/6): a pop-in from 0 to 1 goes through a dozen textures, not a hundred.
  double steps = std::ceil(std::log2(static_cast<double>(pixels) / 32.0) * 6.0 - 1e-9);
  // 100 pixels need 10 steps above 32 and give 102. The tiny amount taken off before rounding up
  // keeps a size that is already a step in place, so that 64 stays 64 and does not slip to 72.
  return std::min(kMaxPixels, static_cast<int>(std::ceil(32.0 * std::exp2(steps / 6.0))));
}

SDL_Texture* PictureCache::Get(std::string_view file, int width, int height, Color tint, bool opaque) {
  if (width <= 0 || height <= 0 || file.empty()) return nullptr;
  int w = 0, h = 0;
  StepSize(width, height, opaque, w, h);
  key.assign(file);
  char tail[48];
  // The last letter separates opaque from blended textures, which differ in blend mode and may be
  // rasterised differently.
  int n = SDL_snprintf(tail, sizeof tail, "|%dx%d|%08x%c", w, h, static_cast<unsigned>(Packed(tint)), opaque ? 'o' : 'b');
  key.append(tail, static_cast<std::size_t>(std::max(0, n)));
  if (auto it = textures.find(key); it != textures.end()) return it->second;
  SDL_Texture* made = Make(std::string(file), w, h, tint, opaque);
  textures.emplace(key, made);
  return made;
}

SDL_Texture* PictureCache::Make(const std::string& file, int width, int height, Color tint, bool opaque) {
  // The file may have failed at another size, so this check comes before reading it again.
  if (broken.count(file)) return nullptr;
  std::optional<std::string> text = Assets::LoadText("art/" + file);
  if (!text) {
    Log::Error("render: picture file art/" + file + " is missing; its sprites show as labelled shapes");
    broken[file] = true;
    return nullptr;
  }
  ++rasterised;
  // Frames are drawn for their box: {W} and {H} become its pixel size, so corners stay round.
  for (std::size_t at = text->find("{W}"); at != std::string::npos; at = text->find("{W}", at))
    text->replace(at, 3, std::to_string(width));
  for (std::size_t at = text->find("{H}"); at != std::string::npos; at = text->find("{H}", at))
    text->replace(at, 3, std::to_string(height));
  // A screen-sized opaque layer (a backdrop) is drawn at half size and smoothly doubled: its flat
  // shapes lose nothing, and the level's or the hub's first frame rasterises a quarter of the pixels.
  bool half = opaque && static_cast<long>(width) * height > kHalfSizeArea;
  // A layer of 1920 x 1080 has about two million pixels and is rasterised at 960 x 540. Odd sizes
  // round up, so 1081 becomes 541.
  int rasterW = half ? (width + 1) / 2 : width, rasterH = half ? (height + 1) / 2 : height;
  SDL_RWops* stream = LooksLikeSvg(*text) ? SDL_RWFromConstMem(text->data(), static_cast<int>(text->size())) : nullptr;
  SDL_Surface* raw = stream ? IMG_LoadSizedSVG_RW(stream, rasterW, rasterH) : nullptr;
  if (stream) SDL_RWclose(stream);
  if (!raw || raw->w <= 0 || raw->h <= 0) {
    if (raw) SDL_FreeSurface(raw);
    Log::Error("render: picture file art/" + file + " does not load as SVG; its sprites show as labelled shapes");
    broken[file] = true;
    return nullptr;
  }
  // The size the reader returned is kept here, since the painter stretches the texture over its
  // target when it copies it.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  // A failed conversion is not held against the file: Get stores null for this key, but other
  // sizes are still tried.
  if (!surface) return nullptr;
  if (half) {
    SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // If the enlarging fails, the smaller surface is used as it is and the texture stays at half
    // size.
    if (full && SDL_SoftStretchLinear(surface, nullptr, full, nullptr) == 0) {
      SDL_FreeSurface(surface);
      surface = full;
    } else if (full) {
      SDL_FreeSurface(full);
    }
  }
  Tint(surface, tint);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  // An opaque texture ignores alpha when copied, so it suits only draws at full alpha.
  if (texture) SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace engine
