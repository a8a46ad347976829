#pragma once
// Builders shared by the economy's templates: a popup on its own canvas above the hub's top bar,
// and the colours of the economy's screens. The controls themselves are the hero screen's
// builders (hub/HeroLayout.h), placed by their upper-left corner.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace economy_layout {

inline constexpr engine::Color kPopupColor{0.96f, 0.92f, 0.82f, 1.f};
inline constexpr engine::Color kCellColor{0.84f, 0.76f, 0.62f, 1.f};
inline constexpr engine::Color kStoveColor{0.9f, 0.84f, 0.72f, 1.f};
inline constexpr engine::Color kDiamondColor{0.35f, 0.55f, 0.9f, 1.f};

// A popup filling `parent`: a nested canvas drawn at economy_content::kPopupSorting, a dimmed
// ground that takes every tap, and in its middle a box of `size`, which is returned. The root
// (the box's parent) is named `name`.
engine::GameObject* Popup(const std::string& name, engine::Transform* parent, engine::Vector2 size);

}  // namespace economy_layout
