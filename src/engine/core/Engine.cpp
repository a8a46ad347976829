#include "engine/core/Engine.h"

#include <algorithm>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<Engine>& Current() {
  static std::unique_ptr<Engine> current;
  return current;
}

// The builders live outside the Engine, so registered scenes outlast a Reset. std::less<> allows
// lookup by string_view without building a string.
std::map<std::string, std::function<void()>, std::less<>>& SceneBuilders() {
  static std::map<std::string, std::function<void()>, std::less<>> builders;
  return builders;
}

}  // namespace

Engine& Engine::Get() {
  auto& current = Current();
  if (!current) current = std::make_unique<Engine>();
  return *current;
}

void Engine::Reset() {
  auto& current = Current();
  // Shutdown runs while the current pointer is still set, so teardown code that calls Get()
  // reaches this engine; once reset() has cleared the pointer, Get() would create a new one.
  if (current) current->Shutdown();
  current.reset();
  current = std::make_unique<Engine>();
}

Engine::Engine() = default;
Engine::~Engine() { Shutdown(); }

void Engine::Shutdown() {
  // Sequences first: their locals may call into systems (a web awaiter cancels its request).
  sequences.Clear();
  for (TimedCall& call : timedCalls) {
    if (!call.dead) EndTimedCall(call);  // an owner kept by a strong static outlives the engine
  }
  timedCalls.clear();
  for (auto& object : objects) {
    object->destroyed = true;
    for (auto& component : object->components) {
      component->destroyed = true;
      component->owner = nullptr;
    }
  }
  // Break parent/child links before the objects go, so nothing walks a freed transform.
  for (auto& object : objects) {
    object->transform->parent = nullptr;
    object->transform->children.clear();
  }
  behaviours.clear();
  updaters.clear();
  lateUpdaters.clear();
  pendingAwake.clear();
  startQueue.clear();
  destroyQueue.clear();
  componentDestroyQueue.clear();
  objects.clear();
  for (auto& list : phaseSystems) list.clear();
  systems.clear();
  pendingScene.reset();
}

// ---- frame ----

void Engine::Tick(float dt) {
  if (dt < 0.f) dt = 0.f;
  unscaledDeltaTime = dt;
  deltaTime = dt * timeScale;
  time += deltaTime;
  unscaledTime += dt;
  ++frameCount;
  Clock::AdvanceWithFrame(dt);

  RunStarts();
  RunPhase(FramePhase::Triggers);
  RunPhase(FramePhase::Tweens);
  for (std::size_t i = 0, n = updaters.size(); i < n; ++i) {
    Behaviour* b = updaters[i];
    if (b->started && b->enabledHookCalled && !b->IsDestroyed()) b->Update();
  }
  RunPhase(FramePhase::Animations);
  RunPhase(FramePhase::Web);
  sequences.Run();
  RunTimedCalls();
  for (std::size_t i = 0, n = lateUpdaters.size(); i < n; ++i) {
    Behaviour* b = lateUpdaters[i];
    if (b->started && b->enabledHookCalled && !b->IsDestroyed()) b->LateUpdate();
  }
  EndOfFrame();
  if (auto frameEnded = FrameHooks::Installed().frameEnded) frameEnded();
  RunPhase(FramePhase::Draw);
  Input::EndFrame();
}

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
  unsigned phases = system->Phases();
  for (unsigned p = 0; p < kFramePhaseCount; ++p) {
    // Phases() is a bit mask: 5 (binary 101) puts the system in the lists of phases 0 and 2. The
    // lists keep raw pointers, which stay good when the unique_ptr moves into systems.
    if (phases & (1u << p)) phaseSystems[p].push_back(system.get());
  }
  systems.emplace_back(type, std::move(system));
}

void Engine::RunPhase(FramePhase phase) {
  auto& list = phaseSystems[static_cast<unsigned>(phase)];
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->Step(phase);
}

void Engine::RunStarts() {
  if (startQueue.empty()) return;
  std::vector<Behaviour*> batch;
  // Swapping empties the queue before the hooks run, so a behaviour enabled by a Start gets its
  // own Start in the next frame.
  batch.swap(startQueue);
  for (Behaviour* b : batch) {
    // Cleared even if Start is skipped below; otherwise CallEnable would not queue the behaviour
    // again.
    b->startQueued = false;
    if (b->IsDestroyed() || b->started) continue;
    if (!b->enabledHookCalled) continue;  // disabled since; queued again on its next enable
    b->started = true;
    b->Start();
  }
}

// ---- objects ----

