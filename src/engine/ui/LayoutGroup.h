#pragma once
// Arranges the active RectTransform children of its object from the top-left corner: a column
// (vertical), a row (horizontal) or a grid of equal cells filled row by row, as many columns as
// fit the width. Children are anchored to the top-left; columns and rows keep each child's size,
// a grid gives every child the cell size. It arranges in LateUpdate, or at once with Arrange().
// With fitContent the group's own rectangle takes the content's height (vertical, grid) or
// width (horizontal), for a scroll view's content.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

enum class LayoutKind { Vertical, Horizontal, Grid };

struct LayoutPadding {
  float left = 0.f;
  float right = 0.f;
  float top = 0.f;
  float bottom = 0.f;
};

struct LayoutGroupDef {
  LayoutKind kind = LayoutKind::Vertical;
  LayoutPadding padding{};
  Vector2 spacing{};               // between children: x across, y down
  Vector2 cellSize{100.f, 100.f};  // grid only
  bool fitContent = false;
};

class LayoutGroup : public Behaviour {
 public:
  LayoutGroup() = default;
  explicit LayoutGroup(const LayoutGroupDef& def) : def(def) {}

  const LayoutGroupDef& Def() const { return def; }
  void SetDef(const LayoutGroupDef& value) { def = value; }

  void Arrange();
  // The width and height the children took at the last Arrange, padding included.
  Vector2 ContentSize() const { return contentSize; }

  void LateUpdate() override { Arrange(); }

 private:
  LayoutGroupDef def;
  Vector2 contentSize;
};

}  // namespace engine
