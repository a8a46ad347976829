/*
 * Checks the static AudioManager interface through what it records: a journal of sounds and clip
 * starts with the volume they were played at, and the playlist state of current playlist, current
 * clip and pause. The fixture defines two playlists after the base set-up, then the tests make
 * calls and read that record back. Nothing is passed between calls but this shared state, so the
 * order of steps inside a test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/TestWorld.h"

using engine::AudioEventKind;
using engine::AudioManager;

namespace {

class AudioManagerTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    AudioManager::DefinePlaylist({.name = "MainMusic", .clips = {"ZJM", "ZJM_2"}});
    AudioManager::DefinePlaylist({.name = "ChallengeMusic", .clips = {"warnBGM"}});
  }
  // What the game does on a music switch: trigger the clip only when it is not already playing.
  static void Switch(const char* playlist, const char* clip) {
    // For a defined playlist the change already starts the first clip, so the trigger below is
    // skipped. An undefined playlist starts nothing on the change, and then the trigger is what
    // plays the clip.
    AudioManager::ChangePlaylistByName(playlist);
    if (!AudioManager::IsClipPlaying(clip)) AudioManager::TriggerPlaylistClip(clip);
  }
  static std::size_t ClipStarts(const std::string& clip) {
    std::size_t n = 0;
    // The comparison adds 1 for a clip event with this name and 0 otherwise, so sounds that share
    // the name are not counted.
    for (const auto& e : AudioManager::Journal()) n += e.kind == AudioEventKind::Clip && e.name == clip;
    return n;
  }
};

TEST_F(AudioManagerTest, SoundsGoIntoTheJournalInOrderWithTheirVolume) {
  AudioManager::PlaySound("Button", "hit");
  AudioManager::SetSoundVolume(0.5f);
  AudioManager::SetMasterVolume(0.5f);
  // Played at sound volume times master volume, 0.5 * 0.5 = 0.25. The first entry keeps the 1.0 it
  // was played at, because the journal stores the volume of the moment.
  AudioManager::PlaySound("Button", "win");
  AudioManager::SetMuted(true);
  AudioManager::PlaySound("Button", "hit");
  const auto& journal = AudioManager::Journal();
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal[0].name, "hit");
  EXPECT_EQ(journal[0].volume, 1.f);
  EXPECT_EQ(journal[1].group, "Button");
  EXPECT_EQ(journal[1].name, "win");
  EXPECT_EQ(journal[1].volume, 0.25f);
  EXPECT_EQ(journal[2].volume, 0.f);  // muted sounds still count as played
  EXPECT_EQ(AudioManager::CountSound("Button", "hit"), 2u);
  EXPECT_EQ(AudioManager::CountSound("Button", "lose"), 0u);
  AudioManager::ClearJournal();
  EXPECT_TRUE(AudioManager::Journal().empty());
}

TEST_F(AudioManagerTest, TheJournalKeepsOnlyTheMostRecentEvents) {
  // Ten more sounds than the journal holds: skill_0 to skill_9 must fall out at the front, which
  // leaves skill_10 as the oldest entry.
  const std::size_t n = AudioManager::kJournalLength + 10;
  for (std::size_t i = 0; i < n; ++i) AudioManager::PlaySound("Button", "skill_" + std::to_string(i));
  const auto& journal = AudioManager::Journal();
  ASSERT_EQ(journal.size(), AudioManager::kJournalLength);
  EXPECT_EQ(journal.front().name, "skill_10");
  EXPECT_EQ(journal.back().name, "skill_" + std::to_string(n - 1));
}

TEST_F(AudioManagerTest, ChangingPlaylistStartsItsFirstClipAndASwitchDoesNotRestartIt) {
  Switch("MainMusic", "ZJM");
  EXPECT_TRUE(AudioManager::IsClipPlaying("ZJM"));
  EXPECT_EQ(ClipStarts("ZJM"), 1u);  // the change started it; the trigger was skipped
  Switch("ChallengeMusic", "warnBGM");
  EXPECT_FALSE(AudioManager::IsClipPlaying("ZJM"));
  EXPECT_TRUE(AudioManager::IsClipPlaying("warnBGM"));
  EXPECT_EQ(AudioManager::CurrentPlaylist(), "ChallengeMusic");
}

TEST_F(AudioManagerTest, AnUndefinedPlaylistStartsNothingButTakesAnyClip) {
  Switch("GameMusic_1", "gj_1");
  EXPECT_TRUE(AudioManager::IsClipPlaying("gj_1"));
  EXPECT_EQ(ClipStarts("gj_1"), 1u);
  // IsClipPlaying has to be false after this change, or Switch would skip its trigger and nothing
  // would play.
  Switch("GameMusic_1", "gj_1");  // switching again: the change stops the clip, the trigger restarts it
  EXPECT_TRUE(AudioManager::IsClipPlaying("gj_1"));
}

TEST_F(AudioManagerTest, AClipOutsideTheCurrentDefinedPlaylistIsRefused) {
  AudioManager::ChangePlaylistByName("MainMusic");
  // A refused trigger logs and leaves the running clip alone, so ZJM from the change above is
  // still playing.
  AudioManager::TriggerPlaylistClip("PVPBGM");
  EXPECT_TRUE(engine::Log::Contains("audio: clip 'PVPBGM' is not in playlist 'MainMusic'"));
  EXPECT_TRUE(AudioManager::IsClipPlaying("ZJM"));
  AudioManager::TriggerPlaylistClip("ZJM_2");
  EXPECT_TRUE(AudioManager::IsClipPlaying("ZJM_2"));
  EXPECT_FALSE(AudioManager::IsClipPlaying("ZJM"));

  // A playlist defined by name alone holds no clips: it starts nothing and refuses every clip.
  AudioManager::DefinePlaylist({.name = "Silence"});
  // ZJM_2 was playing here. The change stops it although the new playlist has nothing to put in
  // its place, hence the empty current clip below.
  AudioManager::ChangePlaylistByName("Silence");
  AudioManager::TriggerPlaylistClip("ZJM");
  EXPECT_EQ(AudioManager::CurrentClip(), "");
  EXPECT_TRUE(engine::Log::Contains("audio: clip 'ZJM' is not in playlist 'Silence'"));
}

TEST_F(AudioManagerTest, PauseHoldsTheClipAndAChangeOrTriggerPlaysAgain) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing and
    // reach AudioManager through static calls.
    void (*resume)();
    const char* playing;
  };
  const Case cases[] = {
      {"unpause", [] { AudioManager::UnpausePlaylist(); }, "ZJM"},
      {"trigger", [] { AudioManager::TriggerPlaylistClip("ZJM_2"); }, "ZJM_2"},
      {"change", [] { AudioManager::ChangePlaylistByName("ChallengeMusic"); }, "warnBGM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the state back for the next case. After the trigger case ZJM_2 is current, and this
    // change has to return to ZJM, the first clip, for the checks below to hold.
    AudioManager::ChangePlaylistByName("MainMusic");
    AudioManager::PausePlaylist();
    EXPECT_TRUE(AudioManager::IsPaused());
    EXPECT_FALSE(AudioManager::IsClipPlaying("ZJM"));
    // A paused clip does not count as playing but stays the current one, which is how unpausing
    // knows what to resume.
    EXPECT_EQ(AudioManager::CurrentClip(), "ZJM");
    c.resume();
    EXPECT_FALSE(AudioManager::IsPaused());
    EXPECT_TRUE(AudioManager::IsClipPlaying(c.playing));
  }
}

TEST_F(AudioManagerTest, VolumesAreClampedAndMusicVolumeDoesNotStopTheClip) {
  AudioManager::ChangePlaylistByName("MainMusic");
  // Zero volume is silence, not a stop: the clip still counts as playing.
  AudioManager::SetMusicVolume(0.f);
  AudioManager::SetMasterVolume(3.f);
  EXPECT_TRUE(AudioManager::IsClipPlaying("ZJM"));
  EXPECT_EQ(AudioManager::MusicVolume(), 0.f);
  EXPECT_EQ(AudioManager::MasterVolume(), 1.f);
  AudioManager::SetSoundVolume(-1.f);
  EXPECT_EQ(AudioManager::SoundVolume(), 0.f);
  AudioManager::SetMusicVolume(0.5f);
  // The journal takes the volume when a clip starts, so a new clip is needed to see the change.
  // Music 0.5 times the clamped master 1.0 gives 0.5, and the sound volume of 0 plays no part.
  AudioManager::TriggerPlaylistClip("ZJM_2");
  EXPECT_EQ(AudioManager::Journal().back().volume, 0.5f);
}

TEST_F(AudioManagerTest, BadNamesLogAndChangeNothingAndAResetClearsEverything) {
  AudioManager::ChangePlaylistByName("MainMusic");
  // The three calls with an empty name come after a valid change, so the checks can show that ZJM
  // keeps playing and that the refused sound left no journal entry.
  AudioManager::PlaySound("", "hit");
  AudioManager::ChangePlaylistByName("");
  AudioManager::TriggerPlaylistClip("");
  EXPECT_TRUE(engine::Log::Contains("audio: a sound needs a group"));
  EXPECT_TRUE(AudioManager::IsClipPlaying("ZJM"));
  EXPECT_EQ(AudioManager::CountSound("", "hit"), 0u);
  engine::Engine::Reset();
  EXPECT_FALSE(AudioManager::IsClipPlaying("ZJM"));
  EXPECT_TRUE(AudioManager::Journal().empty());
  EXPECT_EQ(AudioManager::CurrentPlaylist(), "");
}

}  // namespace
