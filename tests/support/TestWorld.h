#pragma once
// The test world: every test that touches the engine or the game derives its fixture from
// TestWorld. Each case starts with a fresh engine, every game static back to its initial value,
// the log cleared, a fixed clock in a fixed time zone, a seeded random source, an empty in-memory
// settings store, the localisation table unloaded (it loads the shipped texts on first use), the
// simulated device services and the default game settings.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"

namespace testing_world {

// The zone every test runs in unless it sets another: UTC+7 with no daylight saving, so that a
// local day and a UTC day differ and zone mistakes show.
inline constexpr const char* kTestZone = "Asia/Ho_Chi_Minh";

// Sets the process's time zone (TZ) and applies it.
void SetTimeZone(const std::string& zone);

}  // namespace testing_world

class TestWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Frames of 1/60 s.
  static constexpr float kFrame = 1.f / 60.f;
  void RunFrames(int frames, float dt = kFrame);
  // Enough frames of `dt` to cover `seconds` of unscaled time.
  void RunSeconds(float seconds, float dt = kFrame);
  // Runs frames until `done` holds or `maxSeconds` pass; true when it held.
  template <class Pred>
  bool RunUntil(Pred done, float maxSeconds, float dt = kFrame) {
    for (float t = 0.f; t <= maxSeconds; t += dt) {
      if (done()) return true;
      engine::Engine::Get().Tick(dt);
    }
    return done();
  }

  // 2026-03-15 10:00:00 local time in the test zone.
  static engine::DateTime StartTime();
};
