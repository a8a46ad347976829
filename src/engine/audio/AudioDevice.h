#pragma once
// The sound output: SDL2_mixer playing the audio manager's sounds and playlist clips from the
// files under assets/audio/ (sounds/<group>/<variation>.wav, music/<clip>.wav). It is opened only
// by a window run (never by headless runs, screenshots or tests that don't ask for it); while it is
// closed the audio manager only records what would play. Every file is decoded when the device
// opens, so playing costs no decoding. Main thread only; the mixing runs on SDL's audio thread.
#include <filesystem>
#include <string_view>

namespace engine {

class AudioDevice {
 public:
  static constexpr int kEffectChannels = 14;  // at most this many effects sound at once
  static constexpr int kFadeMs = 300;         // a playlist change fades out and in over this time

  // Opens the default output (signed 16-bit stereo) and decodes every file below `folder`. False,
  // with one log line, when there is no device; the game goes on silent.
  static bool Open(const std::filesystem::path& folder);
  static void Close();
  static bool IsOpen();

  // Plays a sound once at `volume` (0..1). The same sound asked for again in one frame plays once;
  // when every effect channel is busy the oldest effect gives way. A name without a file stays
  // silent, with one log line.
  static void PlayEffect(std::string_view group, std::string_view variation, float volume);
  // Starts `clip` from its start on the music channel, fading out what played before (`fade`), and
  // loops it when `loop`. An unknown clip stops the music.
  static void PlayClip(std::string_view clip, bool loop, bool fade, float volume);
  static void StopMusic();
  static void PauseMusic();
  static void ResumeMusic();
  static void SetMusicVolume(float volume);
  static void SetEffectVolume(float volume);
  // True once after the current clip ended by itself (not looped, not stopped): the playlist
  // moves on. Polled once a frame.
  static bool TakeClipFinished();
  // Effects sounding now, and music channels (two while a change fades): tests and benchmarks.
  static int EffectsPlaying();
  static int MusicPlaying();
  // Decoded sounds and clips.
  static int LoadedCount();
};

}  // namespace engine
