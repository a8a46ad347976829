#pragma once
// A part of a GameObject. The Transform is a component too, so GetComponent<RectTransform>() works.
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  // The owning object; nullptr once this component has been destroyed.
  GameObject* GetGameObject() const { return owner; }
  Transform* GetTransform() const;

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
