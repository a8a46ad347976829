#pragma once
// A UI element that draws: a colour, and for world-space graphics a sorting order among them.
#include "engine/ui/UiElement.h"

namespace engine {

class Graphic : public UiElement {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  // Order among world-space graphics (higher on top); a canvas's order applies on a canvas.
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }

 protected:
  Color color = Color::White();

 private:
  int sortingOrder = 0;
};

}  // namespace engine
