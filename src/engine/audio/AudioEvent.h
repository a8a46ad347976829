#pragma once
// One line of the audio journal: what the audio manager was asked to play or change.
#include <cstdint>
#include <string>

namespace engine {

enum class AudioEventKind {
  Sound,           // a sound group's variation played: group, name
  PlaylistChange,  // the playlist changed: playlist
  Clip,            // a playlist clip started: playlist, name
  Pause,           // the playlist paused
  Unpause,         // the playlist went on
};

struct AudioEvent {
  AudioEventKind kind = AudioEventKind::Sound;
  std::string group;   // the sound group, or the playlist
  std::string name;    // the variation or the clip; empty for playlist events
  float volume = 1.f;  // what it would be heard at: master x sound or music volume, 0 when muted
  std::uint64_t frame = 0;
};

}  // namespace engine
