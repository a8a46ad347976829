#pragma once
// What the online screens' templates share: a button bound to an operation of a component that
// may be gone by the tap, and the dimmed full-screen cover on a canvas of its own (above the hub's
// top bar, taking every tap) with the screen's frame in its middle.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace online_content {

// A tap runs `method` on `owner` while the owner lives.
template <class Owner, class Method>
void Wire(engine::Button* button, Owner* owner, Method method) {
  engine::Ref<Owner> self(owner);
  button->AddListener([self, method] {
    if (Owner* o = self.Get()) (o->*method)();
  });
}

// The cover named `name` under `parent`, with a frame named `frameName` of `frameSize` and colour
// `frameColor` in its middle (returned in `frame`).
engine::GameObject* Backdrop(const char* name, engine::Transform* parent, engine::Vector2 frameSize,
                             engine::Color frameColor, const char* frameName, engine::GameObject*& frame);

}  // namespace online_content
