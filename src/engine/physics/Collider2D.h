#pragma once
// Base of the trigger colliders. A collider takes part in trigger contacts while it is enabled
// and its object active; the TriggerSystem then reports OnTriggerEnter2D, OnTriggerStay2D and
// OnTriggerExit2D to the behaviours of both objects (see TriggerSystem.h for the exact rules).
// Shapes follow the object's world position and world scale; there is no rotation.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// A collider in world space: a box (centre and half extents) or a circle (centre and radius).
struct ColliderShape {
  enum class Kind : std::uint8_t { Box, Circle };
  Kind kind = Kind::Box;
  Vector2 center;
  Vector2 halfExtents;  // boxes
  float radius = 0.f;   // circles
  // The enclosing axis-aligned rectangle.
  Rect Bounds() const {
    Vector2 half = kind == Kind::Box ? halfExtents : Vector2{radius, radius};
    return Rect{center.x - half.x, center.y - half.y, half.x * 2.f, half.y * 2.f};
  }
  // Shapes that only touch along an edge or at a point do not overlap.
  static bool Overlap(const ColliderShape& a, const ColliderShape& b);
};

inline bool ColliderShape::Overlap(const ColliderShape& a, const ColliderShape& b) {
  if (a.kind == Kind::Box && b.kind == Kind::Box) {
    return std::fabs(a.center.x - b.center.x) < a.halfExtents.x + b.halfExtents.x &&
           std::fabs(a.center.y - b.center.y) < a.halfExtents.y + b.halfExtents.y;
  }
  if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
    Vector2 d = a.center - b.center;
    float reach = a.radius + b.radius;
    return d.x * d.x + d.y * d.y < reach * reach;
  }
  const ColliderShape& box = a.kind == Kind::Box ? a : b;
  const ColliderShape& circle = a.kind == Kind::Box ? b : a;
  // The box's nearest point to the circle's centre.
  float nearX = std::clamp(circle.center.x, box.center.x - box.halfExtents.x, box.center.x + box.halfExtents.x);
  float nearY = std::clamp(circle.center.y, box.center.y - box.halfExtents.y, box.center.y + box.halfExtents.y);
  float dx = circle.center.x - nearX;
  float dy = circle.center.y - nearY;
  return dx * dx + dy * dy < circle.radius * circle.radius;
}


class Collider2D : public Behaviour {
 public:
  // Offset of the shape's centre from the object's position, in local units (scaled with it).
  Vector2 Offset() const { return offset; }
  void SetOffset(Vector2 value) { offset = value; }

  // Whether this collider's contacts are worth tracking (default yes). A pair is tracked when at
  // least one side reports; then both objects hear of it as usual. Bodies that only stand in a
  // crowd (a unit's body, touched by bullets and skills) switch it off, so that the crowd's own
  // overlaps cost nothing.
  bool ReportsContacts() const { return reportsContacts; }
  void SetReportsContacts(bool value) { reportsContacts = value; }

  virtual ColliderShape WorldShape() const = 0;
  Rect Bounds() const { return WorldShape().Bounds(); }
  bool Overlaps(const Collider2D& other) const { return ColliderShape::Overlap(WorldShape(), other.WorldShape()); }

  // The tag of the collider's object ("Hero", "Dog", ...), or empty once it is gone.
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const { return Tag() == tag; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The object's world position plus the offset scaled by its world scale, and that scale.
  Vector2 WorldCenter() const;
  Vector2 WorldScale() const;

 private:
  friend class TriggerSystem;
  Vector2 offset;
  bool reportsContacts = true;
  std::uint32_t id = 0;  // registration number, orders contacts
  int slot = -1;         // place in the TriggerSystem while taking part
};

}  // namespace engine
