#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioManager.h"
#include "hub/HubFixture.h"
#include "support/SoundFiles.h"

namespace {

using SoundContentTest = HubTest;

// Every playlist the hub and the battle define has a music file for each of its clips (the sounds
// the game plays are checked as each game test ends, from the audio journal).
TEST_F(SoundContentTest, EveryDefinedPlaylistClipHasAFile) {
  hub_content::DefinePlaylists();  // as the hub's and the battle's scenes do when they are built
  battle_content::DefinePlaylists();
  const auto& playlists = engine::AudioManager::Playlists();
  ASSERT_GE(playlists.size(), 8u);
  for (const auto& playlist : playlists) {
    ASSERT_FALSE(playlist.clips.empty()) << playlist.name;
    for (const auto& clip : playlist.clips) {
      EXPECT_TRUE(std::filesystem::is_regular_file(sound_files::ClipFile(clip))) << playlist.name << ": " << clip;
    }
  }
}

}  // namespace
