#pragma once
// The persistent singleton base of the game's services (App, the ads, purchase and rating
// wrappers, FirebaseController, the main-thread queue, SyncController) and of the sign-in
// panel. T is the derived class itself and names its object with a static `kSingletonName`:
//
//   class App : public Singleton<App> { public: static constexpr const char* kSingletonName = "App"; };
//   if (App* app = Singleton<App>::Instance) app->Init();
//
// Instance finds the registered instance, else the first live T in the loaded scenes, else makes
// a new root object named kSingletonName with a T on it. Duplicates are not looked for. Once the
// registered instance has been destroyed, or the application quits, Instance writes an error line
// and gives nullptr for the rest of the run. Main thread only.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

template <class T>
class Singleton : public engine::Behaviour {
 public:
  // Read like properties: `Singleton<App>::Instance->Init()`, `if (Singleton<App>::HasInstance)`.
  struct InstanceProperty {
    T* Get() const { return FindOrCreate(); }
    operator T*() const { return FindOrCreate(); }
    // Dereferences what Get() gives: test it first where the service may be gone.
    T* operator->() const { return FindOrCreate(); }
  };
  // No registered instance, or it has been destroyed. Reads no further than the registration.
  // It hides Object::IsDestroyed() in T: ask whether one object is gone through a Ref<T>.
  struct IsDestroyedProperty {
    operator bool() const { return !s_instance.Value(); }
  };
  // Exactly when IsDestroyed is false.
  struct HasInstanceProperty {
    operator bool() const { return static_cast<bool>(s_instance.Value()); }
  };

  static constexpr InstanceProperty Instance{};
  static constexpr HasInstanceProperty HasInstance{};
  static constexpr IsDestroyedProperty IsDestroyed{};

  // The creation hook: a root object survives scene loads. An object placed under something else
  // (a screen under a scene canvas) goes with its scene; marking it would keep the whole canvas.
  void Awake() override {
    if (GetTransform()->Parent() == nullptr) engine::DontDestroyOnLoad(GetGameObject());
  }
  // Only the registered instance switches the service off: a second object of the type, which the
  // base lets live, must not take the service with it when it goes.
  void OnDestroy() override {
    if (s_instance.Value().Get() != static_cast<T*>(this)) return;
    s_instance = engine::Ref<T>();
    s_applicationIsQuitting = true;
  }
  void OnApplicationQuit() override {
    s_instance = engine::Ref<T>();
    s_applicationIsQuitting = true;
  }

 private:
  static T* FindOrCreate() {
    if (s_applicationIsQuitting) {
      engine::Log::Error(std::string(T::kSingletonName) +
                         " [Singleton] is already destroyed. Returning null. Please check HasInstance first "
                         "before accessing instance in destructor.");
      return nullptr;
    }
    if (!s_instance.Value()) s_instance = engine::Ref<T>(engine::FindObjectOfType<T>());
    if (!s_instance.Value()) {
      engine::GameObject* object = engine::GameObject::Create(T::kSingletonName);
      s_instance = engine::Ref<T>(object->AddComponent<T>());
    }
    return s_instance.Value().Get();
  }

  // One set per T; the test world puts both back.
  static inline engine::GameStatic<engine::Ref<T>> s_instance;
  static inline engine::GameStatic<bool> s_applicationIsQuitting{false};
};
