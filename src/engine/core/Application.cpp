/*
 * Stores two process-wide settings and passes quitting on to the engine.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
int targetFrameRate = 60;
int sleepTimeout = 0;
}  // namespace

int Application::TargetFrameRate() { return targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { targetFrameRate = fps; }
int Application::SleepTimeout() { return sleepTimeout; }
void Application::SetSleepTimeout(int value) { sleepTimeout = value; }
void Application::Quit() { Engine::Get().QuitApplication(); }
bool Application::IsQuitting() { return Engine::Get().IsQuitting(); }
// Must repeat the initial values above, so a reset matches a fresh start. The engine's quit state
// is not touched.
void Application::Reset() {
  targetFrameRate = 60;
  sleepTimeout = 0;
}

}  // namespace engine
