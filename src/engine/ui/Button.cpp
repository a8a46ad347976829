#include "engine/ui/Button.h"

#include <utility>

namespace engine {

void Button::AddListener(std::function<void()> listener) {
  if (listener) listeners.push_back(std::move(listener));
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  // A copy: a listener may change this list or close the screen that holds the button.
  auto calls = listeners;
  for (auto& call : calls) call();
  return true;
}

void Button::AddPressListener(std::function<void()> listener) {
  if (listener) pressListeners.push_back(std::move(listener));
}

void Button::AddReleaseListener(std::function<void()> listener) {
  if (listener) releaseListeners.push_back(std::move(listener));
}

bool Button::Press() {
  if (!IsInteractable()) return false;
  auto calls = pressListeners;
  for (auto& call : calls) call();
  return true;
}

void Button::Release() {
  auto calls = releaseListeners;
  for (auto& call : calls) call();
}

}  // namespace engine
