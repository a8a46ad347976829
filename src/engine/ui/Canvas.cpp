/*
 * Finds parent canvases and effective orders by walking up the transforms on each call, with
 * nothing cached.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() {
  Transform* transform = GetTransform();
  if (!transform || transform->Parent()) return;
  if (auto* rect = dynamic_cast<RectTransform*>(transform)) rect->StretchToParent();
}

int Canvas::SortingOrderInEffect() const {
  if (overrideSorting) return sortingOrder;
  Canvas* parent = ParentCanvas();
  return parent ? parent->SortingOrderInEffect() : sortingOrder;
}

Canvas* Canvas::ParentCanvas() const {
  Transform* transform = GetTransform();
  // Starts at the parent because Nearest also looks at the object it is given: starting here would
  // find this canvas itself, and SortingOrderInEffect would recurse without end.
  return transform ? Nearest(transform->Parent()) : nullptr;
}

Canvas* Canvas::Nearest(const Transform* from) {
  for (const Transform* t = from; t; t = t->Parent()) {
    if (GameObject* object = t->GetGameObject()) {
      if (auto* canvas = object->GetComponent<Canvas>()) return canvas;
    }
  }
  return nullptr;
}

}  // namespace engine
