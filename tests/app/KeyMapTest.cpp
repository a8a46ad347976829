/*
 * Checks key by key that KeyMap::FromSdl turns SDL key codes into the engine's KeyCode values,
 * with KeyCode::None for the keys it does not map, such as F1 and left shift.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/KeyMap.h"

using engine::KeyCode;

namespace {

TEST(KeyMapTest, MapsTheKeysTheGameReadsAndEscapeIsTheBackKey) {
  struct Case {
    int sdl;
    KeyCode key;
  };
  // Digits and letters are sampled at both ends of their ranges.
  for (Case c :
       {Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_AC_BACK, KeyCode::Escape}, Case{SDLK_RETURN, KeyCode::Return},
        Case{SDLK_SPACE, KeyCode::Space}, Case{SDLK_BACKSPACE, KeyCode::Backspace}, Case{SDLK_0, KeyCode::Alpha0},
        Case{SDLK_9, KeyCode::Alpha9}, Case{SDLK_a, KeyCode::A}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_F1, KeyCode::None},
        Case{SDLK_LSHIFT, KeyCode::None}}) {
    EXPECT_EQ(KeyMap::FromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
  }
}

}  // namespace
