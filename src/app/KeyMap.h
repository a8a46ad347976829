#pragma once
// SDL key codes to the engine's keys; Escape is the platform's back key.
#include "engine/core/Input.h"

class KeyMap {
 public:
  // KeyCode::None for keys the game does not read.
  static engine::KeyCode FromSdl(int sdlKeycode);
};
