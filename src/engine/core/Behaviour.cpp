/*
 * Passes enable changes, sequences and timed calls on to the one Engine, which schedules them; the
 * enabled flag and the table of bound names stay here. A name has to be bound with BindInvoke
 * before Invoke can queue it.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  // The engine hears of the change after the flag is set, because OnEnabledChanged reads it to
  // pick the hook.
  if (!IsDestroyed()) Engine::Get().OnEnabledChanged(this);
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled && !IsDestroyed() && GetGameObject() && GetGameObject()->ActiveInHierarchy();
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine sequence) {
  return Engine::Get().StartSequence(this, std::move(sequence));
}

void Behaviour::StopCoroutine(CoroutineHandle handle) { Engine::Get().StopSequence(handle); }
void Behaviour::StopAllCoroutines() { Engine::Get().StopSequencesOf(this); }

// The negative period marks a call that runs once.
void Behaviour::Invoke(std::string_view name, float delay) { InvokeRepeating(name, delay, -1.f); }

void Behaviour::InvokeRepeating(std::string_view name, float delay, float period) {
  if (IsDestroyed()) return;
  if (!FindInvoke(name)) {
    Log::Error("engine: Invoke of unbound name '" + std::string(name) + "'");
    return;
  }
  Engine::Get().AddTimedCall(this, name, delay, period);
}

void Behaviour::CancelInvoke(std::string_view name) { Engine::Get().CancelTimedCalls(this, name); }
void Behaviour::CancelInvoke() { Engine::Get().CancelTimedCalls(this, std::nullopt); }
bool Behaviour::IsInvoking(std::string_view name) const { return Engine::Get().HasTimedCall(this, name); }

void Behaviour::BindInvoke(std::string name, std::function<void()> call) {
  for (auto& [bound, existing] : invokes) {
    if (bound == name) {
      // Rebinding replaces the function in place. Timed calls store the name and look it up when
      // due, so calls already queued run the new function.
      existing = std::move(call);
      return;
    }
  }
  invokes.emplace_back(std::move(name), std::move(call));
}

const std::function<void()>* Behaviour::FindInvoke(std::string_view name) const {
  for (const auto& [bound, call] : invokes) {
    if (bound == name) return &call;
  }
  return nullptr;
}

}  // namespace engine
