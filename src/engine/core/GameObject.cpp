/*
 * Creates game objects and attaches components, then reports each change to the engine, which
 * holds the objects and runs the hooks. CreateWith puts the transform in as the first component
 * directly, so it skips Attach and OnComponentAdded.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"

namespace engine {

GameObject* GameObject::CreateWith(std::string name, Transform* parent, std::shared_ptr<Transform> transform) {
  auto object = std::make_shared<GameObject>();
  object->name = std::move(name);
  object->transform = transform.get();
  transform->owner = object.get();
  object->components.push_back(std::move(transform));
  GameObject* raw = object.get();
  if (parent) {
    raw->transform->parent = parent;
    parent->children.push_back(raw->transform);
    // Under an inactive parent the child starts inactive too, though its own activeSelf stays
    // true.
    raw->activeInHierarchy = parent->GetGameObject() && parent->GetGameObject()->ActiveInHierarchy();
  }
  Engine::Get().Register(std::move(object));
  return raw;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  component->owner = this;
  Component* raw = component.get();
  components.push_back(std::move(component));
  Engine::Get().OnComponentAdded(raw);
}

void GameObject::SetActive(bool value) {
  activeSelf = value;
  if (!IsDestroyed()) Engine::Get().OnActiveChanged(this);
}

}  // namespace engine
