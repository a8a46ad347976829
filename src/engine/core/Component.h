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
  // A behaviour whose class has its own hook (set by AddComponent): the frame's walks and the
  // trigger step pass the others by, as they would only make empty calls.
  bool ownsUpdate = false;
  bool ownsLateUpdate = false;
  bool hearsStays = false;  // its own OnTriggerStay2D
};

}  // namespace engine
