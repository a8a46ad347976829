#pragma once
// A service event: handlers subscribe and get an id back to unsubscribe with. Device services may
// raise their events from any thread (real ones do), so the list is locked; handlers are called
// outside the lock, on the raising thread, in order of subscription.
#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Subscribe(Handler handler) {
    std::lock_guard lock(mutex);
    handlers.emplace_back(nextId, std::move(handler));
    return nextId++;
  }
  // Unknown ids are ignored.
  void Unsubscribe(int id) {
    std::lock_guard lock(mutex);
    std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
  }
  void Raise(Args... args) const {
    std::vector<std::pair<int, Handler>> copy;
    {
      std::lock_guard lock(mutex);
      copy = handlers;
    }
    for (auto& [id, handler] : copy) handler(args...);
  }
  std::size_t HandlerCount() const {
    std::lock_guard lock(mutex);
    return handlers.size();
  }

 private:
  mutable std::mutex mutex;
  std::vector<std::pair<int, Handler>> handlers;
  int nextId = 1;
};

}  // namespace platform
