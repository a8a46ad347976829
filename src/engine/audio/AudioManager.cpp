/*
 * Turns requests to play sounds, switch playlists and set volumes into changes of the shared
 * AudioState, calls on AudioDevice and journal entries. A playlist change clears the current clip
 * and hands the first one to StartPlaylistClip; a triggered clip takes the same path, and so does
 * the frame step of AudioState when a clip ends, after asking NextPlaylistClip what follows.
 * Arguments are checked before anything is written, so a rejected call leaves state, device and
 * journal as they were.
 */
#include "engine/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

// Looked up on each call instead of being cached, because an engine reset destroys the state and a
// kept reference would dangle.
AudioState& State() { return Engine::Get().System<AudioState>(); }

const PlaylistDef* FindPlaylist(const AudioState& state, std::string_view name) {
  for (const PlaylistDef& def : state.playlists) {
    if (def.name == name) return &def;
  }
  return nullptr;
}

float Heard(const AudioState& state, float channel) { return state.muted ? 0.f : state.masterVolume * channel; }

void Record(AudioState& state, AudioEventKind kind, std::string group, std::string name, float volume) {
  // Dropping the oldest entry before adding keeps the journal at kJournalLength or below.
  if (state.journal.size() >= AudioManager::kJournalLength) state.journal.pop_front();
  state.journal.push_back(AudioEvent{.kind = kind,
                                     .group = std::move(group),
                                     .name = std::move(name),
                                     .volume = volume,
                                     .frame = Engine::Get().frameCount});
}

// Both channels are sent every time, since the master volume and the mute flag affect both.
void ApplyVolumes(const AudioState& state) {
  AudioDevice::SetMusicVolume(Heard(state, state.musicVolume));
  AudioDevice::SetEffectVolume(Heard(state, state.soundVolume));
}

}  // namespace

// Also called by AudioState when a clip ends and the playlist moves on (without a fade).
void StartPlaylistClip(AudioState& state, std::string clip, bool fade) {
  state.clip = std::move(clip);
  // Starting a clip also ends a pause; were paused left set, IsClipPlaying would report false and
  // AudioState::Step would not move on.
  state.playing = true;
  state.paused = false;
  const PlaylistDef* def = FindPlaylist(state, state.playlist);
  // A playlist of one clip (or one never defined) loops that clip without a gap.
  bool loop = !def || def->clips.size() <= 1;
  AudioDevice::PlayClip(state.clip, loop, fade, Heard(state, state.musicVolume));
  Record(state, AudioEventKind::Clip, state.playlist, state.clip, Heard(state, state.musicVolume));
}

// Finds the current clip by name and wraps around: with clips a, b, c, being on b gives c and
// being on c gives a. A current clip that the playlist does not hold, for instance after a
// redefinition, leads back to the first. The pointer refers into the stored playlist, so use or
// copy it before the playlists change.
const std::string* NextPlaylistClip(const AudioState& state) {
  const PlaylistDef* def = FindPlaylist(state, state.playlist);
  if (!def || def->clips.empty()) return nullptr;
  auto it = std::find(def->clips.begin(), def->clips.end(), state.clip);
  // The order of the two tests matters: the iterator is advanced only when the clip was found.
  if (it == def->clips.end() || ++it == def->clips.end()) return &def->clips.front();
  return &*it;
}

namespace {

}  // namespace

void AudioManager::PlaySound(std::string_view group, std::string_view variation) {
  if (group.empty() || variation.empty()) {
    Log::Error("audio: a sound needs a group and a variation; nothing played");
    return;
  }
  AudioState& state = State();
  float volume = Heard(state, state.soundVolume);
  // Journalled whether or not the device is open, and also while muted, then with volume 0.
  Record(state, AudioEventKind::Sound, std::string(group), std::string(variation), volume);
  AudioDevice::PlayEffect(group, variation, volume);
}

void AudioManager::DefinePlaylist(PlaylistDef def) {
  if (def.name.empty()) {
    Log::Error("audio: a playlist needs a name; not defined");
    return;
  }
  AudioState& state = State();
  for (PlaylistDef& existing : state.playlists) {
    if (existing.name == def.name) {
      // Replacing a definition does not touch the music that is on; the new clips count from the
      // next lookup.
      existing = std::move(def);
      return;
    }
  }
  state.playlists.push_back(std::move(def));
}

