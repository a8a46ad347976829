#pragma once
// The transform of a UI object: a rectangle placed against its parent's rectangle by anchors (0..1
// of the parent), a pivot (0..1 of itself), an anchored position and a size delta, in canvas units.
// The canvas space is 1920 x 1080 with y up from the bottom-left corner; a top-level RectTransform
// is placed against that screen, one under a plain Transform against a zero-size rectangle at the
// parent's origin (world-space bars and numbers).
//
// A new RectTransform sits on its anchors (anchored position 0). The pivot's local position
// (relative to the parent's pivot) is the Transform's local position, so tweens and SetParent that
// move the Transform move the rectangle too; a direct local-position write is folded back into the
// anchored position the next time it, its world position or its rectangle is read (or one below
// it). The size is kept with the world values and recomputed with them. When a rectangle changes size
// or pivot, its children are placed again from their anchored positions, so anchored children
// follow their parent as it is resized.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

inline constexpr float kCanvasWidth = 1920.f;
inline constexpr float kCanvasHeight = 1080.f;

class RectTransform : public Transform {
 public:
  Vector2 AnchorMin() const { return anchorMin; }
  Vector2 AnchorMax() const { return anchorMax; }
  Vector2 Pivot() const { return pivot; }
  Vector2 SizeDelta() const { return sizeDelta; }
  Vector2 AnchoredPosition() const;
  // Lower-left and upper-right corners relative to the lower-left and upper-right anchor points.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;

  // Anchor, pivot and size-delta changes keep the anchored position (the rectangle moves with them).
  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 value);
  void SetSizeDelta(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  // Moving one corner keeps the other where it is.
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  // Fills the parent: anchors 0..1, offsets 0 (what screens and overlays use).
  void StretchToParent();

  // The rectangle's own size, unscaled.
  Vector2 Size() const;
  // The rectangle relative to the pivot, unscaled.
  Rect LocalRect() const;
  // The rectangle in canvas units (world units for world-space UI), with the hierarchy's scale.
  Rect GetRect() const;

 protected:
  void OnParentChanged() override;
  void OnWorldUpdate() const override;

 private:
  Vector2 ParentSize() const;
  Vector2 ParentRectMin() const;  // the parent's lower-left corner in its own local space
  Vector2 AnchorReference() const;
  void Absorb() const;  // folds a direct local-position write into anchoredPosition
  void Derive() const;  // anchoredPosition from the local position, whatever it was
  void AbsorbSubtree() const;
  void Place();  // local position from anchoredPosition
  void PlaceChildren();
  template <class Change>
  void ChangeGeometry(Change change);

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100.f, 100.f};
  mutable Vector2 anchoredPosition;
  mutable Vector2 placedLocal;  // the local x, y written by the last Place or Absorb
  mutable bool placed = false;  // false until first placed: a new rectangle
  mutable Vector2 size;         // kept with the world values, current whenever they are
};

}  // namespace engine
