#pragma once
// The desktop front-end between the player and the engine: taps (service dialogs first, then the
// UI's tap dispatch), drags and the wheel on the scroll views, typing into the focused input field,
// and drawing the frame (the scene, then the dialogs on top). Drawing needs a RenderDevice; taps,
// drags and typing work without one (headless). One pointer at a time (the mouse or one finger).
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
  // or the same UI element); the release point is the tap's. Returns true when it tapped.
  void Press(engine::Vector2 canvasPoint);
  bool Release(engine::Vector2 canvasPoint);
  // The held pointer moved. Once it is more than UiInput::kDragThreshold from where it went down
  // over a scroll view, it drags that view with it (the content follows the pointer) and the press
  // is no longer a tap: the held button hears its release and the release taps nothing. Over no
  // scroll view it stays a press. A release moves the pointer to its point first.
  void Move(engine::Vector2 canvasPoint);
  // The wheel at a canvas point, in notches (x > 0 to the right, y > 0 away from the player):
  // scrolls the scroll view under it by kWheelStep a notch, unless a dialog is open.
  void Wheel(engine::Vector2 canvasPoint, engine::Vector2 notches);
  static constexpr float kWheelStep = 120.f;  // a row of the level list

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
  engine::Vector2 pressPoint;
  // Past the threshold: dragging a scroll view from `dragPoint` on, or none lay under the press.
  bool dragging = false;
  bool nothingToDrag = false;
  engine::Vector2 dragPoint;
};
