/*
 * Builds the world circle: radius 0.5 under scale (-2, 1) becomes 0.5 * 2 = 1, so mirroring keeps
 * it positive.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape CircleCollider2D::WorldShape() const {
  Vector2 scale = WorldScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Circle;
  shape.center = WorldCenter();
  shape.radius = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return shape;
}

}  // namespace engine
