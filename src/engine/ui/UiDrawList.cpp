/*
 * Flattens the object tree into two draw lists. Build starts Visit at each root, and Visit carries
 * the current canvas, sorting order and clip down the recursion, appending an entry for each
 * enabled element. The lists are sorted only after the whole walk, so the walk order settles ties.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiKinds.h"

namespace engine {
namespace {

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x);
  float y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width);
  float y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not overlap give a zero size, not a negative one.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

int WorldOrder(const UiDrawEntry& entry) {
  // Elements that are not graphics have no sorting order of their own and sort as 0.
  if (!UiKinds::Is(*entry.element, UiKind::Graphic)) return 0;
  return static_cast<const Graphic*>(entry.element)->SortingOrder();
}

// The object's first canvas, as GetComponent<Canvas> finds it.
Canvas* OwnCanvas(const GameObject& object) {
  for (const auto& component : object.Components()) {
    if (UiKinds::Is(*component, UiKind::Canvas)) return static_cast<Canvas*>(component.get());
  }
  return nullptr;
}

}  // namespace

void UiDrawList::Build() {
  entries.clear();
  worldEntries.clear();
  for (const auto& object : Engine::Get().Objects()) {
    // Only roots start a walk; children are reached through their parents.
    if (object->IsDestroyed() || object->GetTransform()->Parent()) continue;
    Visit(object.get(), nullptr, 0, false, {});
  }
  // Stable: equal orders keep hierarchy order, later on top.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const UiDrawEntry& a, const UiDrawEntry& b) { return a.sortingOrder < b.sortingOrder; });
  std::stable_sort(worldEntries.begin(), worldEntries.end(),
                   [](const UiDrawEntry& a, const UiDrawEntry& b) { return WorldOrder(a) < WorldOrder(b); });
}

void UiDrawList::Visit(GameObject* object, Canvas* canvas, int order, bool clipped, Rect clip) {
  if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) return;
  if (auto* own = OwnCanvas(*object)) {
    if (!own->Enabled()) return;
    // A root canvas, or one that overrides the sorting, sets the order of everything below it.
    if (!canvas || own->OverrideSorting()) order = own->SortingOrder();
    // A nested canvas without the override still becomes the entry's canvas but keeps the
    // inherited order: under a root of order 5, its own 10 is ignored.
    canvas = own;
  }
  // The children's clip is kept apart from this object's, so a scroll view and the other
  // components beside it are not cut by its own viewport.
  bool clipChildren = clipped;
  Rect childClip = clip;
  for (const auto& component : object->Components()) {
    std::uint32_t kinds = UiKinds::Of(*component);
    if (!(kinds & static_cast<std::uint32_t>(UiKind::Element))) continue;
    auto* element = static_cast<UiElement*>(component.get());
    if (element->IsDestroyed() || !element->Enabled()) continue;
    UiDrawEntry entry{element, canvas, order, clipped, clip};
    (canvas ? entries : worldEntries).push_back(entry);
    if (kinds & static_cast<std::uint32_t>(UiKind::ScrollView)) {
      Rect viewport = static_cast<ScrollView*>(element)->ViewportRect();
      // Nested scroll views narrow the clip, so an inner one never shows outside the outer one.
      childClip = clipChildren ? Intersect(childClip, viewport) : viewport;
      clipChildren = true;
    }
  }
  for (Transform* child : object->GetTransform()->Children()) {
    Visit(child->GetGameObject(), canvas, order, clipChildren, childClip);
  }
}

}  // namespace engine
