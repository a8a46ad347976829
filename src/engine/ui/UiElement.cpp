/*
 * Works out an element's rectangle and canvas from its transform on each call.
 */
#include "engine/ui/UiElement.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UiElement::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Rect UiElement::GetRect() const {
  Transform* transform = GetTransform();
  if (!transform) return {};
  if (auto* rect = dynamic_cast<RectTransform*>(transform)) return rect->GetRect();
  Vector3 position = transform->Position();
  Vector3 scale = transform->LossyScale();
  // A mirrored object has a negative scale, but the rectangle needs a positive size: scale x of -2
  // at x 10 covers 9 to 11.
  float w = std::fabs(scale.x);
  float h = std::fabs(scale.y);
  return {position.x - w * 0.5f, position.y - h * 0.5f, w, h};
}

Canvas* UiElement::GetCanvas() const { return Canvas::Nearest(GetTransform()); }

}  // namespace engine
