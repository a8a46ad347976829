#pragma once
// The hub scene for the hub benchmarks: "Main" loaded on the full test save in an in-memory
// settings store, at a fixed clock and seed, after its first frame.
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/HubContent.h"
#include "hub/MainManager.h"
#include "support/save/FullSave.h"

namespace hub_bench {

inline constexpr float kFrame = 1.f / 60.f;

inline MainManager& HubOfTheFullSave() {
  static bool registered = false;
  if (!registered) {
    RegisterHub();
    registered = true;
  }
  engine::Engine::Reset();
  engine::GameStatics::ResetAll();
  engine::Log::SetEcho(false, false);
  engine::PlayerPrefs::OpenInMemory();
  engine::Clock::SetFixed(engine::DateTime::FromLocal(2026, 3, 15, 10, 0, 0));
  engine::Random::InitState(7);
  full_save::Write();
  engine::Engine& engine = engine::Engine::Get();
  engine.LoadScene(hub_content::kMain);
  engine.LoadPendingSceneNow();
  engine.Tick(kFrame);
  return *MainManager::Instance.Value();
}

}  // namespace hub_bench