void Engine::Register(std::shared_ptr<GameObject> object) { objects.push_back(std::move(object)); }

void Engine::OnComponentAdded(Component* component) {
  if (creationDepth > 0) {
    pendingAwake.push_back(component);
    return;
  }
  // A component added to an inactive object is left alone here; RefreshActive wakes it when the
  // object becomes active.
  if (component->owner && component->owner->ActiveInHierarchy()) Awaken(component);
}

void Engine::EndCreation() {
  // Scopes nest: at depth 2 the first close leaves 1 and returns, and the second wakes the batch.
  if (--creationDepth > 0) return;
  creationDepth = 0;
  // Awake may create objects (they awake on their own); keep going until nothing is pending.
  std::vector<Component*> batch;
  batch.swap(pendingAwake);
  for (Component* c : batch) {
    if (!c->IsDestroyed() && c->owner && c->owner->ActiveInHierarchy()) Awaken(c);
  }
}

void Engine::Awaken(Component* component) {
  // An object whose destroy has begun wakes nothing more, even when its hooks add components.
  if (component->awakeCalled || (component->owner && component->owner->destroyQueued)) return;
  component->awakeCalled = true;
  auto* b = component->AsBehaviour();
  if (!b) return;
  behaviours.push_back(b);
  if (b->ownsUpdate) updaters.push_back(b);
  if (b->ownsLateUpdate) lateUpdaters.push_back(b);
  b->Awake();
  if (b->enabled && !b->IsDestroyed() && b->owner && b->owner->ActiveInHierarchy()) CallEnable(b);
}

void Engine::CallEnable(Behaviour* b) {
  if (b->enabledHookCalled || (b->owner && b->owner->destroyQueued)) return;
  // This flag makes OnEnable and OnDisable alternate, and Update runs only while it is set. It
  // changes before the hook, so an OnEnable that disables its own behaviour still gets its
  // OnDisable.
  b->enabledHookCalled = true;
  b->OnEnable();
  if (!b->started && !b->startQueued) {
    b->startQueued = true;
    startQueue.push_back(b);
  }
}

void Engine::CallDisable(Behaviour* b) {
  if (!b->enabledHookCalled) return;
  b->enabledHookCalled = false;
  b->OnDisable();
}

void Engine::OnActiveChanged(GameObject* object) {
  Transform* parent = object->transform->Parent();
  // A root counts as having an active parent.
  bool parentActive = !parent || (parent->GetGameObject() && parent->GetGameObject()->ActiveInHierarchy());
  RefreshActive(object, parentActive);
}

// Works out the active state from the parent's state and the object's own flag, runs hooks only if
// the result changed, then does the same for the children. Under an active parent, a child whose
// activeSelf is false stays inactive and gets no hooks.
void Engine::RefreshActive(GameObject* object, bool parentActive) {
  bool now = parentActive && object->activeSelf;
  bool changed = now != object->activeInHierarchy;
  object->activeInHierarchy = now;
  if (changed) {
    // Copy: hooks may add components to this object.
    auto components = object->components;
    for (auto& c : components) {
      // A hook turned this object over again; that inner call has seen to the rest.
      if (object->activeInHierarchy != now) return;
      if (c->IsDestroyed()) continue;
      if (now) {
        if (!c->awakeCalled) {
          // Inside a creation scope the first Awake waits for the scope to close.
          if (creationDepth > 0) {
            pendingAwake.push_back(c.get());
          } else {
            Awaken(c.get());
          }
        } else if (auto* b = c->AsBehaviour(); b && b->enabled) {
          CallEnable(b);
        }
      } else if (auto* b = c->AsBehaviour()) {
        CallDisable(b);
        // Needed even when CallDisable returned early: a disabled behaviour on an active object
        // can still own sequences.
        StopSequencesOf(b);
      }
    }
    if (object->activeInHierarchy != now) return;
  }
  auto children = object->transform->Children();
  for (Transform* child : children) {
    if (child->Parent() != object->transform) continue;  // moved away by a hook, refreshed there
    if (GameObject* go = child->GetGameObject()) RefreshActive(go, object->activeInHierarchy);
  }
}

void Engine::OnEnabledChanged(Behaviour* b) {
  // Nothing is lost by returning here, since Awaken and RefreshActive read the enabled flag when
  // the object wakes or becomes active. Disabling alone leaves sequences running.
  if (!b->awakeCalled || !b->owner || !b->owner->ActiveInHierarchy()) return;
  if (b->enabled) {
    CallEnable(b);
  } else {
    CallDisable(b);
  }
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  // The first match in registration order wins, and inactive objects are not found.
  for (const auto& object : objects) {
    if (!object->IsDestroyed() && object->ActiveInHierarchy() && object->tag == tag) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& object : objects) {
    if (!object->IsDestroyed() && object->ActiveInHierarchy() && object->tag == tag) found.push_back(object.get());
  }
  return found;
}

