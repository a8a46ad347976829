#pragma once
// The game's sound files: every sound and clip the game plays has one under assets/audio/
// (sounds/<group>/<variation>.wav, music/<clip>.wav). Game fixtures check, as a test ends, that
// everything the audio journal recorded has its file, so a new sound name cannot ship silent.
#include <filesystem>
#include <string>

namespace sound_files {

std::filesystem::path SoundFile(const std::string& group, const std::string& variation);
std::filesystem::path ClipFile(const std::string& clip);
// Adds a test failure for every sound or clip in the audio journal that has no file.
void ExpectJournalHasFiles();

}  // namespace sound_files
