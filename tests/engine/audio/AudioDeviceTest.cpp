// The sound output on SDL's dummy driver: the real mixer, no speaker.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Synth.h"
#include "WavFile.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/TestWorld.h"

using engine::AudioDevice;
using engine::AudioManager;

namespace {

// Attack, decay and release are zero and sustain is 1, so the tone keeps one level for its whole
// length. The ASSERT returns from this helper alone: a failed write marks the test failed, but
// SetUp carries on with the next file.
void WriteTone(const std::filesystem::path& path, float seconds, float frequency) {
  audiogen::Layer layer{.wave = audiogen::Wave::Square, .duration = seconds, .frequency = frequency,
                        .envelope = {.attack = 0.f, .decay = 0.f, .sustain = 1.f, .release = 0.f}};
  std::vector<float> samples;
  audiogen::RenderLayer(layer, 22050, samples);
  std::string error;
  ASSERT_TRUE(audiogen::WriteWav(path, 22050, samples, error)) << error;
}

class AudioDeviceTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // SDL reads this variable when its audio starts, so it has to be set before a test calls Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id keeps test processes that run side by side out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("cats_audio_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    WriteTone(folder / "sounds/Button/hit.wav", 0.3f, 440.f);
    WriteTone(folder / "sounds/Button/win.wav", 0.3f, 660.f);
    WriteTone(folder / "music/a.wav", 0.08f, 220.f);
    WriteTone(folder / "music/b.wav", 0.08f, 330.f);
    WriteTone(folder / "music/long.wav", 5.f, 110.f);
    // An ofstream creates no folders, so this comes after the tones, which have already put files
    // in sounds/Button.
    std::ofstream(folder / "sounds/Button/broken.wav") << "RIFF not really a wave file";
  }
  // The device closes while its files still exist, and the variable is removed so that later tests
  // in this process don't inherit the driver.
  void TearDown() override {
    AudioDevice::Close();
    unsetenv("SDL_AUDIODRIVER");
    std::filesystem::remove_all(folder);
    TestWorld::TearDown();
  }
  // Frames with the clock's real time passing, so the audio thread plays on.
  template <class Pred>
  bool RunRealtimeUntil(Pred done, int maxMs) {
    // Time is counted in nominal 5 ms steps, so 1500 allows 301 rounds, and a slow machine only
    // makes the real wait longer. A predicate that is never true turns this into a plain wait.
    for (int ms = 0; ms <= maxMs; ms += 5) {
      if (done()) return true;
      SDL_Delay(5);
      engine::Engine::Get().Tick(0.005f);
    }
    return done();
  }
  std::filesystem::path folder;
};

TEST_F(AudioDeviceTest, OpensDecodesEveryFileAndNamesTheBrokenOne) {
  ASSERT_TRUE(AudioDevice::Open(folder));
  // The five are hit, win, a, b and long; the damaged file is not counted.
  EXPECT_EQ(AudioDevice::LoadedCount(), 5);
  EXPECT_TRUE(engine::Log::Contains("audio: cannot decode")) << "the damaged file is named";
  AudioManager::PlaySound("Button", "broken");  // silent, the game goes on
  AudioManager::PlaySound("Button", "missing");
  AudioManager::PlaySound("Button", "missing");
  // The sound was asked for twice but is reported once, so a missing file can't flood the log.
  EXPECT_EQ(engine::Log::CountContaining("audio: no sound file for 'Button/missing'"), 1u);
  EXPECT_EQ(AudioDevice::EffectsPlaying(), 0);
  AudioManager::PlaySound("Button", "hit");
  EXPECT_EQ(AudioDevice::EffectsPlaying(), 1);
  EXPECT_EQ(AudioManager::CountSound("Button", "hit"), 1u) << "the journal still records";
}

TEST_F(AudioDeviceTest, ThirtyHitsInOneFrameSoundOnceAndChannelsStayBounded) {
  ASSERT_TRUE(AudioDevice::Open(folder));
  // No Tick separates these calls, so they all fall in one frame: one channel starts, while the
  // journal counts all 30.
  for (int i = 0; i < 30; ++i) AudioManager::PlaySound("Button", "hit");
  EXPECT_EQ(AudioDevice::EffectsPlaying(), 1);
  EXPECT_EQ(AudioManager::CountSound("Button", "hit"), 30u);
  // Each Tick opens a new frame, so each hit may sound again. The loop never sleeps, so the 0.3 s
  // hits pile up faster than they can end and fill the channels.
  for (int frame = 0; frame < 30; ++frame) {
    engine::Engine::Get().Tick(1.f / 60);
    AudioManager::PlaySound("Button", "hit");
  }
  EXPECT_EQ(AudioDevice::EffectsPlaying(), AudioDevice::kEffectChannels);
  AudioManager::PlaySound("Button", "win");  // the oldest hit gives way
  EXPECT_EQ(AudioDevice::EffectsPlaying(), AudioDevice::kEffectChannels);
}