GameObject* Engine::Find(std::string_view name) const {
  for (const auto& object : objects) {
    if (!object->IsDestroyed() && object->ActiveInHierarchy() && object->name == name) return object.get();
  }
  return nullptr;
}

void Engine::Destroy(GameObject* object, float delay) {
  if (!object || object->IsDestroyed()) return;
  // The due time is in scaled time, so a positive delay stands still while timeScale is 0. A
  // negative delay counts as zero.
  destroyQueue.push_back(PendingDestroy{Ref<GameObject>(object), time + std::max(0.f, delay)});
}

void Engine::Destroy(Component* component) {
  if (!component || component->IsDestroyed()) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("engine: a Transform cannot be destroyed on its own; destroy its object");
    return;
  }
  componentDestroyQueue.push_back(Ref<Component>(component));
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The flag goes on the root because a scene load checks roots only; marking a child therefore
  // keeps its whole tree.
  object->transform->Root()->GetGameObject()->persistent = true;
}

void Engine::EndOfFrame() {
  // Destroys may queue further destroys from OnDestroy; a bounded number of passes keeps a
  // misbehaving hook from spinning the frame.
  for (int pass = 0; pass < 16 && (!destroyQueue.empty() || !componentDestroyQueue.empty()); ++pass) {
    std::vector<Ref<Component>> components;
    components.swap(componentDestroyQueue);
    for (auto& ref : components) {
      if (Component* c = ref.Get()) DestroyComponentNow(c);
    }
    // The due ones come out in queue order; the others (effects waiting out a delay) stay where
    // they are, so a frame in which nothing is due moves and allocates nothing.
    std::vector<PendingDestroy> due;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
      if (destroyQueue[i].due <= time + kTimeEpsilon) {
        due.push_back(std::move(destroyQueue[i]));
      } else {
        if (kept != i) destroyQueue[kept] = std::move(destroyQueue[i]);
        ++kept;
      }
    }
    destroyQueue.resize(kept);
    if (due.empty()) break;
    for (auto& pending : due) {
      if (GameObject* object = pending.object.Get()) DestroyNow(object);
    }
  }
  if (anyDestroyed) Compact();
  if (pendingScene) LoadPendingSceneNow();
}

void Engine::DestroyNow(GameObject* object) {
  if (object->IsDestroyed() || object->destroyQueued) return;
  // The hooks may create objects under the dying ones or move objects in or out; whatever is
  // below a dying object once they have run goes too, after its own hooks.
  std::vector<GameObject*> dying;
  std::vector<GameObject*> batch;
  auto collect = [&batch](auto& self, GameObject* go) -> void {
    if (!go || go->destroyQueued || go->destroyed) return;
    go->destroyQueued = true;
    batch.push_back(go);
    for (Transform* child : go->transform->Children()) self(self, child->GetGameObject());
  };
  collect(collect, object);
  for (int pass = 0; !batch.empty(); ++pass) {
    if (pass < 8) {  // a hook that keeps adding children must not spin the frame
      // By index over the count at the start: the hooks may add components (appended, and not
      // told), while none leaves before the frame's end.
      for (GameObject* go : batch) {
        for (std::size_t i = 0, n = go->components.size(); i < n; ++i) {
          if (auto* b = go->components[i]->AsBehaviour()) CallDisable(b);
        }
      }
      for (GameObject* go : batch) {
        for (std::size_t i = 0, n = go->components.size(); i < n; ++i) {
          auto* b = go->components[i]->AsBehaviour();
          if (b && b->awakeCalled && !b->IsDestroyed()) b->OnDestroy();
        }
      }
    }
    dying.insert(dying.end(), batch.begin(), batch.end());
    batch.clear();
    for (GameObject* go : dying) {
      for (Transform* child : go->transform->Children()) collect(collect, child->GetGameObject());
    }
  }
  for (GameObject* go : dying) {
    go->destroyed = true;
    for (auto& c : go->components) {
      if (auto* b = c->AsBehaviour()) {
        StopSequencesOf(b);
        CancelTimedCalls(b, std::nullopt);
      }
      c->destroyed = true;
    }
  }
  // Off every live parent: the root, and a dying child that a hook moved under a live object.
  for (GameObject* go : dying) {
    Transform* parent = go->transform->Parent();
    if (parent && !(parent->GetGameObject() && parent->GetGameObject()->destroyed)) go->transform->Detach();
  }
  anyDestroyed = true;
}

