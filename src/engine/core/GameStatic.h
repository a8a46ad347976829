#pragma once
// Game statics (hand-over fields, counters, static instances) declared as GameStatic<T> so that a
// test world can put every one back to its initial value:
//
//   class MapManager { public: static inline engine::GameStatic<int> LevelNow{1}; };
//   MapManager::LevelNow = 5;  int level = MapManager::LevelNow;
//
// For pointer-like values (std::shared_ptr), -> reaches the pointee: `DataManager::Instance->...`.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class GameStaticBase {
 public:
  virtual void ResetToInitial() = 0;

 protected:
  GameStaticBase();
  ~GameStaticBase();
};

class GameStatics {
 public:
  // Every GameStatic back to its initial value, then every registered reset hook runs.
  static void ResetAll();
  // For state that is not a GameStatic (caches of a service); hooks run in registration order.
  static void AddResetHook(std::function<void()> hook);
};

template <class T>
class GameStatic final : public GameStaticBase {
 public:
  GameStatic() : initial(), value() {}
  GameStatic(T init) : initial(init), value(std::move(init)) {}
  GameStatic(const GameStatic&) = delete;

  GameStatic& operator=(const T& v) {
    value = v;
    return *this;
  }
  GameStatic& operator=(T&& v) {
    value = std::move(v);
    return *this;
  }
  operator T&() { return value; }
  operator const T&() const { return value; }
  T& Value() { return value; }
  const T& Value() const { return value; }
  auto operator->() {
    if constexpr (requires { value.get(); }) {
      return value.get();
    } else {
      return &value;
    }
  }
  template <class U>
  GameStatic& operator+=(const U& d) {
    value += d;
    return *this;
  }
  template <class U>
  GameStatic& operator-=(const U& d) {
    value -= d;
    return *this;
  }
  GameStatic& operator++() {
    ++value;
    return *this;
  }
  T operator++(int) { return value++; }
  GameStatic& operator--() {
    --value;
    return *this;
  }
  void ResetToInitial() override { value = initial; }

 private:
  T initial;
  T value;
};

}  // namespace engine
