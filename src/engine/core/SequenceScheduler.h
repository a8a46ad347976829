#pragma once
// The running sequences of the engine (Engine owns one and forwards Behaviour's calls to it).
// Records live in a pool and are reused; a handle names a record by slot and generation, each
// record is on its owner's list and, while it awaits another sequence, on that sequence's list of
// waiters. So starting, ending, stopping and awaiting cost the same however many sequences run;
// only the frame step looks at every sequence, once.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class Behaviour;
class Engine;

// One sequence; owned by the scheduler's pool. Links are null when not on that list.
struct SequenceRecord {
  Coroutine::Handle handle;
  Behaviour* owner = nullptr;  // null once off its owner's list (ended, or stopped while running)
  std::uint64_t serial = 0;    // start order: the order sequences are looked at and woken in
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  SequenceRecord* ownerPrev = nullptr;
  SequenceRecord* ownerNext = nullptr;
  SequenceRecord* awaited = nullptr;  // the live sequence whose waiter list holds this one
  SequenceRecord* waiterPrev = nullptr;
  SequenceRecord* waiterNext = nullptr;
  SequenceRecord* firstWaiter = nullptr;  // sequences awaiting this one, in start order
  SequenceRecord* lastWaiter = nullptr;
  bool running = false;        // on the call stack: its segment or its wait predicate runs
  bool stopRequested = false;  // stopped while running; ends when the call returns
  bool dead = false;
};

class SequenceScheduler {
 public:
  explicit SequenceScheduler(const Engine& engine) : engine(engine) {}
  ~SequenceScheduler() { Clear(); }
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  // Takes over a coroutine frame for `owner` (the caller has checked the owner may run one) and
  // runs its first segment.
  CoroutineHandle Start(Behaviour* owner, Coroutine::Handle handle);
  // A running sequence ends at once, or when its segment returns if it is the one running.
  void Stop(CoroutineHandle handle);
  void StopAllOf(Behaviour* owner);
  // False once it has ended or been stopped, and for an empty or unknown handle.
  bool IsRunning(CoroutineHandle handle) const;
  std::size_t RunningCount() const { return live; }
  // Frame step 7: resumes, in start order, every sequence whose wait is over.
  void Run();
  // Destroys every sequence without running it (engine shutdown).
  void Clear();

 private:
  SequenceRecord* Find(CoroutineHandle handle) const;
  bool Ready(const SequenceRecord& record) const;
  void Resume(SequenceRecord* record);
  // Ends a record that is not running. Woken waiters, when asked, go on in this call.
  void End(SequenceRecord* record, bool wakeWaiters);
  void LinkOwner(SequenceRecord* record);
  void UnlinkOwner(SequenceRecord* record);
  void LinkAwaited(SequenceRecord* record);
  void UnlinkAwaited(SequenceRecord* record);

  const Engine& engine;
  std::vector<std::unique_ptr<SequenceRecord>> pool;  // stable addresses; index is the slot
  std::vector<SequenceRecord*> freeRecords;           // ended and dropped from `order`
  std::vector<SequenceRecord*> order;                 // start order; ended ones until Run drops them
  std::size_t live = 0;
  std::uint64_t nextSerial = 1;
};

}  // namespace engine
