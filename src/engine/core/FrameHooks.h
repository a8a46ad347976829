#pragma once
// Hooks for a service that lives outside the engine and outlives Engine::Reset (the settings
// store): the engine calls them at fixed points of the frame, so the core needs no part of it.
// One service installs them; a hook left null is skipped.
namespace engine {

class FrameHooks {
 public:
  struct Set {
    // Asked before each sequence segment the scheduler resumes; the answer goes back to
    // `segmentSuspended` once the segment has returned or suspended, so the service can tell what
    // the segment left open across its wait.
    int (*segmentMark)() = nullptr;
    void (*segmentSuspended)(int mark) = nullptr;
    // After step 9 of every frame, when no game code is on the stack.
    void (*frameEnded)() = nullptr;
    // After every OnApplicationQuit has run: the game's last chance to finish its work.
    void (*quitting)() = nullptr;
  };

  static void Install(const Set& hooks);
  static const Set& Installed();
};

}  // namespace engine
