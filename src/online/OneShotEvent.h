#pragma once
// An event whose raise calls every handler once and then forgets them all, so a subscriber hears
// at most one result and subscribes again for the next. Handlers are removed by the id that Add
// gave. Main thread only.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class OneShotEvent {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    handlers.emplace_back(nextId, std::move(handler));
    return nextId++;
  }
  // Unknown ids are ignored.
  void Remove(int id) {
    std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
  }
  bool Contains(int id) const {
    for (const auto& entry : handlers) {
      if (entry.first == id) return true;
    }
    return false;
  }
  std::size_t Count() const { return handlers.size(); }

  // The handlers subscribed when the raise begins each run once; then the list is emptied, also of
  // handlers added during the raise.
  void Raise(Args... args) {
    std::vector<std::pair<int, Handler>> called = handlers;
    for (auto& [id, handler] : called) {
      if (handler) handler(args...);
    }
    handlers.clear();
  }

 private:
  std::vector<std::pair<int, Handler>> handlers;
  int nextId = 1;
};
