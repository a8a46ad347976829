#pragma once
// The audio manager's state, kept as an engine system so that it lasts across scene loads and an
// engine reset clears it. Its frame step, with the drawing, moves the playlist on when the sound
// output reports that the current clip ended.
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioState;
void StartPlaylistClip(AudioState& state, std::string clip, bool fade);
const std::string* NextPlaylistClip(const AudioState& state);

class AudioState : public EngineSystem {
 public:
  ~AudioState() override;
  unsigned Phases() const override { return PhaseBit(FramePhase::Draw); }
  void Step(FramePhase phase) override;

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
