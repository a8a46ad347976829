#pragma once
// A UI element the player can tap: buttons and input fields.
#include "engine/ui/UiElement.h"

namespace engine {

class Selectable : public UiElement {
 public:
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  // Interactable, enabled, and its object active in the hierarchy.
  bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }

 private:
  bool interactable = true;
};

}  // namespace engine
