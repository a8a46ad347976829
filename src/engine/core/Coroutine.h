#pragma once
// Delayed-step sequences: C++20 coroutines returning Coroutine, started by Behaviour::StartCoroutine.
//
//   Coroutine Spawner::SpawnWave(int wave) {
//     co_await WaitForSeconds{4.f};
//     ...
//   }
//
// Awaitables: WaitForSeconds (scaled time, stops while timeScale is 0), WaitForSecondsRealtime,
// NextFrame, WaitUntil(predicate) and a started sequence's CoroutineHandle (waits for it to end).
// A suspended sequence is looked at once a frame (frame step 7), never in the frame it suspended.
// Destroying a suspended sequence destroys its locals, so an awaiter's destructor can cancel work.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind : std::uint8_t { Ready, ScaledTime, RealTime, NextFrame, Until, Sequence };

struct WaitState {
  WaitKind kind = WaitKind::Ready;
  double until = 0.0;           // scaled or unscaled engine time to resume at
  std::uint64_t frame = 0;      // frame in which the wait began
  std::uint64_t sequence = 0;   // sequence id waited for
  std::function<bool()> predicate = {};
};

class Coroutine {
 public:
  struct promise_type {
    WaitState wait;
    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine(Coroutine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      if (handle) handle.destroy();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() {
    if (handle) handle.destroy();
  }
  // Hands the frame over to the engine's scheduler.
  Handle Release() { return std::exchange(handle, {}); }

 private:
  explicit Coroutine(Handle h) : handle(h) {}
  Handle handle;
};

// Identifies a running sequence; empty (id 0) when nothing was started.
struct CoroutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(CoroutineHandle, CoroutineHandle) = default;
};

// Sets the wait of a suspending sequence; for awaiters written outside the engine core (web
// requests use WaitKind::Until with a predicate).
void BeginWait(Coroutine::Handle handle, WaitState wait);

struct WaitForSeconds {
  float seconds = 0.f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle handle) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds = 0.f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle handle) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle handle) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> condition) : predicate(std::move(condition)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle handle);
  void await_resume() const noexcept {}
  std::function<bool()> predicate;
};

struct SequenceAwaiter {
  CoroutineHandle target;
  bool await_ready() const noexcept;
  void await_suspend(Coroutine::Handle handle) const;
  void await_resume() const noexcept {}
};
inline SequenceAwaiter operator co_await(CoroutineHandle target) { return SequenceAwaiter{target}; }

}  // namespace engine
