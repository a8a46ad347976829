#pragma once
// A part of a GameObject. The Transform is a component too, so GetComponent<RectTransform>() works.
#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Collider2D;
class GameObject;
class Transform;

class Component : public Object {
 public:
  // The owning object; nullptr once this component has been destroyed.
  GameObject* GetGameObject() const { return owner; }
  Transform* GetTransform() const;

  // This component as a Behaviour, or nullptr. A plain read, not a virtual call: the trigger step
  // and the engine's walks ask it of every component of the objects they visit.
  Behaviour* AsBehaviour() const { return behaviour; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

 protected:
  Component() = default;
  explicit Component(Behaviour* self) : behaviour(self) {}

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* owner = nullptr;
  Behaviour* behaviour = nullptr;  // this, when it is one
  bool awakeCalled = false;
  bool hearsStays = false;  // a behaviour whose class has its own OnTriggerStay2D
};

}  // namespace engine