void Engine::DestroyComponentNow(Component* component) {
  GameObject* owner = component->owner;
  if (auto* b = component->AsBehaviour()) {
    CallDisable(b);
    if (b->awakeCalled) b->OnDestroy();
    StopSequencesOf(b);
    CancelTimedCalls(b, std::nullopt);
  }
  component->destroyed = true;
  anyDestroyed = true;
  if (owner) {
    // Keep it alive until compaction has dropped it from the behaviour lists.
    auto& list = owner->components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
    if (it != list.end()) {
      if (component->hearsStays) --owner->stayHandlers;
      orphans.push_back(*it);
      list.erase(it);
    }
  }
  component->owner = nullptr;
}

void Engine::Compact() {
  anyDestroyed = false;
  auto gone = [](Behaviour* b) { return b->IsDestroyed(); };
  std::erase_if(behaviours, gone);
  std::erase_if(updaters, gone);
  std::erase_if(lateUpdaters, gone);
  std::erase_if(startQueue, [](Behaviour* b) { return b->IsDestroyed(); });
  std::erase_if(pendingAwake, [](Component* c) { return c->IsDestroyed(); });
  for (auto& object : objects) {
    if (!object->destroyed) continue;
    for (auto& c : object->components) {
      // Work started on a component added after the destroy must not outlive its owner.
      if (auto* b = c->AsBehaviour()) {
        if (b->firstSequence) StopSequencesOf(b);
        if (b->timedCallCount > 0) CancelTimedCalls(b, std::nullopt);
      }
      c->owner = nullptr;
    }
    object->transform->parent = nullptr;
    object->transform->children.clear();
  }
  std::erase_if(objects, [](const std::shared_ptr<GameObject>& o) { return o->destroyed; });
  orphans.clear();
}

// ---- scenes ----

void Engine::RegisterScene(std::string name, std::function<void()> builder) {
  SceneBuilders()[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) { return SceneBuilders().find(name) != SceneBuilders().end(); }

void Engine::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log::Error("engine: no scene named '" + std::string(name) + "'");
    return;
  }
  // Only the name is kept, so the last request before the end of the frame wins.
  pendingScene = std::string(name);
}

void Engine::LoadPendingSceneNow() {
  if (!pendingScene) return;
  std::string name = std::move(*pendingScene);
  // Cleared before the builder runs, so a scene requested by the builder is kept for the next
  // frame's end.
  pendingScene.reset();
  // LoadScene has checked the name, and builders are only added or replaced, so the lookup
  // succeeds.
  auto builder = SceneBuilders().find(name)->second;  // copy: a builder may register scenes
  // The roots are gathered first because hooks run by DestroyNow may register objects and
  // reallocate the list.
  std::vector<GameObject*> roots;
  for (auto& object : objects) {
    if (!object->destroyed && !object->transform->Parent() && !object->persistent) roots.push_back(object.get());
  }
  for (GameObject* root : roots) DestroyNow(root);
  // Delayed destroys of persistent objects still come due.
  std::erase_if(destroyQueue, [](const PendingDestroy& pending) { return !pending.object; });
  Compact();
  activeScene = name;
  // The creation scope holds back Awake until the whole scene is built, so an Awake can find
  // objects that the builder made later.
  BeginCreation();
  builder();
  EndCreation();
}

void Engine::QuitApplication() {
  if (quitting) return;
  quitting = true;
  auto list = behaviours;
  for (Behaviour* b : list) {
    if (!b->IsDestroyed()) b->OnApplicationQuit();
  }
  if (auto quitting = FrameHooks::Installed().quitting) quitting();
}

// ---- sequences ----

CoroutineHandle Engine::StartSequence(Behaviour* owner, Coroutine sequence) {
  // Once an object's destroy has begun, its hooks may run but no sequence of it does: one started
  // by another dying object's OnDestroy would otherwise run after its own OnDestroy.
  if (!owner || owner->IsDestroyed() || !owner->owner || owner->owner->destroyQueued ||
      !owner->owner->ActiveInHierarchy()) {
    Log::Error("engine: a sequence cannot start on a destroyed, dying or inactive object");
    return {};
  }
  // Until this point the Coroutine parameter owns the frame, so a refused sequence is destroyed
  // without running any of its body.
  Coroutine::Handle handle = sequence.Release();
  if (!handle) return {};
  return sequences.Start(owner, handle);
}

