#pragma once
// Ref<T>: a weak link to an engine object (a GameObject or a Component). It reads null once the
// object is destroyed, even when a strong static still keeps the object's memory alive. Keep Refs,
// never raw pointers, in anything that lives beyond the current frame.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Assign(object); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Assign(other.Get());
  }

  // The object, or nullptr when there is none or it has been destroyed.
  T* Get() const {
    if (!pointer || link.expired() || static_cast<const Object*>(pointer)->IsDestroyed()) return nullptr;
    return pointer;
  }
  T* operator->() const {
    T* object = Get();
    assert(object && "Ref used after its object was destroyed; test it first");
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    pointer = nullptr;
    link.reset();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  void Assign(T* object) {
    pointer = object;
    if (object) link = static_cast<const Object*>(object)->weak_from_this();
  }

  T* pointer = nullptr;
  std::weak_ptr<const Object> link;
};

}  // namespace engine
