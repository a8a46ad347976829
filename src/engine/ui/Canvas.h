#pragma once
// A canvas: the root of a UI tree, or a nested one that draws (and takes taps) at its own sorting
// order. A top-level canvas covers the 1920 x 1080 screen (it stretches its RectTransform when it
// awakes). A nested canvas inherits its parent canvas's order unless it overrides the sorting.
// A disabled canvas hides its whole subtree from drawing and taps.
#include "engine/core/Behaviour.h"

namespace engine {

class Transform;

class Canvas : public Behaviour {
 public:
  void Awake() override;

  bool OverrideSorting() const { return overrideSorting; }
  void SetOverrideSorting(bool value) { overrideSorting = value; }
  // The order this canvas asks for; it applies when it overrides the sorting or has no canvas above.
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }
  // The order its elements draw at: higher is on top.
  int SortingOrderInEffect() const;

  // The nearest canvas above this one's object, or nullptr for a root canvas.
  Canvas* ParentCanvas() const;
  bool IsRootCanvas() const { return ParentCanvas() == nullptr; }

  // The canvas on `from`'s own object, else on its nearest ancestor; nullptr when there is none
  // (world-space UI). Disabled canvases count.
  static Canvas* Nearest(const Transform* from);

 private:
  bool overrideSorting = false;
  int sortingOrder = 0;
};

}  // namespace engine