void Engine::StopSequence(CoroutineHandle handle) { sequences.Stop(handle); }
void Engine::StopSequencesOf(Behaviour* owner) { sequences.StopAllOf(owner); }
bool Engine::IsSequenceRunning(CoroutineHandle handle) const { return sequences.IsRunning(handle); }
std::size_t Engine::RunningSequenceCount() const { return sequences.RunningCount(); }

void BeginWait(Coroutine::Handle handle, WaitState wait) {
  // Overwrites any frame the awaiter filled in, so the wait always carries the frame in which it
  // began.
  wait.frame = Engine::Get().frameCount;
  handle.promise().wait = std::move(wait);
}

void WaitForSeconds::await_suspend(Coroutine::Handle handle) const {
  // The deadline is fixed on suspending: 4 seconds awaited at time 10 gives 14.
  BeginWait(handle, WaitState{.kind = WaitKind::ScaledTime, .until = Engine::Get().time + seconds});
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle handle) const {
  BeginWait(handle, WaitState{.kind = WaitKind::RealTime, .until = Engine::Get().unscaledTime + seconds});
}

void NextFrame::await_suspend(Coroutine::Handle handle) const {
  BeginWait(handle, WaitState{.kind = WaitKind::NextFrame});
}

void WaitUntil::await_suspend(Coroutine::Handle handle) {
  BeginWait(handle, WaitState{.kind = WaitKind::Until, .predicate = std::move(predicate)});
}

// A target that is no longer running causes no suspension, and the awaiting sequence goes straight
// on.
bool SequenceAwaiter::await_ready() const noexcept { return !Engine::Get().IsSequenceRunning(target); }

void SequenceAwaiter::await_suspend(Coroutine::Handle handle) const {
  BeginWait(handle, WaitState{.kind = WaitKind::Sequence, .sequence = target.id});
}

// ---- timed calls ----

void Engine::AddTimedCall(Behaviour* owner, std::string_view name, float delay, float period) {
  ++owner->timedCallCount;
  // A negative period is stored as -1, a single call. Others are at least a millisecond, so a
  // period of 0 becomes 0.001 and the due time still moves forward.
  timedCalls.push_back(TimedCall{owner, std::string(name), time + std::max(0.f, delay),
                                 period < 0.f ? -1.0 : std::max(1e-3, static_cast<double>(period)), frameCount,
                                 false});
}

void Engine::EndTimedCall(TimedCall& call) {
  // Only marks the entry, because a running call may cancel others while RunTimedCalls is indexing
  // the list. Callers check dead first, or the owner's count would drop twice.
  call.dead = true;
  --call.owner->timedCallCount;
}

void Engine::CancelTimedCalls(const Behaviour* owner, std::optional<std::string_view> name) {
  if (owner->timedCallCount == 0) return;  // the common case for a dying behaviour
  for (auto& call : timedCalls) {
    // Without a name, all of the owner's pending calls end.
    if (!call.dead && call.owner == owner && (!name || call.name == *name)) EndTimedCall(call);
  }
}

bool Engine::HasTimedCall(const Behaviour* owner, std::string_view name) const {
  if (owner->timedCallCount == 0) return false;
  for (const auto& call : timedCalls) {
    if (!call.dead && call.owner == owner && call.name == name) return true;
  }
  return false;
}

void Engine::RunTimedCalls() {
  for (std::size_t i = 0, n = timedCalls.size(); i < n; ++i) {
    TimedCall& call = timedCalls[i];
    // The frame check keeps a call queued earlier in this frame, even with delay 0, until the next
    // one.
    if (call.dead || call.frame >= frameCount || time + kTimeEpsilon < call.due) continue;
    const std::function<void()>* bound = call.owner->FindInvoke(call.name);
    if (call.period < 0.0) {
      // Ended before it runs, so inside the function IsInvoking no longer counts this call and the
      // function may queue itself again.
      EndTimedCall(call);
    } else {
      // Counted from the old due time so that late frames add no drift: due 2.0 with period 0.5,
      // run at 2.03, is next due at 2.5. After a long frame it catches up by one call a frame.
      call.due += call.period;
    }
    if (!bound) continue;
    // A copy runs: the call may bind names (moving the bound list) or add timed calls
    // (reallocating this one), so neither `bound` nor `call` is used after this.
    std::function<void()> fn = *bound;
    fn();
  }
  // Dead entries go only now, since erasing during the loop would shift the indexes.
  std::erase_if(timedCalls, [](const TimedCall& c) { return c.dead; });
}

}  // namespace engine
