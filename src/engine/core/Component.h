#pragma once
// A part of a GameObject. The Transform is a component too, so GetComponent<RectTransform>() works.
#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

class Component : public Object {
 public:
  // The owning object; nullptr once this component has been destroyed.
  GameObject* GetGameObject() const { return owner; }
  Transform* GetTransform() const;

  // This component as a Behaviour, or nullptr; cheaper than a dynamic_cast on hot paths.
  virtual Behaviour* AsBehaviour() { return nullptr; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* owner = nullptr;
  bool awakeCalled = false;
};

}  // namespace engine
