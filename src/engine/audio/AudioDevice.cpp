/*
 * Plays sound effects and music through SDL_mixer, with its state in one Device made on first use.
 * Open starts the mixer, splits its channels into two for music and a group for effects, and loads
 * the .wav files into two maps, so that playing is a lookup and reads no file. An effect takes a
 * free channel or the oldest one; music changes to its other channel when it fades. A callback
 * marks music channels that stop, and TakeClipFinished turns the mark into a one-time answer.
 * While the device is closed, the play, stop and volume calls do nothing.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/PcmWave.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// These are channels 0 and 1. PlayClip finds the other one as 1 - old, so this must stay 2.
constexpr int kMusicChannels = 2;  // the old and the new clip overlap while they fade
constexpr int kEffectGroup = 1;
constexpr int kRate = 44100;
// The mix's balance: music under the effects, and the two together short of clipping.
constexpr float kMusicLevel = 0.5f;
constexpr float kEffectLevel = 0.8f;

struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// A chunk made from `pcm` points into it without owning it, so the samples must live as long as
// the chunk. Members are destroyed in reverse order, which frees the chunk first.
struct Sound {
  std::vector<std::int16_t> pcm;  // the samples of a chunk made from our own decoding
  std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
  // Starts at a value no real frame count reaches, so a sound can play in frame 0.
  std::uint64_t lastFrame = ~std::uint64_t{0};
};

struct Hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using SoundMap = std::unordered_map<std::string, Sound, Hash, std::equal_to<>>;

struct Device {
  bool open = false;
  SoundMap effects;  // "group/variation"
  SoundMap clips;
  int musicChannel = 0;
  bool musicLooping = false;
  std::string effectKey;  // reused so a play does not allocate
  std::unordered_set<std::string> reported;  // names without a file, said once each
};

void ReportMissing(Device& d, std::string_view kind, std::string_view name) {
  if (d.reported.emplace(name).second) {
    Log::Error("audio: no " + std::string(kind) + " file for '" + std::string(name) + "'; it stays silent");
  }
}

Device& Get() {
  static Device device;
  return device;
}

// Set on SDL's audio thread when a channel stops for any reason.
std::atomic<unsigned> finishedChannels{0};

// Halting a channel brings this call about too, so code that halts music clears the bits
// afterwards, not before. Effect channels are ignored.
void OnChannelFinished(int channel) {
  if (channel >= 0 && channel < kMusicChannels) finishedChannels.fetch_or(1u << channel);
}

// Clamping also matters because Mix_Volume takes a negative volume as a query and sets nothing.
// Full effect volume, 0.8 of 128, rounds to 102.
int ToMixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// Keys are paths below the folder without the extension, with '/' on every platform: "hit/1.wav"
// becomes "hit/1". Without `nested`, files in subfolders are left out.
void LoadFolder(const std::filesystem::path& folder, bool nested, int rate, SoundMap& into) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    Log::Error("audio: no sound folder at '" + folder.string() + "'; those sounds stay silent");
    return;
  }
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".wav") continue;
    std::filesystem::path relative = std::filesystem::relative(it->path(), folder, ec);
    relative.replace_extension();
    std::string key = relative.generic_string();
    if (!nested && key.find('/') != std::string::npos) continue;
    Sound& sound = into[key];
    if (auto pcm = PcmWave::DecodeStereo(it->path(), rate)) {
      sound.pcm = std::move(*pcm);
      // The mixer plays these bytes as they are, so they must already be in its output format.
      // They are moved into the map entry first, because the chunk keeps the pointer.
      sound.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.pcm.data()),
                                          static_cast<Uint32>(sound.pcm.size() * sizeof(std::int16_t))));
    } else {
      sound.chunk.reset(Mix_LoadWAV(it->path().string().c_str()));
    }
    if (!sound.chunk) {
      Log::Error("audio: cannot decode '" + it->path().string() + "' (" + Mix_GetError() + "); it stays silent");
      // Removed so that the maps hold only playable sounds; a later play finds no entry and needs
      // no check for a null chunk.
      into.erase(key);
    }
  }
}

}  // namespace

bool AudioDevice::Open(const std::filesystem::path& folder) {
  Device& d = Get();
  if (d.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Debug(std::string("audio: no sound device (") + SDL_GetError() + "); the game is silent");
    return false;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Debug(std::string("audio: no sound device (") + Mix_GetError() + "); the game is silent");
    // Undoes the SDL_InitSubSystem above, so a failed Open leaves nothing started and can be tried
    // again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kMusicChannels + kEffectChannels);
  // Keeps the mixer from handing out the music channels when it picks a free channel itself.
  Mix_ReserveChannels(kMusicChannels);
  Mix_GroupChannels(kMusicChannels, kMusicChannels + kEffectChannels - 1, kEffectGroup);
  // Must be set before the volume calls below, which return at once on a closed device.
  d.open = true;
  SetMusicVolume(1.f);  // the audio manager's volumes start full too
  SetEffectVolume(1.f);
  finishedChannels = 0;
  Mix_ChannelFinished(OnChannelFinished);
  int rate = kRate, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  // The device may have opened with another rate or channel count than asked for, so the real ones
  // decide how files are decoded.
  Mix_QuerySpec(&rate, &format, &channels);
  const bool ours = format == AUDIO_S16SYS && channels == 2;  // else the mixer converts every file
  LoadFolder(folder / "sounds", true, ours ? rate : 0, d.effects);
  LoadFolder(folder / "music", false, ours ? rate : 0, d.clips);
  Log::Debug("audio: sound on, " + std::to_string(d.effects.size() + d.clips.size()) + " sounds loaded");
  return true;
}

void AudioDevice::Close() {
  Device& d = Get();
  if (!d.open) return;
  // The callback goes first, so the halt below leaves no finish marks for a later Open.
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  // Chunks must be freed after playback has stopped and before the mixer closes.
  d.effects.clear();
  d.clips.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  d = Device{};
}

bool AudioDevice::IsOpen() { return Get().open; }

void AudioDevice::PlayEffect(std::string_view group, std::string_view variation, float volume) {
  Device& d = Get();
  if (!d.open) return;
  d.effectKey.assign(group);
  d.effectKey += '/';
  d.effectKey += variation;
  auto it = d.effects.find(std::string_view(d.effectKey));
  if (it == d.effects.end()) {
    ReportMissing(d, "sound", d.effectKey);
    return;
  }
  Sound& sound = it->second;
  std::uint64_t frame = Engine::Get().frameCount;
  if (sound.lastFrame == frame) return;  // thirty hits in one frame sound as one
  sound.lastFrame = frame;
  int channel = Mix_GroupAvailable(kEffectGroup);
  if (channel < 0) {
    // With all effect channels busy, the one playing longest gives way to the new sound.
    channel = Mix_GroupOldest(kEffectGroup);
    if (channel >= 0) Mix_HaltChannel(channel);
  }
  if (channel < 0) return;
  Mix_Volume(channel, ToMixVolume(volume * kEffectLevel));
  Mix_PlayChannel(channel, sound.chunk.get(), 0);
}

void AudioDevice::PlayClip(std::string_view clip, bool loop, bool fade, float volume) {
  Device& d = Get();
  if (!d.open) return;
  auto it = d.clips.find(clip);
  int old = d.musicChannel;
  // The old clip is stopped before the new one is checked, so asking for an unknown clip still
  // ends the music.
  if (Mix_Playing(old)) {
    if (fade) Mix_FadeOutChannel(old, kFadeMs);
    else Mix_HaltChannel(old);
  }
  if (it == d.clips.end()) {
    ReportMissing(d, "music", clip);
    return;
  }
  int next = fade ? 1 - old : old;
  // The channel may still be fading out an earlier clip. Halting it sets its finish bit, so the
  // bit is cleared after the halt; otherwise the new clip would carry an old mark.
  Mix_HaltChannel(next);
  finishedChannels.fetch_and(~(1u << next));
  d.musicChannel = next;
  d.musicLooping = loop;
  // Set before playing starts, because a fade-in climbs to the volume the channel has at that
  // point.
  Mix_Volume(next, ToMixVolume(volume * kMusicLevel));
  if (fade) Mix_FadeInChannel(next, it->second.chunk.get(), loop ? -1 : 0, kFadeMs);
  else Mix_PlayChannel(next, it->second.chunk.get(), loop ? -1 : 0);
}

void AudioDevice::StopMusic() {
  Device& d = Get();
  if (!d.open) return;
  for (int c = 0; c < kMusicChannels; ++c) Mix_HaltChannel(c);
  // Clears the marks the halts just made, so a deliberate stop is not reported as a clip that ran
  // out.
  finishedChannels = 0;
}

void AudioDevice::PauseMusic() {
  if (Get().open) Mix_Pause(Get().musicChannel);
}

void AudioDevice::ResumeMusic() {
  if (Get().open) Mix_Resume(Get().musicChannel);
}

void AudioDevice::SetMusicVolume(float volume) {
  if (!Get().open) return;
  // Both channels are set, as either may be the current one after a fade.
  for (int c = 0; c < kMusicChannels; ++c) Mix_Volume(c, ToMixVolume(volume * kMusicLevel));
}

void AudioDevice::SetEffectVolume(float volume) {
  if (!Get().open) return;
  for (int c = kMusicChannels; c < kMusicChannels + kEffectChannels; ++c) {
    Mix_Volume(c, ToMixVolume(volume * kEffectLevel));
  }
}

// Answers true once per finish, as reading the mark clears it. Only the current channel counts:
// with channel 1 current the bit is 2, and an old clip fading out on channel 0 goes unnoticed.
bool AudioDevice::TakeClipFinished() {
  Device& d = Get();
  if (!d.open) return false;
  unsigned bit = 1u << d.musicChannel;
  if (!(finishedChannels.load() & bit)) return false;
  finishedChannels.fetch_and(~bit);
  // The mark alone is not enough; the channel must also be idle now.
  return !Mix_Playing(d.musicChannel);
}

int AudioDevice::EffectsPlaying() {
  if (!Get().open) return 0;
  int n = 0;
  for (int c = kMusicChannels; c < kMusicChannels + kEffectChannels; ++c) n += Mix_Playing(c) ? 1 : 0;
  return n;
}

// Gives 2 while one clip fades into another. A paused clip still counts, as Mix_Playing does not
// look at pausing.
int AudioDevice::MusicPlaying() {
  if (!Get().open) return 0;
  int n = 0;
  for (int c = 0; c < kMusicChannels; ++c) n += Mix_Playing(c) ? 1 : 0;
  return n;
}

int AudioDevice::LoadedCount() { return static_cast<int>(Get().effects.size() + Get().clips.size()); }

}  // namespace engine
