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

constexpr int kMaxPixels = 4096;

Uint32 Packed(Color c) {
  auto ch = [](float v) { return static_cast<Uint32>(std::lround(Mathf::Clamp01(v) * 255.f)); };
  return ch(c.r) << 24 | ch(c.g) << 16 | ch(c.b) << 8 | ch(c.a);
}

// Multiplies every pixel of an ARGB8888 surface by the tint.
void Tint(SDL_Surface* surface, Color tint) {
  if (tint.r >= 1.f && tint.g >= 1.f && tint.b >= 1.f && tint.a >= 1.f) return;
  Uint32 r = static_cast<Uint32>(Mathf::Clamp01(tint.r) * 256.f), g = static_cast<Uint32>(Mathf::Clamp01(tint.g) * 256.f),
         b = static_cast<Uint32>(Mathf::Clamp01(tint.b) * 256.f), a = static_cast<Uint32>(Mathf::Clamp01(tint.a) * 256.f);
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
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

}  // namespace

PictureCache::PictureCache(SDL_Renderer* target) : renderer(target) { key.reserve(128); }

PictureCache::~PictureCache() {
  for (auto& [name, texture] : textures) {
    if (texture) SDL_DestroyTexture(texture);
  }
}

int PictureCache::Step(int pixels) {
  if (pixels <= 32) return std::max(1, (pixels + 3) / 4 * 4);
  // Steps of 2^(1/6): a pop-in from 0 to 1 goes through a dozen textures, not a hundred.
  double steps = std::ceil(std::log2(static_cast<double>(pixels) / 32.0) * 6.0 - 1e-9);
  return std::min(kMaxPixels, static_cast<int>(std::ceil(32.0 * std::exp2(steps / 6.0))));
}

SDL_Texture* PictureCache::Get(std::string_view file, int width, int height, Color tint, bool opaque) {
  if (width <= 0 || height <= 0 || file.empty()) return nullptr;
  // Round the larger side up to a step and keep the box's shape. Opaque layers (backdrops) keep
  // their exact size, so that their copy is a plain unscaled blit.
  int longSide = std::max(width, height);
  int stepped = opaque ? std::min(longSide, kMaxPixels) : Step(longSide);
  double grow = static_cast<double>(stepped) / longSide;
  int w = std::clamp(static_cast<int>(std::lround(width * grow)), 1, kMaxPixels);
  int h = std::clamp(static_cast<int>(std::lround(height * grow)), 1, kMaxPixels);
  key.assign(file);
  char tail[48];
  int n = SDL_snprintf(tail, sizeof tail, "|%dx%d|%08x%c", w, h, static_cast<unsigned>(Packed(tint)), opaque ? 'o' : 'b');
  key.append(tail, static_cast<std::size_t>(std::max(0, n)));
  if (auto it = textures.find(key); it != textures.end()) return it->second;
  SDL_Texture* made = Make(std::string(file), w, h, tint, opaque);
  textures.emplace(key, made);
  return made;
}

SDL_Texture* PictureCache::Make(const std::string& file, int width, int height, Color tint, bool opaque) {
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
  SDL_RWops* stream = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
  SDL_Surface* raw = stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
  if (stream) SDL_RWclose(stream);
  if (!raw || raw->w <= 0 || raw->h <= 0) {
    if (raw) SDL_FreeSurface(raw);
    Log::Error("render: picture file art/" + file + " does not load as SVG; its sprites show as labelled shapes");
    broken[file] = true;
    return nullptr;
  }
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!surface) return nullptr;
  Tint(surface, tint);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace engine
