#pragma once
// Where frames go: a resizable window, or a software renderer onto an offscreen surface (headless
// runs, screenshots, tests). Owns the SDL renderer and keeps SDL, SDL_ttf and SDL_image started
// while any device lives.
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class RenderDevice {
 public:
  // A software renderer drawing into a width x height surface. Needs no display.
  static std::unique_ptr<RenderDevice> CreateOffscreen(int width, int height, std::string& error);
  // A resizable window; nullptr with `error` set when no display can be opened.
  static std::unique_ptr<RenderDevice> CreateWindowed(const char* title, int width, int height, std::string& error);

  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  SDL_Renderer* Renderer() const { return renderer; }
  SDL_Window* Window() const { return window; }
  bool IsWindowed() const { return window != nullptr; }
  // The output size in pixels (the window's drawable size follows resizing).
  void OutputSize(int& width, int& height) const;
  // Shows the frame in the window; nothing offscreen.
  void Present();
  // The colour of one output pixel of the current frame (alpha 1); black outside the output.
  Color ReadPixel(int x, int y) const;
  // Writes the current frame as a PNG; false, with an error line, when it cannot.
  bool SavePng(const std::string& path) const;

 private:
  RenderDevice() = default;
  SDL_Surface* Capture() const;  // the frame as an RGBA surface; the caller frees it

  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen target
  SDL_Renderer* renderer = nullptr;
  bool libsStarted = false;
  bool videoStarted = false;
};

}  // namespace engine
