/*
 * Holds the keyboard as three bitsets: held lasts from press to release, while down and up mark
 * changes and last until EndFrame.
 */
#include "engine/core/Input.h"

#include <bitset>

namespace engine {
namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
struct InputState {
  std::bitset<kKeys> held, down, up;
};
InputState& State() {
  static InputState state;
  return state;
}
// The modulo keeps the index inside the bitsets, whose test and set throw when out of range.
std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key) % kKeys; }

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return State().down.test(Index(key)); }
bool Input::GetKey(KeyCode key) { return State().held.test(Index(key)); }
bool Input::GetKeyUp(KeyCode key) { return State().up.test(Index(key)); }

void Input::PressKey(KeyCode key) {
  // Repeated presses of a held key add no second down mark, so this test must come before held is
  // set.
  if (!State().held.test(Index(key))) State().down.set(Index(key));
  State().held.set(Index(key));
}

void Input::ReleaseKey(KeyCode key) {
  if (State().held.test(Index(key))) State().up.set(Index(key));
  State().held.reset(Index(key));
}

void Input::Reset() { State() = InputState{}; }

void Input::EndFrame() {
  State().down.reset();
  State().up.reset();
}

}  // namespace engine
