/*
 * Puts the engine's global state into a known condition around each test and drives frames by
 * hand. SetUp resets the singletons and then installs the fixed clock, seed and in-memory
 * settings; TearDown clears what the test left behind. Time in the engine moves when a test ticks
 * it through the Run helpers.
 */
#include "support/TestWorld.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/services/Services.h"
#include "platform/settings/GameSettings.h"

namespace testing_world {

void SetTimeZone(const std::string& zone) {
  setenv("TZ", zone.c_str(), 1);
  // Changing TZ alone may leave the C library on its old zone; tzset makes it reread the variable.
  tzset();
}

}  // namespace testing_world

engine::DateTime TestWorld::StartTime() {
  // FromLocal reads the fields in the current zone, so calling this also undoes a zone the test
  // set.
  testing_world::SetTimeZone(testing_world::kTestZone);
  return engine::DateTime::FromLocal(2026, 3, 15, 10, 0, 0);
}

void TestWorld::SetUp() {
  testing_world::SetTimeZone(testing_world::kTestZone);
  engine::Engine::Reset();
  engine::GameStatics::ResetAll();
  engine::Input::Reset();
  engine::Application::Reset();
  engine::Log::Clear();
  engine::Clock::SetFixed(StartTime());
  engine::Random::InitState(12345);
  engine::PlayerPrefs::OpenInMemory();
  engine::Localization::Clear();
  platform::Services::ResetToSimulated();
  platform::GameSettings::ResetToDefaults();
}

void TestWorld::TearDown() {
  engine::Engine::Reset();
  platform::Services::ResetToSimulated();  // joins callback threads a test left running
  engine::GameStatics::ResetAll();
}

void TestWorld::RunFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine::Engine::Get().Tick(dt);
}

void TestWorld::RunSeconds(float seconds, float dt) {
  // The margin absorbs float error: a quotient of 60.00001 gives 60 frames, not 61, while 60.5
  // still gives 61.
  int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
  RunFrames(frames, dt);
}
