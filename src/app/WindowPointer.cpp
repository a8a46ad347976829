/*
 * Turns SDL mouse, wheel and finger events into presses, moves, releases and wheel turns on the
 * front-end, mapped to the canvas at the moment they are handed on. Two members decide who holds
 * the pointer, mouseDown and finger, and a press from one is dropped while the other is held.
 * Motion overwrites one stored window point, which Flush, a release or a wheel turn sends and a
 * press discards.
 */
#include "app/WindowPointer.h"

#include <utility>

#include "app/Frontend.h"

WindowPointer::WindowPointer(Frontend& frontend, std::function<engine::Vector2(engine::Vector2)> toCanvas,
                             std::function<engine::Vector2()> windowSize)
    : frontend(frontend), toCanvas(std::move(toCanvas)), windowSize(std::move(windowSize)) {}

bool WindowPointer::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      // Ignored events still count as taken. A button pressed while a finger was down never sets
      // mouseDown, so letting it go after the finger lifts sends no stray release.
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT || finger) return true;
      engine::Vector2 point{static_cast<float>(b.x), static_cast<float>(b.y)};
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown = true;
        Down(point);
      } else if (mouseDown) {
        mouseDown = false;
        Up(point);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown) {
        moved = engine::Vector2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
      }
      return true;
    case SDL_MOUSEWHEEL: {
      const SDL_MouseWheelEvent& w = event.wheel;
      if (w.which == SDL_TOUCH_MOUSEID) return true;
      // Some systems report the wheel turned the other way round ("natural" scrolling).
      float sign = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      // The pending drag goes first, so the front-end sees events in the order they happened.
      Flush();
      frontend.Wheel(toCanvas({static_cast<float>(w.mouseX), static_cast<float>(w.mouseY)}),
                     {sign * w.preciseX, sign * w.preciseY});
      return true;
    }
    case SDL_FINGERDOWN:
      // A touch SDL makes up from the mouse is the mouse itself.
      if (finger || mouseDown || event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
      finger = event.tfinger.fingerId;
      Down(FingerPoint(event.tfinger));
      return true;
    case SDL_FINGERMOTION:
      // Without a finger down the optional is empty and equals no id.
      if (finger == event.tfinger.fingerId) moved = FingerPoint(event.tfinger);
      return true;
    case SDL_FINGERUP:
      if (finger != event.tfinger.fingerId) return true;
      finger.reset();
      Up(FingerPoint(event.tfinger));
      return true;
    default:
      return false;
  }
}

void WindowPointer::Flush() {
  if (!moved) return;
  engine::Vector2 point = *moved;
  moved.reset();
  frontend.Move(toCanvas(point));
}

void WindowPointer::Down(engine::Vector2 windowPoint) {
  moved.reset();  // motion before the press belongs to no drag
  frontend.Press(toCanvas(windowPoint));
}

void WindowPointer::Up(engine::Vector2 windowPoint) {
  Flush();
  frontend.Release(toCanvas(windowPoint));
}

engine::Vector2 WindowPointer::FingerPoint(const SDL_TouchFingerEvent& f) const {
  // Asked anew each time, so a resize counts at once: in a 1280 by 720 window, (0.5, 0.25) becomes
  // (640, 180).
  engine::Vector2 size = windowSize();
  return {f.x * size.x, f.y * size.y};
}
