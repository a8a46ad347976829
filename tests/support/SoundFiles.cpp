/*
 * Maps sound and clip names to .wav paths under the asset root, and holds the audio journal's
 * entries against those paths.
 */
#include "support/SoundFiles.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/core/Assets.h"

namespace sound_files {

std::filesystem::path SoundFile(const std::string& group, const std::string& variation) {
  return engine::Assets::Root() / "audio" / "sounds" / group / (variation + ".wav");
}

std::filesystem::path ClipFile(const std::string& clip) {
  return engine::Assets::Root() / "audio" / "music" / (clip + ".wav");
}

// The expectations are non-fatal, so one call reports every missing file instead of stopping at
// the first. Events of other kinds are passed over.
void ExpectJournalHasFiles() {
  for (const engine::AudioEvent& e : engine::AudioManager::Journal()) {
    if (e.kind == engine::AudioEventKind::Sound) {
      EXPECT_TRUE(std::filesystem::is_regular_file(SoundFile(e.group, e.name)))
          << "the sound " << e.group << "/" << e.name << " has no file";
    } else if (e.kind == engine::AudioEventKind::Clip) {
      EXPECT_TRUE(std::filesystem::is_regular_file(ClipFile(e.name))) << "the clip " << e.name << " has no file";
    }
  }
}

}  // namespace sound_files
