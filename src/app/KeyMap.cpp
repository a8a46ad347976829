/*
 * Translates an SDL key code by single cases first and then by two ranges, falling through to
 * None.
 */
#include "app/KeyMap.h"

#include <SDL.h>

using engine::KeyCode;

KeyCode KeyMap::FromSdl(int key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    default:
      break;
  }
  // Works by offset, so the engine's digit keys must be consecutive, as SDL's are: SDLK_3 gives
  // Alpha0 + 3.
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  }
  return KeyCode::None;
}
