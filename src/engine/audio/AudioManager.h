#pragma once
// The audio manager: sound groups with named variations, and one playlist controller that plays
// the clips of a playlist in order and loops the playlist. It records what plays in a bounded
// journal that tests and the front-end read, and it knows which clip the music is on; while the
// sound output (AudioDevice) is open it is also heard, with a short fade between playlists, and
// the volumes and mute apply at once.
//
// Its state belongs to the engine (it lasts across scene loads; Engine::Reset clears it). Main
// thread only. Bad names never stop the game: they log an "audio: ..." line and change nothing.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioEvent.h"

namespace engine {

// A playlist: its clips in playing order. Changing to it starts its first clip.
struct PlaylistDef {
  std::string name{};
  std::vector<std::string> clips{};
};

class AudioManager {
 public:
  static constexpr std::size_t kJournalLength = 256;

  // Sound effects: plays `variation` of `group` once ("Button", "hit").
  static void PlaySound(std::string_view group, std::string_view variation);

  // Playlists. A playlist that was never defined can still be changed to: it has no clips of its
  // own, starts nothing, and any clip may be triggered in it.
  static void DefinePlaylist(PlaylistDef def);
  // Switches the controller to `name` and starts its first clip (also when it was already current).
  static void ChangePlaylistByName(std::string_view name);
  // Plays `clip` of the current playlist from its start; a clip that a defined playlist does not
  // hold logs an error and changes nothing. Also ends a pause.
  static void TriggerPlaylistClip(std::string_view clip);
  // True while `clip` is the current clip and the playlist is not paused.
  static bool IsClipPlaying(std::string_view clip);
  static void PausePlaylist();
  static void UnpausePlaylist();
  static const std::string& CurrentPlaylist();
  // The clip the controller is on (kept while paused); empty when none has started.
  static const std::string& CurrentClip();
  static bool IsPaused();

  // Volumes 0..1 (values outside are clamped). Music is the playlist's volume, sound the groups'.
  static void SetMasterVolume(float volume);
  static void SetMusicVolume(float volume);
  static void SetSoundVolume(float volume);
  static void SetMuted(bool muted);
  static float MasterVolume();
  static float MusicVolume();
  static float SoundVolume();
  static bool IsMuted();

  // Every playlist defined so far.
  static const std::vector<PlaylistDef>& Playlists();

  // The most recent events, oldest first; at most kJournalLength are kept.
  static const std::deque<AudioEvent>& Journal();
  // Times `variation` of `group` is in the journal.
  static std::size_t CountSound(std::string_view group, std::string_view variation);
  static void ClearJournal();
};

}  // namespace engine
