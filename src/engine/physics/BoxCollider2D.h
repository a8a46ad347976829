#pragma once
// A box trigger: `size` in local units, centred on the object's position plus the offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 Size() const { return size; }
  // Negative sizes count as their magnitude.
  void SetSize(Vector2 value) { size = value; }
  ColliderShape WorldShape() const override;

 private:
  Vector2 size{1.f, 1.f};
};

}  // namespace engine
