#pragma once
// The audio manager's state, kept as an engine system so that it lasts across scene loads and an
// engine reset clears it. No frame step: audio here is only bookkeeping.
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioState : public EngineSystem {
 public:
  unsigned Phases() const override { return 0; }
  void Step(FramePhase /*phase*/) override {}

  std::vector<PlaylistDef> playlists;
  std::string playlist;
  std::string clip;
  bool playing = false;  // a clip is on and not paused
  bool paused = false;
  float masterVolume = 1.f;
  float musicVolume = 1.f;
  float soundVolume = 1.f;
  bool muted = false;
  std::deque<AudioEvent> journal;
};

}  // namespace engine
