#include "engine/audio/AudioState.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

// A reset engine starts in silence, as a fresh run does.
AudioState::~AudioState() { AudioDevice::StopMusic(); }

void AudioState::Step(FramePhase /*phase*/) {
  if (!AudioDevice::TakeClipFinished() || !playing || paused) return;
  if (const std::string* next = NextPlaylistClip(*this)) StartPlaylistClip(*this, *next, false);
}

}  // namespace engine
