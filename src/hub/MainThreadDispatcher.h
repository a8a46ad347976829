#pragma once
// The main-thread queue: the ads and purchase services call back on their own threads, and their
// handlers queue an action here; the queue's object runs the actions in its Update, on the main
// thread, in the order they were queued. Init (App.Init) makes the queue's object; an action
// queued while it does not exist is dropped without a message.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"

namespace engine {
class Transform;
}

class MainThreadDispatcher : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  // The queue's object, a persistent singleton.
  class MainThreadDispatcherPlaymode : public Singleton<MainThreadDispatcherPlaymode> {
   public:
    static constexpr const char* kSingletonName = "MainThreadDispatcher::MainThreadDispatcherPlaymode";

    // Moves this object under `parent` (nullptr: it stays where it is) and opens the queue.
    void Init(engine::Transform* parent);
    // Any thread. Dropped while the queue is closed (no queue object registered).
    static void Enqueue(Action action);
    // The drain: one action out under the lock, run without it, until the queue is empty.
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Actions waiting (any thread).
    static std::size_t QueuedCount();

   private:
    struct Queue {
      std::mutex lock;
      // First in, first out: the actions from `head` on are waiting. Emptied (keeping its
      // capacity) once drained, so a steady stream of callbacks allocates nothing.
      std::vector<Action> s_executionQueue;
      std::size_t head = 0;
      // Set while a registered queue object exists. Enqueue reads this flag, never the engine's
      // objects, which belong to the main thread.
      bool open = false;
    };
    static Queue& TheQueue();
    static void Close();
  };

  // Creates the queue's object if needed and places it under `parent` (nullptr: where it is).
  static void Init(engine::Transform* parent);
  // Queues `action` for the main thread's next drain; any thread.
  static void Enqueue(Action action);
};
