#pragma once
// Base of the components that a UI tree draws or taps: images, texts, buttons, input fields,
// blocking panels and scroll views. Under a Canvas an element lives in canvas units; with no canvas
// above it, it is world-space (bars and numbers on units) and lives in world units.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;

class UiElement : public Behaviour {
 public:
  // The object's RectTransform, or nullptr when it has a plain Transform.
  RectTransform* GetRectTransform() const;
  // The element's rectangle: its RectTransform's, or for a plain Transform a 1 x 1 square (times
  // the object's scale) centred on its position.
  Rect GetRect() const;
  // The nearest canvas (on this object or above); nullptr for world-space elements.
  Canvas* GetCanvas() const;
  bool IsWorldSpace() const { return GetCanvas() == nullptr; }
};

}  // namespace engine