TEST_F(AudioDeviceTest, PlaylistPlaysItsClipsInOrderLoopsPausesAndFades) {
  ASSERT_TRUE(AudioDevice::Open(folder));
  AudioManager::DefinePlaylist({.name = "Two", .clips = {"a", "b"}});
  AudioManager::DefinePlaylist({.name = "Long", .clips = {"long"}});
  AudioManager::ChangePlaylistByName("Two");
  EXPECT_EQ(AudioManager::CurrentClip(), "a");
  EXPECT_TRUE(RunRealtimeUntil([] { return AudioManager::CurrentClip() == "b"; }, 1500));
  EXPECT_TRUE(RunRealtimeUntil([] { return AudioManager::CurrentClip() == "a"; }, 1500)) << "the playlist loops";

  // The pause is held for about 0.4 s, five times the length of the 0.08 s clip.
  AudioManager::PausePlaylist();
  RunRealtimeUntil([] { return false; }, 400);
  EXPECT_EQ(AudioManager::CurrentClip(), "a") << "a paused clip holds";
  AudioManager::UnpausePlaylist();

  // The count is read with no Tick after the change, while the fade is still under way. The new
  // clip lasts 5 s, so it can't run out during the 1.5 s wait for the old one to go.
  AudioManager::ChangePlaylistByName("Long");
  EXPECT_EQ(AudioDevice::MusicPlaying(), 2) << "the old clip fades out under the new one";
  EXPECT_TRUE(RunRealtimeUntil([] { return AudioDevice::MusicPlaying() == 1; }, 1500));
  EXPECT_EQ(AudioManager::CurrentClip(), "long");
}

TEST_F(AudioDeviceTest, VolumesAndMuteApplyAtOnce) {
  ASSERT_TRUE(AudioDevice::Open(folder));
  AudioManager::DefinePlaylist({.name = "Long", .clips = {"long"}});
  AudioManager::ChangePlaylistByName("Long");
  AudioManager::PlaySound("Button", "hit");
  // Passing -1 to Mix_Volume reads a channel's volume without changing it. The range excludes
  // `to`.
  auto loudest = [](int from, int to) {
    int v = 0;
    for (int c = from; c < to; ++c) v = std::max(v, Mix_Volume(c, -1));
    return v;
  };
  // Channels 0 and 1 carry the music and the effects follow from 2, so these bounds must change if
  // the device lays out its channels differently.
  const int effects = 2, all = 2 + AudioDevice::kEffectChannels;
  const int music = loudest(0, effects), sound = loudest(effects, all);
  EXPECT_GT(music, 0);
  EXPECT_GT(sound, music) << "the music sits under the effects";
  AudioManager::SetMusicVolume(0.5f);
  // The tolerance of 1 covers rounding: half of 45 may come out as 22 or 23.
  EXPECT_NEAR(loudest(0, effects), music / 2, 1);
  EXPECT_EQ(loudest(effects, all), sound);
  AudioManager::SetMuted(true);
  EXPECT_EQ(loudest(0, all), 0);
  AudioManager::SetMuted(false);
  EXPECT_EQ(loudest(effects, all), sound);
  AudioManager::SetMasterVolume(0.f);
  EXPECT_EQ(loudest(0, all), 0);
}

TEST_F(AudioDeviceTest, WithoutADeviceTheManagerOnlyRecords) {
  // This replaces the dummy driver from SetUp with a name SDL doesn't know, so opening fails even
  // on a machine with a speaker.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(AudioDevice::Open(folder));
  EXPECT_FALSE(AudioDevice::IsOpen());
  EXPECT_TRUE(engine::Log::Contains("audio: no sound device"));
  AudioManager::PlaySound("Button", "hit");
  AudioManager::DefinePlaylist({.name = "Two", .clips = {"a", "b"}});
  AudioManager::ChangePlaylistByName("Two");
  EXPECT_EQ(AudioManager::CountSound("Button", "hit"), 1u);
  // The manager answers from its own state here, as no device is playing anything.
  EXPECT_TRUE(AudioManager::IsClipPlaying("a"));
  EXPECT_EQ(AudioDevice::EffectsPlaying(), 0);
}

}  // namespace
