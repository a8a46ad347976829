#include "engine/core/SequenceScheduler.h"

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameHooks.h"

namespace engine {
namespace {

// A handle's id: the generation above, the slot below; generations start at 1, so no id is 0.
CoroutineHandle MakeHandle(const SequenceRecord& record) {
  return CoroutineHandle{(static_cast<std::uint64_t>(record.generation) << 32) | record.slot};
}

}  // namespace

CoroutineHandle SequenceScheduler::Start(Behaviour* owner, Coroutine::Handle handle) {
  SequenceRecord* record = nullptr;
  if (!freeRecords.empty()) {
    record = freeRecords.back();
    freeRecords.pop_back();
  } else {
    pool.push_back(std::make_unique<SequenceRecord>());
    record = pool.back().get();
    record->slot = static_cast<std::uint32_t>(pool.size() - 1);
  }
  std::uint32_t generation = record->generation + 1;
  if (generation == 0) generation = 1;
  const std::uint32_t slot = record->slot;
  *record = SequenceRecord{};
  record->slot = slot;
  record->generation = generation;
  record->handle = handle;
  record->owner = owner;
  record->serial = nextSerial++;
  LinkOwner(record);
  order.push_back(record);
  ++live;
  CoroutineHandle result = MakeHandle(*record);
  Resume(record);
  return result;
}

SequenceRecord* SequenceScheduler::Find(CoroutineHandle handle) const {
  if (!handle) return nullptr;
  const auto slot = static_cast<std::uint32_t>(handle.id & 0xffffffffu);
  const auto generation = static_cast<std::uint32_t>(handle.id >> 32);
  if (slot >= pool.size()) return nullptr;
  SequenceRecord* record = pool[slot].get();
  return record->generation == generation ? record : nullptr;
}

bool SequenceScheduler::IsRunning(CoroutineHandle handle) const {
  const SequenceRecord* record = Find(handle);
  return record && !record->dead && !record->stopRequested;
}

void SequenceScheduler::Stop(CoroutineHandle handle) {
  SequenceRecord* record = Find(handle);
  if (!record || record->dead) return;
  if (record->running) {
    record->stopRequested = true;
  } else {
    End(record, false);
  }
}

void SequenceScheduler::StopAllOf(Behaviour* owner) {
  // From the head each time: destroying a frame runs awaiter destructors, which may stop others.
  while (SequenceRecord* record = owner->firstSequence) {
    UnlinkOwner(record);
    if (record->running) {
      record->stopRequested = true;
    } else {
      End(record, false);
    }
  }
}

bool SequenceScheduler::Ready(const SequenceRecord& record) const {
  const WaitState& wait = record.handle.promise().wait;
  if (wait.frame >= engine.frameCount) return false;
  switch (wait.kind) {
    case WaitKind::Ready:
    case WaitKind::NextFrame:
      return true;
    case WaitKind::ScaledTime:
      return engine.time + Engine::kTimeEpsilon >= wait.until;
    case WaitKind::RealTime:
      return engine.unscaledTime + Engine::kTimeEpsilon >= wait.until;
    case WaitKind::Until:
      return !wait.predicate || wait.predicate();
    case WaitKind::Sequence:
      // On a waiter list only while the awaited sequence runs.
      return !record.awaited && !IsRunning(CoroutineHandle{wait.sequence});
  }
  return true;
}

void SequenceScheduler::Resume(SequenceRecord* record) {
  UnlinkAwaited(record);
  record->running = true;
  const FrameHooks::Set& hooks = FrameHooks::Installed();
  const int mark = hooks.segmentMark ? hooks.segmentMark() : 0;
  record->handle.resume();
  if (hooks.segmentSuspended) hooks.segmentSuspended(mark);
  record->running = false;
  if (record->handle.done() || record->stopRequested) {
    End(record, true);
    return;
  }
  LinkAwaited(record);
}

void SequenceScheduler::End(SequenceRecord* record, bool wakeWaiters) {
  record->dead = true;
  --live;
  UnlinkOwner(record);
  UnlinkAwaited(record);
  // Destroying the frame may run awaiter destructors; they see this sequence as ended already.
  Coroutine::Handle handle = std::exchange(record->handle, {});
  if (handle) handle.destroy();
  // A parent awaiting this sequence goes on in the same frame, as if the child's steps were its
  // own, unless it began to wait in this frame. A waiter not woken here sees the end at its next
  // look. Taken from the head each time: a woken parent may end or stop the other waiters.
  while (SequenceRecord* waiter = record->firstWaiter) {
    UnlinkAwaited(waiter);
    if (!wakeWaiters || waiter->dead || waiter->running) continue;
    WaitState& wait = waiter->handle.promise().wait;
    if (wait.kind == WaitKind::Sequence && wait.frame < engine.frameCount) {
      wait.kind = WaitKind::Ready;
      Resume(waiter);
    }
  }
}

void SequenceScheduler::Run() {
  for (std::size_t i = 0, n = order.size(); i < n; ++i) {
    SequenceRecord* record = order[i];
    if (record->dead || record->running) continue;
    // Marked running while its predicate runs: a predicate that ends this very sequence must not
    // free itself in the middle of the call.
    record->running = true;
    bool ready = Ready(*record);
    record->running = false;
    if (record->stopRequested) {
      End(record, false);
      continue;
    }
    if (!ready) continue;
    WaitState& wait = record->handle.promise().wait;
    wait.kind = WaitKind::Ready;
    wait.predicate = nullptr;
    Resume(record);
  }
  // Ended records go back to the pool only here, so `order` never holds one record twice.
  std::size_t kept = 0;
  for (SequenceRecord* record : order) {
    if (record->dead) {
      freeRecords.push_back(record);
    } else {
      order[kept++] = record;
    }
  }
  order.resize(kept);
}

void SequenceScheduler::Clear() {
  // By index: an awaiter destructor may start a sequence, which is cleared in its turn.
  for (std::size_t i = 0; i < order.size(); ++i) {
    SequenceRecord* record = order[i];
    if (record->dead) continue;
    record->dead = true;
    UnlinkOwner(record);  // an owner kept by a strong static outlives the engine
    Coroutine::Handle handle = std::exchange(record->handle, {});
    if (handle) handle.destroy();
  }
  order.clear();
  freeRecords.clear();
  pool.clear();
  live = 0;
}

void SequenceScheduler::LinkOwner(SequenceRecord* record) {
  Behaviour* owner = record->owner;
  record->ownerPrev = owner->lastSequence;
  record->ownerNext = nullptr;
  (owner->lastSequence ? owner->lastSequence->ownerNext : owner->firstSequence) = record;
  owner->lastSequence = record;
}

void SequenceScheduler::UnlinkOwner(SequenceRecord* record) {
  Behaviour* owner = record->owner;
  if (!owner) return;
  (record->ownerPrev ? record->ownerPrev->ownerNext : owner->firstSequence) = record->ownerNext;
  (record->ownerNext ? record->ownerNext->ownerPrev : owner->lastSequence) = record->ownerPrev;
  record->ownerPrev = nullptr;
  record->ownerNext = nullptr;
  record->owner = nullptr;
}

void SequenceScheduler::LinkAwaited(SequenceRecord* record) {
  const WaitState& wait = record->handle.promise().wait;
  if (wait.kind != WaitKind::Sequence) return;
  SequenceRecord* target = Find(CoroutineHandle{wait.sequence});
  if (!target || target->dead || target->stopRequested) return;
  // In start order; a waiter usually comes after those already there.
  SequenceRecord* after = target->lastWaiter;
  while (after && after->serial > record->serial) after = after->waiterPrev;
  record->waiterPrev = after;
  record->waiterNext = after ? after->waiterNext : target->firstWaiter;
  (record->waiterNext ? record->waiterNext->waiterPrev : target->lastWaiter) = record;
  (after ? after->waiterNext : target->firstWaiter) = record;
  record->awaited = target;
}

void SequenceScheduler::UnlinkAwaited(SequenceRecord* record) {
  SequenceRecord* target = record->awaited;
  if (!target) return;
  (record->waiterPrev ? record->waiterPrev->waiterNext : target->firstWaiter) = record->waiterNext;
  (record->waiterNext ? record->waiterNext->waiterPrev : target->lastWaiter) = record->waiterPrev;
  record->waiterPrev = nullptr;
  record->waiterNext = nullptr;
  record->awaited = nullptr;
}

}  // namespace engine
