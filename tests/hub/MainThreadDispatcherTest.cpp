/*
 * Queues actions from worker threads and checks which of them run, on which thread, in what order
 * and in which frame. Each test opens the queue with Init, queues lambdas that write to a shared
 * journal, and calls RunFrames so that a frame's drain runs them. The journal keeps order and
 * thread apart, so both can be checked. Where threads are used they are joined before the next
 * frame, so what they queue is already waiting for that one drain.
 */
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "hub/MainThreadDispatcher.h"
#include "platform/services/Services.h"
#include "support/TestWorld.h"

using Queue = MainThreadDispatcher::MainThreadDispatcherPlaymode;

namespace {

// What ran, and on which thread.
struct Journal {
  // Guards both vectors in Add. The tests read them without it, on the main thread and after the
  // workers are joined.
  std::mutex lock;
  std::vector<std::pair<int, int>> ran;  // (worker, sequence)
  // Runs parallel to ran: entry i is the thread that executed action i.
  std::vector<std::thread::id> threads;
  void Add(int worker, int sequence) {
    std::lock_guard guard(lock);
    ran.emplace_back(worker, sequence);
    threads.push_back(std::this_thread::get_id());
  }
};

}  // namespace

class MainThreadQueueTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // The test body runs on this same thread and calls RunFrames from it, so this is the id that
    // drained actions must show.
    mainThread = std::this_thread::get_id();
  }
  // An empty journal passes, so callers check the number of entries first.
  void ExpectAllOnTheMainThread() {
    for (std::thread::id id : journal.threads) EXPECT_EQ(id, mainThread);
  }
  Journal journal;
  std::thread::id mainThread;
};

TEST_F(MainThreadQueueTest, ActionsQueuedByWorkersInTurnRunOnceOnTheMainThreadInQueueOrder) {
  MainThreadDispatcher::Init(nullptr);
  constexpr int kWorkers = 4;
  constexpr int kEach = 50;
  for (int w = 0; w < kWorkers; ++w) {
    std::thread worker([this, w] {
      for (int k = 0; k < kEach; ++k) MainThreadDispatcher::Enqueue([this, w, k] { journal.Add(w, k); });
    });
    // Joining inside the loop lets one worker finish before the next starts, which fixes the order
    // across workers as well.
    worker.join();
  }
  EXPECT_TRUE(journal.ran.empty()) << "nothing runs before the next frame's Update";
  RunFrames(1);
  ASSERT_EQ(journal.ran.size(), static_cast<std::size_t>(kWorkers * kEach));
  // Entry 57, for example, must be worker 57 / 50 = 1 with its action 57 % 50 = 7.
  for (int i = 0; i < kWorkers * kEach; ++i) EXPECT_EQ(journal.ran[i], std::make_pair(i / kEach, i % kEach));
  ExpectAllOnTheMainThread();
  RunFrames(1);
  EXPECT_EQ(journal.ran.size(), static_cast<std::size_t>(kWorkers * kEach)) << "each action runs once";
}

TEST_F(MainThreadQueueTest, WorkersQueueingAtOnceLoseNothingAndKeepTheirOwnOrder) {
  MainThreadDispatcher::Init(nullptr);
  constexpr int kWorkers = 4;
  constexpr int kEach = 500;
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) {
    workers.emplace_back([this, w] {
      for (int k = 0; k < kEach; ++k) MainThreadDispatcher::Enqueue([this, w, k] { journal.Add(w, k); });
    });
  }
  // The four workers overlap, so their interleaving is left open. What must hold is the total of
  // 2000 and the order within each worker.
  for (auto& worker : workers) worker.join();
  RunFrames(1);
  ASSERT_EQ(journal.ran.size(), static_cast<std::size_t>(kWorkers * kEach));
  std::vector<int> next(kWorkers, 0);
  // next[w] is the sequence number expected next from worker w; a lost, repeated or swapped action
  // breaks the match.
  for (auto [w, k] : journal.ran) EXPECT_EQ(k, next[w]++);
  ExpectAllOnTheMainThread();
}

TEST_F(MainThreadQueueTest, ADrainRunsWhatItsActionsQueueAndSkipsEmptyActions) {
  MainThreadDispatcher::Init(nullptr);
  MainThreadDispatcher::Enqueue([this] {
    journal.Add(0, 0);
    // Queued during the drain, this goes behind what is already waiting, so (0, 2) follows (0, 1)
    // but still runs in the same frame.
    MainThreadDispatcher::Enqueue([this] { journal.Add(0, 2); });
  });
  // The empty action sits between two real ones and must not keep the one behind it from running.
  MainThreadDispatcher::Enqueue(nullptr);
  MainThreadDispatcher::Enqueue([this] { journal.Add(0, 1); });
  RunFrames(1);
  EXPECT_EQ(journal.ran, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}}));
  EXPECT_EQ(Queue::QueuedCount(), 0u);
}

