#pragma once
// Taps and scrolls on the canvas, from the front-end's mouse or a test. Points are in canvas units
// (1920 x 1080, y up from the bottom-left). A tap goes to the top-most interactable button or input
// field under the point, in the order of UiDrawList, unless a blocking panel above it takes it;
// images, texts and non-interactable buttons let it through. Main thread, between frames.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Button;
class InputField;
class ScrollView;
class UiElement;

class UiInput {
 public:
  // What a tap at `point` would reach (a Button, an InputField or a BlockingPanel), without
  // tapping; nullptr when nothing takes it.
  static UiElement* Pick(Vector2 point);
  // Taps: a focused input field elsewhere ends its edit, then a button is clicked or an input
  // field focused. Returns what took the tap, or nullptr.
  static UiElement* Tap(Vector2 point);
  // A pointer held down at `point`: the button a tap would reach gets its press listeners and is
  // remembered; returns it, or nullptr. A release anywhere ends the press: the remembered button
  // (when it still lives) gets its release listeners, wherever the pointer is by then.
  static Button* Press(Vector2 point);
  static void Release(Vector2 point);
  // Scrolls the top-most scroll view under `point` by `delta` (see ScrollView::ScrollBy) unless a
  // blocking panel above it is in the way. Returns it, or nullptr.
  static ScrollView* Scroll(Vector2 point, Vector2 delta);
  // How far in canvas units a held pointer moves from where it went down before it drags the
  // scroll view under it instead of tapping: enough for a shaky finger, less than a list's row.
  static constexpr float kDragThreshold = 10.f;
  // The top-most active and enabled button whose object is named `objectName` and whose centre is
  // in view (not scrolled out of its scroll view's viewport), or nullptr; for scripted runs, which
  // then tap at its centre as a player would.
  static Button* FindButton(std::string_view objectName);
  // The input field being typed into, or nullptr.
  static InputField* FocusedField();
};

}  // namespace engine
