#pragma once
// The window's pointer for the front-end: the left mouse button, the wheel and a touch screen's
// finger, as one pointer. A finger does what the mouse does; while one finger is down the others
// and the mouse are ignored, and so are the mouse events SDL makes up from touches. Motion is
// gathered and handed on once per frame (Flush), so that a fast mouse does not walk the UI dozens
// of times a frame; a press or a release hands on the motion before it first.
#include <SDL.h>

#include <functional>
#include <optional>

#include "engine/core/Math.h"

class Frontend;

class WindowPointer {
 public:
  // `toCanvas` maps a point in window coordinates to the canvas, `windowSize` gives the window's
  // size in the same coordinates (SDL gives finger positions as fractions of it).
  WindowPointer(Frontend& frontend, std::function<engine::Vector2(engine::Vector2)> toCanvas,
                std::function<engine::Vector2()> windowSize);

  // Takes a mouse, wheel or finger event; false for any other event.
  bool Handle(const SDL_Event& event);
  // Hands on the motion gathered since the last call; once per frame, after the events.
  void Flush();

 private:
  void Down(engine::Vector2 windowPoint);
  void Up(engine::Vector2 windowPoint);
  engine::Vector2 FingerPoint(const SDL_TouchFingerEvent& finger) const;

  Frontend& frontend;
  std::function<engine::Vector2(engine::Vector2)> toCanvas;
  std::function<engine::Vector2()> windowSize;
  bool mouseDown = false;
  std::optional<SDL_FingerID> finger;
  std::optional<engine::Vector2> moved;  // window coordinates
};
