#pragma once
// What a component is to the UI (an element, a canvas, a scroll view...), read once per concrete
// type and kept: the draw list and taps ask it for every component of every UI object each frame,
// where a chain of dynamic_casts took most of the frame's UI time. A type's kinds never change, so
// the table never goes stale. Game-thread only, like the rest of the UI.
#include <cstdint>

namespace engine {

class Component;

enum class UiKind : std::uint32_t {
  Element = 1u << 0,  // UiElement
  Canvas = 1u << 1,
  Graphic = 1u << 2,
  ScrollView = 1u << 3,
  Selectable = 1u << 4,
  BlockingPanel = 1u << 5,
  InputField = 1u << 6,
  Button = 1u << 7,
};

class UiKinds {
 public:
  // The kinds of `component`'s concrete type, OR-ed together.
  static std::uint32_t Of(const Component& component);
  static bool Is(const Component& component, UiKind kind) {
    return (Of(component) & static_cast<std::uint32_t>(kind)) != 0;
  }
};

}  // namespace engine
