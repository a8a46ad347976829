/*
 * Builds an SDL renderer over a window or a memory surface and reads finished frames back from it.
 * Both factories work in stages and record each one in the device, so an early return destroys the
 * half-built device and its destructor undoes just what was started. A shared count of devices
 * decides when the libraries start and stop.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A plain counter without a lock, so devices have to be created and destroyed on one thread.
int liveDevices = 0;

bool StartLibraries(std::string& error) {
  if (liveDevices++ > 0) return true;
  // SDL starts with no subsystem, which is why offscreen devices need no display; CreateWindowed
  // adds video itself.
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    error = std::string("could not start SDL: ") + SDL_GetError();
    // Takes the count back so that the next attempt starts the libraries again.
    --liveDevices;
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  return true;
}

void StopLibraries() {
  if (--liveDevices > 0) return;
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateOffscreen(int width, int height, std::string& error) {
  std::unique_ptr<RenderDevice> device(new RenderDevice());
  if (!StartLibraries(error)) return nullptr;
  // Set only after success: otherwise the destructor would lower a count that StartLibraries has
  // already taken back.
  device->libsStarted = true;
  device->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!device->surface) {
    error = std::string("could not create the offscreen surface: ") + SDL_GetError();
    return nullptr;
  }
  device->renderer = SDL_CreateSoftwareRenderer(device->surface);
  if (!device->renderer) {
    error = std::string("could not create the software renderer: ") + SDL_GetError();
    return nullptr;
  }
  return device;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const char* title, int width, int height,
                                                           std::string& error) {
  std::unique_ptr<RenderDevice> device(new RenderDevice());
  if (!StartLibraries(error)) return nullptr;
  device->libsStarted = true;
  // SDL falls back to its offscreen driver when there is no display; unless that driver was asked
  // for by name (SDL_VIDEODRIVER), that is no window at all.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (!asked && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display available (") + SDL_GetError() + ")";
    return nullptr;
  }
  // SDL counts subsystem starts, so each device that started video must quit it once.
  device->videoStarted = true;
  // The driver name can be null, which a std::string cannot be built from.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // A display variable can be set while no display answers, so the driver that really started is
  // checked too.
  if (!asked && (driver == "offscreen" || driver == "dummy")) {
    error = "no display available (only SDL's " + driver + " video driver started)";
    return nullptr;
  }
  device->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!device->window) {
    error = std::string("could not open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  device->renderer = SDL_CreateRenderer(device->window, -1, SDL_RENDERER_ACCELERATED);
  // Falls back to software drawing into the same window when no accelerated renderer is available.
  if (!device->renderer) device->renderer = SDL_CreateRenderer(device->window, -1, SDL_RENDERER_SOFTWARE);
  if (!device->renderer) {
    error = std::string("could not create a renderer (") + SDL_GetError() + ")";
    return nullptr;
  }
  return device;
}

RenderDevice::~RenderDevice() {
  // The renderer goes before the window or surface it draws on, and the libraries stop last.
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  if (surface) SDL_FreeSurface(surface);
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (libsStarted) StopLibraries();
}

void RenderDevice::OutputSize(int& width, int& height) const {
  // Without a renderer the caller still gets defined values, 0 x 0.
  width = height = 0;
  if (renderer) SDL_GetRendererOutputSize(renderer, &width, &height);
}

void RenderDevice::Present() {
  if (window) SDL_RenderPresent(renderer);
}

// A windowed frame has to be read before Present, because SDL does not promise the back buffer's
// contents afterwards.
SDL_Surface* RenderDevice::Capture() const {
  int w = 0, h = 0;
  OutputSize(w, h);
  // This format keeps alpha in the top byte of each pixel, which the mask in SavePng relies on.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!shot) return nullptr;
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels, shot->pitch) != 0) {
    SDL_FreeSurface(shot);
    return nullptr;
  }
  return shot;
}

Color RenderDevice::ReadPixel(int x, int y) const {
  int w = 0, h = 0;
  OutputSize(w, h);
  if (x < 0 || y < 0 || x >= w || y >= h) return Color::Black();
  SDL_Rect one{x, y, 1, 1};
  Uint32 pixel = 0;
  // The 4 is the row length in bytes of a single 32-bit pixel.
  if (SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return Color::Black();
  // A pixel of 0xFFFF8000 gives red 1, green 128 / 255 (about 0.5) and blue 0; its alpha is
  // ignored.
  return {((pixel >> 16) & 0xFF) / 255.f, ((pixel >> 8) & 0xFF) / 255.f, (pixel & 0xFF) / 255.f, 1.f};
}

bool RenderDevice::SavePng(const std::string& path) const {
  SDL_Surface* shot = Capture();
  if (!shot) {
    Log::Error("render: could not read the frame back: " + std::string(SDL_GetError()));
    return false;
  }
  // The frame is opaque; an alpha channel left at 0 by blending would make the PNG transparent.
  Uint32* pixels = static_cast<Uint32*>(shot->pixels);
  for (int row = 0; row < shot->h; ++row) {
    // Rows are stepped by pitch in bytes, since a row may be padded beyond its w pixels.
    Uint32* line = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(pixels) + row * shot->pitch);
    for (int col = 0; col < shot->w; ++col) line[col] |= 0xFF000000u;
  }
  bool saved = IMG_SavePNG(shot, path.c_str()) == 0;
  if (!saved) Log::Error("render: could not write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(shot);
  return saved;
}

}  // namespace engine
