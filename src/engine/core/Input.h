#pragma once
// Keyboard state for the frame. The front-end (or a test) presses keys before a Tick; GetKeyDown
// is true during that one frame. The platform's back key is Escape.
#include <cstdint>

namespace engine {

enum class KeyCode : std::uint8_t {
  None, Escape, Return, Space, Backspace,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Count
};

class Input {
 public:
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static void Reset();
  // Called by the engine at the end of each frame.
  static void EndFrame();
};

}  // namespace engine