// An action that waits for a service thread which is itself queueing would never end if the
// drain held the queue's lock while running it.
TEST_F(MainThreadQueueTest, AnActionMayJoinAWorkerThatQueues) {
  MainThreadDispatcher::Init(nullptr);
  MainThreadDispatcher::Enqueue([this] {
    std::thread worker([this] { MainThreadDispatcher::Enqueue([this] { journal.Add(1, 0); }); });
    // The join holds up the drain until the worker's Enqueue has returned. (0, 0) is written after
    // that, and (1, 0) follows later in the same drain.
    worker.join();
    journal.Add(0, 0);
  });
  RunFrames(1);
  EXPECT_EQ(journal.ran, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));
}

TEST_F(MainThreadQueueTest, ActionsAreDroppedWhileThereIsNoQueueObject) {
  std::thread early([this] { MainThreadDispatcher::Enqueue([this] { journal.Add(0, 0); }); });
  // The worker's Enqueue is over before Init runs, so its action cannot slip into the new queue.
  early.join();
  MainThreadDispatcher::Init(nullptr);
  RunFrames(1);
  EXPECT_TRUE(journal.ran.empty()) << "queued before Init";

  engine::Destroy(Singleton<Queue>::Instance->GetGameObject());
  RunFrames(1);
  MainThreadDispatcher::Enqueue([this] { journal.Add(0, 1); });
  EXPECT_EQ(Queue::QueuedCount(), 0u) << "queued after the queue object was destroyed";
}

TEST_F(MainThreadQueueTest, ADestroyedDuplicateQueueObjectLeavesTheQueueOpen) {
  MainThreadDispatcher::Init(nullptr);
  // Added directly and not through Init, so two queue objects exist at once when the second one
  // goes.
  auto* duplicate = engine::GameObject::Create("duplicate")->AddComponent<Queue>();
  engine::Destroy(duplicate->GetGameObject());
  RunFrames(1);
  MainThreadDispatcher::Enqueue([this] { journal.Add(0, 0); });
  RunFrames(1);
  EXPECT_EQ(journal.ran.size(), 1u);
}

TEST_F(MainThreadQueueTest, InitPlacesTheQueueObjectUnderItsParentAndQuittingClosesTheQueue) {
  auto* parent = engine::GameObject::Create("App");
  MainThreadDispatcher::Init(parent->GetTransform());
  EXPECT_EQ(Singleton<Queue>::Instance->GetTransform()->Parent(), parent->GetTransform());
  MainThreadDispatcher::Init(nullptr);
  EXPECT_EQ(Singleton<Queue>::Instance->GetTransform()->Parent(), parent->GetTransform())
      << "without a parent it stays where it is";
  // No frame runs between Quit and Enqueue, so the queue has to close within the Quit call itself.
  engine::Application::Quit();
  MainThreadDispatcher::Enqueue([this] { journal.Add(0, 0); });
  EXPECT_EQ(Queue::QueuedCount(), 0u);
}

TEST_F(MainThreadQueueTest, APurchaseAnsweredOnTheStoresOwnThreadReachesTheMainThread) {
  MainThreadDispatcher::Init(nullptr);
  platform::SimulatedPurchases& store = platform::Services::Simulated().purchases;
  store.Initialise();
  // Written by the store's callback thread and read only after JoinCallbackThreads, so it needs no
  // lock.
  std::thread::id raisedOn;
  store.purchaseCompleted.Subscribe([this, &raisedOn](const std::string& product) {
    raisedOn = std::this_thread::get_id();
    // The id carries the product name into the journal: (1, 0) shows that "gold_pack" arrived, any
    // other name would give (0, 0).
    int id = product == "gold_pack" ? 1 : 0;
    MainThreadDispatcher::Enqueue([this, id] { journal.Add(id, 0); });
  });
  store.ScriptNextPurchase({.succeeds = true, .fromOtherThread = true});
  store.Purchase("gold_pack");
  // Without this join the frame below could run before the callback has queued its action.
  store.JoinCallbackThreads();
  EXPECT_NE(raisedOn, mainThread);
  EXPECT_TRUE(journal.ran.empty());
  RunFrames(1);
  EXPECT_EQ(journal.ran, (std::vector<std::pair<int, int>>{{1, 0}}));
  ExpectAllOnTheMainThread();
}
