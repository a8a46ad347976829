#pragma once
// A tappable button. Click() does what a tap does: it calls the listeners in the order they were
// added, and does nothing when the button is not interactable, disabled or inactive. Listeners may
// add or remove listeners and destroy the button's screen (destruction waits for the frame's end).
// Press and release listeners follow a held pointer (UiInput::Press and Release): the press runs
// only on an interactable button, the release always, so whatever the press showed is taken down.
#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  void AddListener(std::function<void()> listener);
  void RemoveAllListeners() { listeners.clear(); }
  int ListenerCount() const { return static_cast<int>(listeners.size()); }
  // True when the listeners ran.
  bool Click();

  void AddPressListener(std::function<void()> listener);
  void AddReleaseListener(std::function<void()> listener);
  // True when the press listeners ran.
  bool Press();
  void Release();

 private:
  std::vector<std::function<void()>> listeners;
  std::vector<std::function<void()>> pressListeners;
  std::vector<std::function<void()>> releaseListeners;
};

}  // namespace engine
