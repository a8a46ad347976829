#include "hub/MainThreadDispatcher.h"

#include <utility>

#include "engine/core/GameStatic.h"
#include "engine/core/Transform.h"

using Playmode = MainThreadDispatcher::MainThreadDispatcherPlaymode;

void MainThreadDispatcher::Init(engine::Transform* parent) {
  if (Playmode* queue = Singleton<Playmode>::Instance) queue->Init(parent);
}

void MainThreadDispatcher::Enqueue(Action action) { Playmode::Enqueue(std::move(action)); }

Playmode::Queue& Playmode::TheQueue() {
  // Never destroyed: a service thread may still queue while the process exits.
  static Queue* queue = [] {
    auto* created = new Queue;
    // A test world's reset empties and closes the queue with the rest of the game's statics.
    engine::GameStatics::AddResetHook([created] {
      std::lock_guard guard(created->lock);
      created->s_executionQueue.clear();
      created->head = 0;
      created->open = false;
    });
    return created;
  }();
  return *queue;
}

void Playmode::Init(engine::Transform* parent) {
  if (parent) GetTransform()->SetParent(parent);
  Queue& queue = TheQueue();
  std::lock_guard guard(queue.lock);
  queue.open = true;
}

void Playmode::Enqueue(Action action) {
  Queue& queue = TheQueue();
  std::lock_guard guard(queue.lock);
  if (!queue.open) return;
  queue.s_executionQueue.push_back(std::move(action));
}

void Playmode::Update() {
  Queue& queue = TheQueue();
  // Never run an action under the lock: one that waits for a service thread that is itself
  // queueing would wait forever. Taking one at a time keeps the order, and an action queued
  // during the drain still runs in this drain.
  for (;;) {
    Action action;
    {
      std::lock_guard guard(queue.lock);
      if (queue.head == queue.s_executionQueue.size()) {
        queue.s_executionQueue.clear();
        queue.head = 0;
        return;
      }
      action = std::move(queue.s_executionQueue[queue.head++]);
    }
    if (action) action();
  }
}

void Playmode::OnDestroy() {
  Singleton<Playmode>::OnDestroy();
  // Only the registered queue object's end closes the queue; a duplicate's leaves it open.
  if (Singleton<Playmode>::IsDestroyed) Close();
}

void Playmode::OnApplicationQuit() {
  Singleton<Playmode>::OnApplicationQuit();
  Close();
}

void Playmode::Close() {
  Queue& queue = TheQueue();
  std::lock_guard guard(queue.lock);
  queue.open = false;
}

std::size_t Playmode::QueuedCount() {
  Queue& queue = TheQueue();
  std::lock_guard guard(queue.lock);
  return queue.s_executionQueue.size() - queue.head;
}
