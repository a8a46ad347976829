#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/TriggerSystem.h"

namespace engine {
namespace {

const std::string kNoTag;

}  // namespace

bool ColliderShape::Overlap(const ColliderShape& a, const ColliderShape& b) {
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

const std::string& Collider2D::Tag() const {
  GameObject* owner = GetGameObject();
  return owner ? owner->Tag() : kNoTag;
}

Vector2 Collider2D::WorldScale() const {
  Transform* transform = GetTransform();
  if (!transform) return {1.f, 1.f};
  Vector3 scale = transform->LossyScale();
  return {scale.x, scale.y};
}

Vector2 Collider2D::WorldCenter() const {
  Transform* transform = GetTransform();
  if (!transform) return offset;
  Vector3 position = transform->Position();
  Vector2 scale = WorldScale();
  return {position.x + offset.x * scale.x, position.y + offset.y * scale.y};
}

void Collider2D::OnEnable() { Engine::Get().System<TriggerSystem>().Add(this); }

void Collider2D::OnDisable() { Engine::Get().System<TriggerSystem>().Remove(this); }

}  // namespace engine
