/*
 * Scrolls by moving the content rectangle away from its rest position, with the offset clamped to
 * the content's overhang.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {

void ScrollView::SetContent(RectTransform* value) {
  content = value;
  offset = {};
  if (value) rest = value->AnchoredPosition();
}

RectTransform* ScrollView::Viewport() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetRectTransform();
}

Rect ScrollView::ViewportRect() const {
  RectTransform* v = Viewport();
  return v ? v->GetRect() : GetRect();
}

Vector2 ScrollView::MaxScrollOffset() const {
  RectTransform* c = content.Get();
  RectTransform* v = Viewport();
  if (!c || !v) return {};
  // Content 500 tall in a 300 viewport can scroll 200; content smaller than the viewport cannot
  // scroll.
  Vector2 overhang = c->Size() - v->Size();
  return {std::max(0.f, overhang.x), std::max(0.f, overhang.y)};
}

void ScrollView::SetScrollOffset(Vector2 value) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vector2 max = MaxScrollOffset();
  offset = {Mathf::Clamp(value.x, 0.f, max.x), Mathf::Clamp(value.y, 0.f, max.y)};
  // y points up, so showing lower parts raises the content, while showing the right side moves it
  // left.
  c->SetAnchoredPosition({rest.x - offset.x, rest.y + offset.y});
}

void ScrollView::ScrollBy(Vector2 delta) {
  // A locked axis passes its current offset through.
  SetScrollOffset({horizontal ? offset.x + delta.x : offset.x, vertical ? offset.y + delta.y : offset.y});
}

}  // namespace engine
