#pragma once
// Base of everything the engine owns (game objects and components). The engine holds them through
// std::shared_ptr; game code links to them with Ref<T>, which reads null once they are destroyed.
#include <memory>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // True once the engine has destroyed this object. A strong static may keep its data alive and
  // callable after that; the engine gives it no more hooks.
  bool IsDestroyed() const { return destroyed; }

 private:
  friend class Engine;
  bool destroyed = false;
};

}  // namespace engine
