#pragma once
// A scroll view: a viewport (its own rectangle unless another is set) showing part of a content
// object. The scroll offset is how far the content has moved from where it was when it was set:
// x > 0 shows more of its right side, y > 0 more of its lower part; it stays between 0 and the
// content's overhang. Everything below the scroll view's object is clipped to the viewport for
// drawing and taps.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElement.h"

namespace engine {

class ScrollView : public UiElement {
 public:
  RectTransform* Content() const { return content.Get(); }
  // Sets the content and takes its anchored position as the rest position (offset 0).
  void SetContent(RectTransform* value);
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* value) { viewport = value; }
  // The viewport's rectangle in canvas units.
  Rect ViewportRect() const;

  // The axes the player may scroll along (both by default); SetScrollOffset ignores them.
  bool Horizontal() const { return horizontal; }
  void SetHorizontal(bool value) { horizontal = value; }
  bool Vertical() const { return vertical; }
  void SetVertical(bool value) { vertical = value; }

  Vector2 ScrollOffset() const { return offset; }
  Vector2 MaxScrollOffset() const;
  void SetScrollOffset(Vector2 value);
  // The player's drag or wheel, along the allowed axes.
  void ScrollBy(Vector2 delta);

 private:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  Vector2 rest;
  Vector2 offset;
  bool horizontal = true;
  bool vertical = true;
};

}  // namespace engine
