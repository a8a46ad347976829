#pragma once
// A component with an enabled flag and the engine's hooks, delayed-step sequences and timed calls.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace engine {

class Collider2D;
struct SequenceRecord;

class Behaviour : public Component {
 public:
  Behaviour() : Component(this) {}

  // Hooks, called by the engine on the main thread (see ARCHITECTURE.md for their order).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Starts a sequence owned by this behaviour. Its first segment runs before this returns. The
  // sequence ends when it returns, when this object is destroyed or deactivated, or when stopped.
  // On a destroyed or inactive behaviour, or one whose object's destroy has begun (its OnDisable
  // and OnDestroy), nothing runs and an empty handle comes back.
  CoroutineHandle StartCoroutine(Coroutine sequence);
  void StopCoroutine(CoroutineHandle handle);
  void StopAllCoroutines();

  // Timed calls by name (scaled time). Names are bound to member functions with BindInvoke; an
  // unbound name logs an error. They end when the object is destroyed, not when it is deactivated.
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float delay, float period);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

 protected:
  void BindInvoke(std::string name, std::function<void()> call);
  template <class Self>
  void BindInvoke(std::string name, void (Self::*method)()) {
    Self* self = static_cast<Self*>(this);
    BindInvoke(std::move(name), std::function<void()>([self, method] { (self->*method)(); }));
  }

 private:
  friend class Engine;
  friend class SequenceScheduler;
  const std::function<void()>* FindInvoke(std::string_view name) const;

  bool enabled = true;
  bool started = false;
  bool startQueued = false;
  bool enabledHookCalled = false;  // OnEnable ran and OnDisable has not yet
  // This behaviour's sequences in start order, kept by the scheduler so that stopping them all
  // looks at these alone.
  SequenceRecord* firstSequence = nullptr;
  SequenceRecord* lastSequence = nullptr;
  int timedCallCount = 0;  // pending timed calls; with none, cancelling them looks at nothing
  std::vector<std::pair<std::string, std::function<void()>>> invokes;
};

}  // namespace engine