void AudioManager::ChangePlaylistByName(std::string_view name) {
  if (name.empty()) {
    Log::Error("audio: no playlist name given; the playlist stays");
    return;
  }
  AudioState& state = State();
  state.playlist = std::string(name);
  // Cleared before the lookup, so a playlist without clips leaves no current clip behind from the
  // previous one.
  state.clip.clear();
  state.playing = false;
  state.paused = false;
  // Recorded ahead of StartPlaylistClip, so the journal shows the playlist change before its first
  // clip.
  Record(state, AudioEventKind::PlaylistChange, state.playlist, "", Heard(state, state.musicVolume));
  const PlaylistDef* def = FindPlaylist(state, name);
  if (!def || def->clips.empty()) {
    AudioDevice::StopMusic();
    if (!def) Log::Debug("audio: playlist '" + state.playlist + "' has no clips defined; nothing starts");
    return;
  }
  StartPlaylistClip(state, def->clips.front(), true);
}

void AudioManager::TriggerPlaylistClip(std::string_view clip) {
  AudioState& state = State();
  if (clip.empty()) {
    Log::Error("audio: no clip name given; nothing triggered");
    return;
  }
  // The membership check applies only to a defined playlist; in an undefined one any non-empty
  // name goes through.
  if (const PlaylistDef* def = FindPlaylist(state, state.playlist)) {
    if (std::find(def->clips.begin(), def->clips.end(), clip) == def->clips.end()) {
      Log::Error("audio: clip '" + std::string(clip) + "' is not in playlist '" + state.playlist + "'");
      return;
    }
  }
  StartPlaylistClip(state, std::string(clip), true);
}

bool AudioManager::IsClipPlaying(std::string_view clip) {
  const AudioState& state = State();
  // Pausing leaves playing set, so both flags have to be tested.
  return state.playing && !state.paused && state.clip == clip;
}

void AudioManager::PausePlaylist() {
  AudioState& state = State();
  // A repeated pause returns here and adds no second journal entry.
  if (state.paused) return;
  state.paused = true;
  AudioDevice::PauseMusic();
  Record(state, AudioEventKind::Pause, state.playlist, state.clip, Heard(state, state.musicVolume));
}

void AudioManager::UnpausePlaylist() {
  AudioState& state = State();
  if (!state.paused) return;
  state.paused = false;
  AudioDevice::ResumeMusic();
  Record(state, AudioEventKind::Unpause, state.playlist, state.clip, Heard(state, state.musicVolume));
}

const std::string& AudioManager::CurrentPlaylist() { return State().playlist; }
const std::string& AudioManager::CurrentClip() { return State().clip; }
bool AudioManager::IsPaused() { return State().paused; }

void AudioManager::SetMasterVolume(float volume) {
  State().masterVolume = Mathf::Clamp01(volume);
  ApplyVolumes(State());
}
void AudioManager::SetMusicVolume(float volume) {
  State().musicVolume = Mathf::Clamp01(volume);
  ApplyVolumes(State());
}
void AudioManager::SetSoundVolume(float volume) {
  State().soundVolume = Mathf::Clamp01(volume);
  ApplyVolumes(State());
}
void AudioManager::SetMuted(bool muted) {
  State().muted = muted;
  ApplyVolumes(State());
}
float AudioManager::MasterVolume() { return State().masterVolume; }
float AudioManager::MusicVolume() { return State().musicVolume; }
float AudioManager::SoundVolume() { return State().soundVolume; }
bool AudioManager::IsMuted() { return State().muted; }

const std::vector<PlaylistDef>& AudioManager::Playlists() { return State().playlists; }

const std::deque<AudioEvent>& AudioManager::Journal() { return State().journal; }

// Counts only what the journal still holds, so plays pushed out by newer events or cleared are not
// included.
std::size_t AudioManager::CountSound(std::string_view group, std::string_view variation) {
  const AudioState& state = State();
  return static_cast<std::size_t>(std::count_if(state.journal.begin(), state.journal.end(), [&](const AudioEvent& e) {
    return e.kind == AudioEventKind::Sound && e.group == group && e.name == variation;
  }));
}

void AudioManager::ClearJournal() { State().journal.clear(); }

}  // namespace engine
