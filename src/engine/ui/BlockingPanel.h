#pragma once
// A panel that takes every tap on its rectangle, so nothing beneath it (lower sorting order, or
// earlier in the hierarchy) gets one: dimming layers and modal overlays. Switch it off with
// SetBlocking(false), or disable it.
#include "engine/ui/UiElement.h"

namespace engine {

class BlockingPanel : public UiElement {
 public:
  bool Blocking() const { return blocking; }
  void SetBlocking(bool value) { blocking = value; }

 private:
  bool blocking = true;
};

}  // namespace engine
