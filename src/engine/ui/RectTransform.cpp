#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const RectTransform* AsRect(const Transform* t) { return dynamic_cast<const RectTransform*>(t); }

}  // namespace

Vector2 RectTransform::ParentSize() const {
  const Transform* p = Parent();
  if (!p) return {kCanvasWidth, kCanvasHeight};
  if (const RectTransform* r = AsRect(p)) return r->Size();
  return {};
}

Vector2 RectTransform::ParentRectMin() const {
  // The screen's lower-left corner is the world origin; a parent rectangle's is below its pivot.
  if (const RectTransform* r = AsRect(Parent())) {
    Vector2 size = r->Size();
    return {-r->pivot.x * size.x, -r->pivot.y * size.y};
  }
  return {};
}

Vector2 RectTransform::AnchorReference() const {
  Vector2 size = ParentSize();
  Vector2 min = ParentRectMin();
  return {min.x + size.x * Mathf::Lerp(anchorMin.x, anchorMax.x, pivot.x),
          min.y + size.y * Mathf::Lerp(anchorMin.y, anchorMax.y, pivot.y)};
}

void RectTransform::Absorb() const {
  Vector3 local = LocalPosition();
  if (!placed && local.x == 0.f && local.y == 0.f) {
    // Never placed and never moved: a new rectangle sits on its anchors.
    anchoredPosition = {};
    const_cast<RectTransform*>(this)->Place();
    return;
  }
  if (!placed) {
    Derive();
    return;
  }
  // Only an axis that was written is read back: the other keeps its anchored value exactly
  // (a one-axis tween or script must not round it).
  if (local.x == placedLocal.x && local.y == placedLocal.y) return;
  Vector2 reference = AnchorReference();
  if (local.x != placedLocal.x) anchoredPosition.x = local.x - reference.x;
  if (local.y != placedLocal.y) anchoredPosition.y = local.y - reference.y;
  placedLocal = {local.x, local.y};
}

void RectTransform::Derive() const {
  Vector3 local = LocalPosition();
  Vector2 reference = AnchorReference();
  anchoredPosition = {local.x - reference.x, local.y - reference.y};
  placedLocal = {local.x, local.y};
  placed = true;
}

void RectTransform::AbsorbSubtree() const {
  Absorb();
  for (Transform* child : Children()) {
    if (const RectTransform* r = AsRect(child)) r->AbsorbSubtree();
  }
}

void RectTransform::Place() {
  Vector2 reference = AnchorReference();
  Vector3 local = LocalPosition();
  local.x = reference.x + anchoredPosition.x;
  local.y = reference.y + anchoredPosition.y;
  SetLocalPosition(local);
  placedLocal = {local.x, local.y};
  placed = true;
}

void RectTransform::PlaceChildren() {
  for (Transform* child : Children()) {
    if (auto* r = dynamic_cast<RectTransform*>(child)) {
      r->Absorb();
      r->Place();
      r->PlaceChildren();
    }
  }
}

template <class Change>
void RectTransform::ChangeGeometry(Change change) {
  // Pending direct writes below are read against the old geometry before it changes.
  AbsorbSubtree();
  change();
  InvalidateWorld();
  Place();
  PlaceChildren();
}

Vector2 RectTransform::AnchoredPosition() const {
  Absorb();
  return anchoredPosition;
}

Vector2 RectTransform::OffsetMin() const {
  Vector2 a = AnchoredPosition();
  return {a.x - sizeDelta.x * pivot.x, a.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
  Vector2 a = AnchoredPosition();
  return {a.x + sizeDelta.x * (1.f - pivot.x), a.y + sizeDelta.y * (1.f - pivot.y)};
}

void RectTransform::SetAnchorMin(Vector2 value) {
  ChangeGeometry([&] { anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
  ChangeGeometry([&] { anchorMax = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  ChangeGeometry([&] {
    anchorMin = min;
    anchorMax = max;
  });
}

void RectTransform::SetPivot(Vector2 value) {
  ChangeGeometry([&] { pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
  ChangeGeometry([&] { sizeDelta = value; });
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  // The size is unchanged, so children keep their places relative to this pivot.
  anchoredPosition = value;
  Place();
}

void RectTransform::SetOffsetMin(Vector2 value) {
  ChangeGeometry([&] {
    Vector2 current{anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
    Vector2 change = value - current;
    sizeDelta = sizeDelta - change;
    anchoredPosition = anchoredPosition + Vector2{change.x * (1.f - pivot.x), change.y * (1.f - pivot.y)};
  });
}

void RectTransform::SetOffsetMax(Vector2 value) {
  ChangeGeometry([&] {
    Vector2 current{anchoredPosition.x + sizeDelta.x * (1.f - pivot.x),
                    anchoredPosition.y + sizeDelta.y * (1.f - pivot.y)};
    Vector2 change = value - current;
    sizeDelta = sizeDelta + change;
    anchoredPosition = anchoredPosition + Vector2{change.x * pivot.x, change.y * pivot.y};
  });
}

void RectTransform::StretchToParent() {
  ChangeGeometry([&] {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    sizeDelta = {};
    anchoredPosition = {};
  });
}

Vector2 RectTransform::Size() const {
  EnsureWorld();
  return size;
}

void RectTransform::OnWorldUpdate() const {
  // The parent is current here, so its size is read from its cache.
  Vector2 parent = ParentSize();
  size = {parent.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, parent.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  Absorb();
}

Rect RectTransform::LocalRect() const {
  Vector2 size = Size();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::GetRect() const {
  // Reading the world position settles new rectangles and direct writes up the chain first.
  Vector3 origin = Position();
  Vector3 scale = LossyScale();
  Rect local = LocalRect();
  Rect r{origin.x + local.x * scale.x, origin.y + local.y * scale.y, local.width * scale.x, local.height * scale.y};
  // A negative scale mirrors the rectangle; keep x, y the lower-left corner.
  if (r.width < 0.f) {
    r.x += r.width;
    r.width = -r.width;
  }
  if (r.height < 0.f) {
    r.y += r.height;
    r.height = -r.height;
  }
  return r;
}

void RectTransform::OnParentChanged() {
  // The Transform kept the local (or world) position; read the anchored position back from it.
  Derive();
  PlaceChildren();
}

}  // namespace engine
