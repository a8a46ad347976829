#pragma once
// Settings of one tween, given with designated initialisers:
//   Tween::MoveX(t, 0.7f, {.duration = 0.2f, .relative = true});
// Copied into the tween when it is made; the handle's setters change them later.
#include "engine/tween/Ease.h"

namespace engine {

struct TweenDef {
  float duration = 0.5f;  // seconds of one loop; 0 (or a few microseconds) jumps to the end at the first step
  Ease ease = Ease::OutQuad;
  float delay = 0.f;      // seconds before the tween starts; its start value is read then
  int loops = 1;          // plays this many times from the start value; -1 loops forever
  bool unscaled = false;  // true: runs on unscaled time, so it goes on while the game is paused
  bool relative = false;  // true: the end value is an offset from the start value
};

}  // namespace engine
