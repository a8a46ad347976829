#pragma once
// A label: its string (with the game's <color=#RRGGBB>..</color> tags left in for the front-end to
// read), colour, font size and alignment inside the element's rectangle.
#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  Text() { color = Color::Black(); }

  const std::string& GetText() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  // In canvas units (world units for world-space text, times the object's scale).
  int FontSize() const { return fontSize; }
  void SetFontSize(int value) { fontSize = value; }
  TextAlignment Alignment() const { return alignment; }
  void SetAlignment(TextAlignment value) { alignment = value; }

 private:
  std::string text;
  int fontSize = 14;
  TextAlignment alignment = TextAlignment::UpperLeft;
};

}  // namespace engine
