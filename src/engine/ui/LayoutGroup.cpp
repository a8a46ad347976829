/*
 * Places the active rectangle children of a group in one pass and records the space they took.
 * Arrange moves a cursor (or a cell index for a grid) over the children, hands each to PlaceChild,
 * then derives the content size from where the cursor ended. With fitContent it finally resizes
 * the group itself, which needs that content size first.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Puts `child`'s top-left corner at (x, down) from the parent's top-left corner, with `size`.
// Setters run only on a change: each one re-places the child's own children.
void PlaceChild(RectTransform* child, float x, float down, Vector2 size) {
  Vector2 topLeft{0.f, 1.f};
  // With both anchors on one point the parent's size drops out, so the size delta set below is
  // exactly the child's size.
  if (child->AnchorMin() != topLeft || child->AnchorMax() != topLeft) child->SetAnchors(topLeft, topLeft);
  if (child->SizeDelta() != size) child->SetSizeDelta(size);
  Vector2 pivot = child->Pivot();
  // The anchored position locates the pivot, and y points up. A 100 x 40 child with a centred
  // pivot at x 10, down 20 gets (60, -40).
  Vector2 anchored{x + pivot.x * size.x, -(down + (1.f - pivot.y) * size.y)};
  if (child->AnchoredPosition() != anchored) child->SetAnchoredPosition(anchored);
}

// The type test here is what makes the static_cast in Arrange valid.
bool Arranged(const Transform* child) {
  const GameObject* object = child->GetGameObject();
  return object && object->ActiveSelf() && !object->IsDestroyed() && dynamic_cast<const RectTransform*>(child);
}

}  // namespace

void LayoutGroup::Arrange() {
  auto* self = dynamic_cast<RectTransform*>(GetTransform());
  if (!self) return;
  const LayoutPadding& pad = def.padding;
  float x = pad.left;
  float down = pad.top;
  float widest = 0.f;
  float tallest = 0.f;
  int count = 0;
  int columns = 1;
  if (def.kind == LayoutKind::Grid) {
    float inner = self->Size().x - pad.left - pad.right;
    float step = def.cellSize.x + def.spacing.x;
    // n cells need n sizes but n - 1 gaps, so one gap is added to the width first: inner 320, cell
    // 100, spacing 10 gives 330 / 110 = 3. The result is at least 1 because it divides below.
    columns = step > 0.f ? std::max(1, static_cast<int>(std::floor((inner + def.spacing.x) / step))) : 1;
  }
  for (Transform* t : self->Children()) {
    if (!Arranged(t)) continue;
    auto* child = static_cast<RectTransform*>(t);
    switch (def.kind) {
      case LayoutKind::Vertical: {
        // Read before PlaceChild moves the anchors, so a child stretched by its parent keeps its
        // current size.
        Vector2 size = child->Size();
        if (count > 0) down += def.spacing.y;
        PlaceChild(child, pad.left, down, size);
        down += size.y;
        widest = std::max(widest, size.x);
        break;
      }
      case LayoutKind::Horizontal: {
        Vector2 size = child->Size();
        if (count > 0) x += def.spacing.x;
        PlaceChild(child, x, pad.top, size);
        x += size.x;
        tallest = std::max(tallest, size.y);
        break;
      }
      case LayoutKind::Grid: {
        int column = count % columns;
        int row = count / columns;
        PlaceChild(child, pad.left + column * (def.cellSize.x + def.spacing.x),
                   pad.top + row * (def.cellSize.y + def.spacing.y), def.cellSize);
        break;
      }
    }
    ++count;
  }
  switch (def.kind) {
    case LayoutKind::Vertical:
      contentSize = {pad.left + widest + pad.right, down + pad.bottom};
      break;
    case LayoutKind::Horizontal:
      contentSize = {x + pad.right, pad.top + tallest + pad.bottom};
      break;
    case LayoutKind::Grid: {
      int used = std::min(count, columns);
      // Rounds up: 7 children in 3 columns make 3 rows. With no children, the max below keeps the
      // spacing from going negative.
      int rows = (count + columns - 1) / columns;
      float w = used * def.cellSize.x + std::max(0, used - 1) * def.spacing.x;
      float h = rows * def.cellSize.y + std::max(0, rows - 1) * def.spacing.y;
      contentSize = {pad.left + w + pad.right, pad.top + h + pad.bottom};
      break;
    }
  }
  if (!def.fitContent) return;
  // The size delta that makes the rectangle's size the content's along the stacking axis.
  Vector2 size = self->Size();
  Vector2 delta = self->SizeDelta();
  if (def.kind == LayoutKind::Horizontal) {
    delta.x += contentSize.x - size.x;
  } else {
    // Only the difference is added, since stretched anchors take part of the size from the parent.
    // A grid's width, and so its column count, stays as it was.
    delta.y += contentSize.y - size.y;
  }
  if (delta != self->SizeDelta()) self->SetSizeDelta(delta);
}

}  // namespace engine
