#pragma once
// A circle trigger centred on the object's position plus the offset. Under an uneven world
// scale the radius grows with the larger of the two axes.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }
  ColliderShape WorldShape() const override;

 private:
  float radius = 0.5f;
};

}  // namespace engine
