/*
 * Decodes image bytes into surfaces of one format, held by name in a single store for the whole
 * process. Each change to the map raises a counter that Painter compares with its textures' own,
 * so new code that alters the map must raise it too.
 */
#include "engine/render/PictureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <map>
#include <memory>

#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

struct Store {
  std::map<std::string, std::unique_ptr<SDL_Surface, SurfaceFree>, std::less<>> pictures;
  // Starts above the 0 of a fresh Painter entry, so such an entry is stale until its texture is
  // made.
  std::uint64_t generation = 1;
};

Store& TheStore() {
  static Store store;
  // A local static is initialised once, so the reset hook is added a single time, on first use.
  static bool hooked = [] {
    GameStatics::AddResetHook([] { PictureStore::Clear(); });
    return true;
  }();
  (void)hooked;
  return store;
}

}  // namespace

bool PictureStore::Register(std::string_view spriteName, std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) {
    Log::Error("render: picture '" + std::string(spriteName) + "' has no bytes");
    return false;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream, on failure as well.
  SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!decoded) {
    Log::Error("render: picture '" + std::string(spriteName) + "' could not be decoded: " + IMG_GetError());
    return false;
  }
  // One pixel format for every picture keeps texture creation simple and alpha intact.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  if (!converted) {
    Log::Error("render: picture '" + std::string(spriteName) + "' could not be converted: " + SDL_GetError());
    return false;
  }
  Store& store = TheStore();
  // Replacing a picture frees the old surface, so pointers from Find must not be kept across
  // changes.
  store.pictures.insert_or_assign(std::string(spriteName), std::unique_ptr<SDL_Surface, SurfaceFree>(converted));
  ++store.generation;
  return true;
}

bool PictureStore::Has(std::string_view spriteName) { return Find(spriteName) != nullptr; }

void PictureStore::Remove(std::string_view spriteName) {
  Store& store = TheStore();
  if (auto it = store.pictures.find(spriteName); it != store.pictures.end()) {
    store.pictures.erase(it);
    ++store.generation;
  }
}

void PictureStore::Clear() {
  Store& store = TheStore();
  // Clearing an empty store keeps the generation, which spares needless texture rebuilds.
  if (store.pictures.empty()) return;
  store.pictures.clear();
  // The counter goes on rather than restarting, so a texture made before the clear cannot match a
  // later picture of the same name.
  ++store.generation;
}

SDL_Surface* PictureStore::Find(std::string_view spriteName) {
  Store& store = TheStore();
  if (store.pictures.empty()) return nullptr;
  auto it = store.pictures.find(spriteName);
  return it == store.pictures.end() ? nullptr : it->second.get();
}

std::uint64_t PictureStore::Generation() { return TheStore().generation; }

}  // namespace engine
