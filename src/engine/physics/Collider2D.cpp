/*
 * Reads tag, position and scale through the owning object, with fallbacks when there is none, and
 * joins or leaves the TriggerSystem on enable and disable.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/TriggerSystem.h"

namespace engine {
namespace {

// Tag returns a reference, so its empty answer needs storage that outlives the call.
const std::string kNoTag;

}  // namespace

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
  // Position 10, offset 2 and scale 3 give 16.
  return {position.x + offset.x * scale.x, position.y + offset.y * scale.y};
}

void Collider2D::OnEnable() { Engine::Get().System<TriggerSystem>().Add(this); }

void Collider2D::OnDisable() { Engine::Get().System<TriggerSystem>().Remove(this); }

}  // namespace engine
