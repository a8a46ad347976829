#pragma once
// A named, tagged object in a scene with a Transform (or a subclass such as RectTransform) and its
// components. Created with GameObject::Create; destroyed with engine::Destroy at the end of a frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject : public Object {
 public:
  // A new active object under `parent` (nullptr: top level of the scene), with a transform of type
  // TTransform at local position 0. Inside Instantiate or a scene builder, Awake of its components
  // waits until the whole hierarchy is built; elsewhere each component awakes when it is added.
  template <class TTransform = Transform>
  static GameObject* Create(std::string name, Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return CreateWith(std::move(name), parent, std::make_shared<TTransform>());
  }

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  bool CompareTag(std::string_view value) const { return tag == value; }

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  // Runs OnEnable/OnDisable (and a first Awake) of every component whose state changes; a
  // deactivated object's sequences end.
  void SetActive(bool value);

  Transform* GetTransform() const { return transform; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if (Component* base = raw; base->AsBehaviour()) {
      base->ownsUpdate = !KeepsEmptyUpdate<T>();
      base->ownsLateUpdate = !KeepsEmptyLateUpdate<T>();
      base->hearsStays = !KeepsEmptyStayHandler<T>();
      if (base->hearsStays) ++stayHandlers;
    }
    Attach(std::move(component));
    return raw;
  }
  // The first component of type T (or derived from it) on this object.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
  }
  // This object first, then its descendants depth-first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform->Children()) {
      if (T* t = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

  // A shared pointer to a component of this object, for a strong static that must keep the
  // component's data after its scene has closed.
  template <class T>
  std::shared_ptr<T> Share(T* component) const {
    for (const auto& c : components) {
      if (c.get() == component) return std::static_pointer_cast<T>(c);
    }
    return nullptr;
  }

 private:
  friend class Engine;
  friend class TriggerSystem;
  // Whether T keeps Behaviour's empty version of a hook: a pointer to an inherited member has the
  // type of the class that declares it. An override these cannot see (a private one, or one
  // beside an overload of the same name) counts as T's own.
  template <class T>
  static constexpr bool KeepsEmptyUpdate() {
    if constexpr (requires { &T::Update; }) {
      return std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
    } else {
      return false;
    }
  }
  template <class T>
  static constexpr bool KeepsEmptyLateUpdate() {
    if constexpr (requires { &T::LateUpdate; }) {
      return std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
    } else {
      return false;
    }
  }
  template <class T>
  static constexpr bool KeepsEmptyStayHandler() {
    if constexpr (requires { &T::OnTriggerStay2D; }) {
      return std::is_same_v<decltype(&T::OnTriggerStay2D), void (Behaviour::*)(Collider2D*)>;
    } else {
      return false;
    }
  }
  static GameObject* CreateWith(std::string name, Transform* parent, std::shared_ptr<Transform> transform);
  void Attach(std::shared_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (const auto& c : components) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    for (Transform* child : transform->Children()) child->GetGameObject()->CollectInChildren(found, includeInactive);
  }

  std::string name;
  std::string tag = "Untagged";
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool persistent = false;      // DontDestroyOnLoad, on a root
  bool destroyQueued = false;   // taken into a destroy at the end of the frame
  Transform* transform = nullptr;
  std::vector<std::shared_ptr<Component>> components;  // [0] is the transform
  // Its behaviours that handle trigger stays: the trigger step passes the others' objects by.
  int stayHandlers = 0;
};

template <class T>
T* Component::GetComponent() const {
  return owner ? owner->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}

}  // namespace engine
