#pragma once
// What the UI shows, in the order it is drawn: the front-end draws it and taps are tested against
// it from the top down, so both always agree. Canvas elements come sorted by their canvas's
// sorting order (lower first), and within an order in hierarchy order: roots in creation order,
// each object before its children, components in the object's order. World-space elements (no
// canvas above) come in a list of their own, by their graphic's sorting order, then hierarchy.
//
// Only enabled elements of active objects are listed; a disabled canvas hides its subtree. The
// pointers are valid until the next frame ends. Build() reuses its storage, so a front-end keeps
// one list and rebuilds it every frame.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class GameObject;
class UiElement;

struct UiDrawEntry {
  UiElement* element = nullptr;
  Canvas* canvas = nullptr;  // nearest enabled canvas; nullptr for world-space
  int sortingOrder = 0;
  bool clipped = false;  // inside a scroll view: drawn and tapped only within `clip`
  Rect clip{};
};

class UiDrawList {
 public:
  void Build();
  // Bottom first.
  const std::vector<UiDrawEntry>& Entries() const { return entries; }
  const std::vector<UiDrawEntry>& WorldEntries() const { return worldEntries; }

 private:
  void Visit(GameObject* object, Canvas* canvas, int order, bool clipped, Rect clip);

  std::vector<UiDrawEntry> entries;
  std::vector<UiDrawEntry> worldEntries;
};

}  // namespace engine
