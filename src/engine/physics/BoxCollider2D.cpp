/*
 * Turns the local size into a world box: width 2 under x scale -3 gives half extent 3, not -3.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

ColliderShape BoxCollider2D::WorldShape() const {
  Vector2 scale = WorldScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.center = WorldCenter();
  shape.halfExtents = {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
  return shape;
}

}  // namespace engine
