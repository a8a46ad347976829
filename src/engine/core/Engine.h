#pragma once
// The engine: owns every object, runs the frame (Tick) in the documented order, and holds the
// sequences, timed calls, pending destroys, scene loads and systems. One engine at a time,
// reached through Engine::Get(); tests start each case with Engine::Reset().
//
// Frame order of Tick(dt):
//   1 time  2 pending Start  3 triggers  4 tweens  5 Update  6 animations
//   7 web completions, then sequences, then timed calls  8 LateUpdate
//   9 end of frame: destroys, then a pending scene load, then the frame-end hook (FrameHooks.h)
//   10 drawing
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SequenceScheduler.h"

namespace engine {

class Engine {
 public:
  static Engine& Get();
  // Drops every object (without hooks), sequence, timed call, pending load and system, and starts
  // a fresh engine with time at 0. Scene and template registrations are kept.
  static void Reset();

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void Tick(float dt);

  // Waits on float frame times: a wait of 1 s over 60 frames of 1/60 s must end on the 60th frame.
  static constexpr double kTimeEpsilon = 1e-6;

  // Time (see Time.h for the game-facing accessors).
  float deltaTime = 0.f;
  float unscaledDeltaTime = 0.f;
  float timeScale = 1.f;
  double time = 0.0;          // scaled seconds since start
  double unscaledTime = 0.0;  // real seconds since start
  std::uint64_t frameCount = 0;

  template <class S>
  S& System() {
    for (auto& [type, system] : systems) {
      if (type == typeid(S)) return static_cast<S&>(*system);
    }
    auto created = std::make_unique<S>();
    S& ref = *created;
    AddSystem(typeid(S), std::move(created));
    return ref;
  }
  template <class S>
  S* FindSystem() const {
    for (auto& [type, system] : systems) {
      if (type == typeid(S)) return static_cast<S*>(system.get());
    }
    return nullptr;
  }

  // Objects in creation order (destroyed ones leave at the end of the frame).
  const std::vector<std::shared_ptr<GameObject>>& Objects() const { return objects; }
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& object : objects) {
      if (object->IsDestroyed() || !object->ActiveInHierarchy()) continue;
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    for (const auto& object : objects) {
      if (object->IsDestroyed() || !object->ActiveInHierarchy()) continue;
      for (T* t : object->GetComponents<T>()) found.push_back(t);
    }
    return found;
  }
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  GameObject* Find(std::string_view name) const;

  void Destroy(GameObject* object, float delay = 0.f);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);

  // Scenes: builders registered by name create a scene's objects; LoadScene takes effect at the
  // end of the frame. An unknown name logs an error and changes nothing.
  static void RegisterScene(std::string name, std::function<void()> builder);
  static bool HasScene(std::string_view name);
  void LoadScene(std::string_view name);
  const std::string& ActiveScene() const { return activeScene; }
  // Runs a pending scene load now (for start-up, before the first frame).
  void LoadPendingSceneNow();

  // Awake of components added inside a creation scope waits until the outermost scope closes;
  // Instantiate and scene builders open one.
  void BeginCreation() { ++creationDepth; }
  void EndCreation();

  void QuitApplication();
  bool IsQuitting() const { return quitting; }

  // Sequences and timed calls (Behaviour forwards here).
  CoroutineHandle StartSequence(Behaviour* owner, Coroutine sequence);
  void StopSequence(CoroutineHandle handle);
  void StopSequencesOf(Behaviour* owner);
  bool IsSequenceRunning(CoroutineHandle handle) const;
  std::size_t RunningSequenceCount() const;
  void AddTimedCall(Behaviour* owner, std::string_view name, float delay, float period);
  void CancelTimedCalls(const Behaviour* owner, std::optional<std::string_view> name);
  bool HasTimedCall(const Behaviour* owner, std::string_view name) const;

 private:
  friend class GameObject;
  friend class Behaviour;

  struct TimedCall {
    Behaviour* owner = nullptr;
    std::string name;
    double due = 0.0;
    double period = -1.0;
    std::uint64_t frame = 0;
    bool dead = false;
  };
  struct PendingDestroy {
    Ref<GameObject> object;
    double due = 0.0;
  };

  void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
  void RunPhase(FramePhase phase);
  void Register(std::shared_ptr<GameObject> object);
  void OnComponentAdded(Component* component);
  void Awaken(Component* component);
  void CallEnable(Behaviour* behaviour);
  void CallDisable(Behaviour* behaviour);
  void OnActiveChanged(GameObject* object);
  void RefreshActive(GameObject* object, bool parentActive);
  void OnEnabledChanged(Behaviour* behaviour);
  void RunStarts();
  void RunTimedCalls();
  void EndTimedCall(TimedCall& call);
  void EndOfFrame();
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void Compact();
  void Shutdown();

  std::vector<std::shared_ptr<GameObject>> objects;
  std::vector<Behaviour*> behaviours;  // awakened behaviours, creation order
  // Of those, the ones whose class has its own Update, LateUpdate: the frame walks only these.
  std::vector<Behaviour*> updaters;
  std::vector<Behaviour*> lateUpdaters;
  std::vector<Component*> pendingAwake;
  std::vector<Behaviour*> startQueue;
  std::vector<PendingDestroy> destroyQueue;
  std::vector<Ref<Component>> componentDestroyQueue;
  std::vector<std::shared_ptr<Component>> orphans;  // destroyed components kept until compaction
  SequenceScheduler sequences{*this};
  std::vector<TimedCall> timedCalls;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems;
  std::array<std::vector<EngineSystem*>, kFramePhaseCount> phaseSystems;
  std::optional<std::string> pendingScene;
  std::string activeScene;
  int creationDepth = 0;
  bool anyDestroyed = false;
  bool quitting = false;
};

// Opens a creation scope for its lifetime (tests and builders that create objects by hand).
class CreationScope {
 public:
  CreationScope() { Engine::Get().BeginCreation(); }
  ~CreationScope() { Engine::Get().EndCreation(); }
  CreationScope(const CreationScope&) = delete;
  CreationScope& operator=(const CreationScope&) = delete;
};

// Scene-script shorthands.
inline void Destroy(GameObject* object, float delay = 0.f) { Engine::Get().Destroy(object, delay); }
inline void Destroy(Component* component) { Engine::Get().Destroy(component); }
inline void DontDestroyOnLoad(GameObject* object) { Engine::Get().DontDestroyOnLoad(object); }
template <class T>
T* FindObjectOfType() {
  return Engine::Get().FindObjectOfType<T>();
}

}  // namespace engine
