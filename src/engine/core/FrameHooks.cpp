/*
 * Holds one process-wide hook set, which Install replaces whole.
 */
#include "engine/core/FrameHooks.h"

namespace engine {
namespace {

FrameHooks::Set& Hooks() {
  // Built on first use, so even static initializers can install hooks.
  static FrameHooks::Set hooks;
  return hooks;
}

}  // namespace

void FrameHooks::Install(const Set& hooks) { Hooks() = hooks; }
const FrameHooks::Set& FrameHooks::Installed() { return Hooks(); }

}  // namespace engine
