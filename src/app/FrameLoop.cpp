#include "app/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/Frontend.h"
#include "app/KeyMap.h"
#include "app/WindowPointer.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"
#include "platform/http/Web.h"

namespace {

constexpr double kEpsilon = 1e-9;
constexpr float kLongestFrame = 0.1f;  // a stall (a dragged window) does not jump the game ahead
constexpr int kRequestWaitMs = 1000 / 60;  // one frame of real time at most per headless frame

// Scripted taps due by `now` (they are sorted by time); `next` counts those already made.
bool TapDue(const AppOptions& options, std::size_t next, double now) {
  return next < options.taps.size() && options.taps[next].at <= now + kEpsilon;
}

engine::Vector2 WindowToCanvas(engine::RenderDevice& device, engine::Vector2 point) {
  // Window coordinates to output pixels (they differ on high-density displays), then the letterbox.
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(device.Window(), &ww, &wh);
  device.OutputSize(ow, oh);
  float sx = ww > 0 ? static_cast<float>(ow) / ww : 1.f;
  float sy = wh > 0 ? static_cast<float>(oh) / wh : 1.f;
  engine::Letterbox box(ow, oh);
  return box.OutputToCanvas({point.x * sx, point.y * sy});
}

engine::Vector2 WindowSize(engine::RenderDevice& device) {
  int w = 0, h = 0;
  SDL_GetWindowSize(device.Window(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Makes one scripted tap, press or drag step; false when the pressed button is not on the screen.
bool MakeTap(Frontend& frontend, const ScriptedTap& tap) {
  switch (tap.pointer) {
    case ScriptedTap::Pointer::Down:
      frontend.Press({tap.x, tap.y});
      return true;
    case ScriptedTap::Pointer::Move:
      frontend.Move({tap.x, tap.y});
      return true;
    case ScriptedTap::Pointer::Up:
      frontend.Release({tap.x, tap.y});
      return true;
    case ScriptedTap::Pointer::Tap:
      break;
  }
  if (tap.button.empty()) {
    frontend.Tap({tap.x, tap.y});
    return true;
  }
  engine::Button* button = engine::UiInput::FindButton(tap.button);
  if (!button) {
    std::fprintf(stderr, "cats: --press %s: no such button on the screen at %.2f s\n",
                 AppOptions::Echo(tap.button).c_str(), tap.at);
    return false;
  }
  frontend.Tap(button->GetRect().Center());
  return true;
}

}  // namespace

bool FrameLoop::RunFrames(const AppOptions& options, Frontend& frontend) {
  bool forever = !options.seconds;
  double seconds = options.seconds.value_or(0.0);
  engine::Engine& engine = engine::Engine::Get();
  std::size_t nextTap = 0;
  double t = 0.0;
  for (; !engine.IsQuitting() && (forever || t < seconds - kEpsilon); t += kHeadlessFrame) {
    for (; TapDue(options, nextTap, t); ++nextTap) {
      if (!MakeTap(frontend, options.taps[nextTap])) return false;
    }
    // A headless run is hundreds of times faster than real time: while an answer is on its way,
    // each frame waits a little for it, so a loopback answer lands at a steady point of game time
    // and scripted presses do not race it. Runs without requests never wait.
    if (platform::Web::Client().InFlight() != 0) platform::Web::Client().WaitForActivity(kRequestWaitMs);
    frontend.Advance(kHeadlessFrame);
    engine.Tick(kHeadlessFrame);
  }
  bool tapped = false;
  for (; TapDue(options, nextTap, t); ++nextTap, tapped = true) {
    if (!MakeTap(frontend, options.taps[nextTap])) return false;
  }
  if (tapped && !engine.IsQuitting()) engine.Tick(kHeadlessFrame);
  return true;
}

int FrameLoop::RunHeadless(const AppOptions& options) {
  Frontend frontend(nullptr);
  bool pressed = RunFrames(options, frontend);
  engine::Application::Quit();
  return pressed ? 0 : kNoSuchButton;
}

int FrameLoop::RunScreenshot(const AppOptions& options) {
  std::string error;
  auto device = engine::RenderDevice::CreateOffscreen(1920, 1080, error);
  if (!device) {
    std::fprintf(stderr, "cats: %s\n", error.c_str());
    return 1;
  }
  Frontend frontend(device.get());
  if (frontend.Scene()) frontend.Scene()->SetDebugDraw(options.debugDraw);
  if (!RunFrames(options, frontend)) {
    engine::Application::Quit();
    return kNoSuchButton;
  }
  frontend.Draw();
  bool saved = device->SavePng(options.screenshot);
  engine::Application::Quit();
  if (!saved) {
    std::fprintf(stderr, "cats: could not write %s\n", options.screenshot.c_str());
    return 1;
  }
  return 0;
}

int FrameLoop::RunWindowed(const AppOptions& options) {
  std::string error;
  auto device = engine::RenderDevice::CreateWindowed("Cats", kWindowWidth, kWindowHeight, error);
  if (!device) {
    std::fprintf(stderr,
                 "cats: cannot open a window: %s.\n"
                 "Run without a display with --headless (e.g. cats --headless --seconds 5, or add\n"
                 "--screenshot out.png), or give it a virtual display: xvfb-run ./cats\n",
                 error.c_str());
    return 1;
  }
  Frontend frontend(device.get());
  if (frontend.Scene()) frontend.Scene()->SetDebugDraw(options.debugDraw);
  // Only a window run is heard: headless runs and screenshots play game time faster than real time.
  struct SoundOutput {
    SoundOutput() { engine::AudioDevice::Open(engine::Assets::Root() / "audio"); }
    ~SoundOutput() { engine::AudioDevice::Close(); }
  } sound;
  engine::RenderDevice& window = *device;
  WindowPointer pointer(
      frontend, [&window](engine::Vector2 p) { return WindowToCanvas(window, p); },
      [&window] { return WindowSize(window); });
  SDL_StartTextInput();
  engine::Engine& engine = engine::Engine::Get();
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  Uint64 start = last;
  std::size_t nextTap = 0;
  while (!engine.IsQuitting()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (pointer.Handle(event)) continue;
      switch (event.type) {
        case SDL_QUIT:
          engine::Application::Quit();
          break;
        case SDL_TEXTINPUT:
          frontend.TypeText(event.text.text);
          break;
        case SDL_KEYDOWN: {
          if (event.key.keysym.sym == SDLK_BACKSPACE) frontend.TypeBackspace();
          if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) frontend.TypeReturn();
          engine::KeyCode key = KeyMap::FromSdl(event.key.keysym.sym);
          if (key != engine::KeyCode::None && !event.key.repeat) engine::Input::PressKey(key);
          break;
        }
        case SDL_KEYUP: {
          engine::KeyCode key = KeyMap::FromSdl(event.key.keysym.sym);
          if (key != engine::KeyCode::None) engine::Input::ReleaseKey(key);
          break;
        }
        default:
          break;
      }
    }
    pointer.Flush();
    if (engine.IsQuitting()) break;

    Uint64 now = SDL_GetPerformanceCounter();
    float dt = std::min(static_cast<float>(now - last) / static_cast<float>(frequency), kLongestFrame);
    last = now;
    double elapsed = static_cast<double>(now - start) / static_cast<double>(frequency);
    for (; TapDue(options, nextTap, elapsed); ++nextTap) {
      if (!MakeTap(frontend, options.taps[nextTap])) {
        SDL_StopTextInput();
        return kNoSuchButton;
      }
    }
    if (options.seconds && elapsed >= *options.seconds) {
      engine::Application::Quit();
      break;
    }
    frontend.Advance(dt);
    engine.Tick(dt);
    frontend.Draw();
    device->Present();

    // Pace to the game's frame rate; the remainder of the frame is slept.
    int fps = engine::Application::TargetFrameRate();
    if (fps <= 0) fps = 60;
    double frameSeconds = 1.0 / fps;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
    if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
  }
  SDL_StopTextInput();
  return 0;
}
