#pragma once
// Frames shared by the templates of the missions, sign-in, challenge, friend-zone, profile and
// settings screens, in the 1920 x 1080 canvas.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace economy_layout {

inline constexpr engine::Color kScreenColor{0.72f, 0.88f, 0.62f, 1.f};
inline constexpr engine::Color kBoxColor{0.94f, 0.9f, 0.8f, 1.f};
inline constexpr engine::Color kCellColor{0.82f, 0.74f, 0.6f, 1.f};
inline constexpr engine::Color kHighlightColor{1.f, 0.85f, 0.2f, 0.55f};
inline constexpr engine::Color kTickColor{0.2f, 0.7f, 0.3f, 0.9f};

// A main-slot screen: fills the canvas under the hub's top bar (the top 120 units stay the bar's)
// and takes every tap there.
engine::GameObject* MainSlotScreen(const std::string& name, engine::Transform* parent);
// An overlay: a dimmed layer over the whole canvas taking every tap, with a box of `size` in its
// middle, named `boxName`. Returns the layer; the box is its only child.
engine::GameObject* OverlayScreen(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  const std::string& boxName);

}  // namespace economy_layout
