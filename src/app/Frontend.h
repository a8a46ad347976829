#pragma once
// The desktop front-end between the player and the engine: taps (service dialogs first, then the
// UI's tap dispatch), typing into the focused input field, and drawing the frame (the scene, then
// the dialogs on top). Drawing needs a RenderDevice; taps and typing work without one (headless).
#include <memory>
#include <string_view>

#include "app/ServiceDialogs.h"
#include "engine/core/Math.h"
#include "engine/render/SceneRenderer.h"

namespace engine {
class RenderDevice;
}

class Frontend {
 public:
  // `device` may be null: nothing is drawn.
  explicit Frontend(engine::RenderDevice* device);

  // A tap at a canvas point; true when something took it (a dialog, a button, a field, a panel).
  bool Tap(engine::Vector2 canvasPoint);
  // A mouse press and a release: a tap when both land on the same thing (the same dialog button
  // or the same UI element); the release point is the tap's.
  void Press(engine::Vector2 canvasPoint);
  bool Release(engine::Vector2 canvasPoint);

  // Typing: goes to the focused input field, if any.
  void TypeText(std::string_view utf8);
  void TypeBackspace();
  void TypeReturn();

  // Moves toasts along by real seconds; once per frame.
  void Advance(double seconds) { dialogs.Advance(seconds); }
  // Draws the frame (nothing without a device); the caller presents it.
  void Draw();

  ServiceDialogs& Dialogs() { return dialogs; }
  engine::SceneRenderer* Scene() { return scene.get(); }

 private:
  // What a point would reach: a dialog button index (>= 0) or a UI element.
  struct Target {
    bool dialog = false;
    int choice = -1;
    const void* element = nullptr;
    friend bool operator==(const Target&, const Target&) = default;
  };
  Target TargetAt(engine::Vector2 point) const;

  std::unique_ptr<engine::SceneRenderer> scene;
  ServiceDialogs dialogs;
  bool pressed = false;
  Target pressTarget;
};
