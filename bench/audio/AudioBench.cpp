// The sound output's costs on the main thread, with the real mixer on SDL's dummy driver and the
// game's own files: opening (decoding every sound and clip), one sound played, and a battle frame
// in which thirty dogs are hit at once.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"

namespace {

using engine::AudioDevice;
using engine::AudioManager;

bool OpenDummy() {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return AudioDevice::Open(engine::Assets::Root() / "audio");
}

void LoadEverySound(benchmark::State& state) {
  for (auto _ : state) {
    if (!OpenDummy()) {
      state.SkipWithError("no dummy audio driver");
      return;
    }
    state.PauseTiming();
    state.counters["sounds"] = AudioDevice::LoadedCount();
    AudioDevice::Close();
    state.ResumeTiming();
  }
}
BENCHMARK(LoadEverySound)->Unit(benchmark::kMillisecond);

void PlayOneSound(benchmark::State& state) {
  engine::Engine::Reset();
  if (!OpenDummy()) {
    state.SkipWithError("no dummy audio driver");
    return;
  }
  for (auto _ : state) {
    engine::Engine::Get().frameCount++;  // a new frame each time, so every play reaches the mixer
    AudioManager::PlaySound("Button", "hit");
  }
  AudioDevice::Close();
}
BENCHMARK(PlayOneSound)->Unit(benchmark::kMicrosecond);

void FrameOfThirtyHits(benchmark::State& state) {
  engine::Engine::Reset();
  if (!OpenDummy()) {
    state.SkipWithError("no dummy audio driver");
    return;
  }
  for (auto _ : state) {
    for (int i = 0; i < 30; ++i) AudioManager::PlaySound("Button", "hit");
    engine::Engine::Get().Tick(1.f / 60);
  }
  AudioDevice::Close();
}
BENCHMARK(FrameOfThirtyHits)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
