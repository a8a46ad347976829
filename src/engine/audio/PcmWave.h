#pragma once
// Decoding of the game's own sound files (16-bit PCM WAV, mono or stereo, any rate) straight into
// the mixer's output format (signed 16-bit stereo at `rate`), with linear interpolation. It is many
// times faster than the mixer's general converter on these files, so opening the sound output
// stays short. Other files are left to the mixer.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

class PcmWave {
 public:
  // The samples as interleaved stereo at `rate`, or nothing when the file is not a 16-bit PCM WAV.
  static std::optional<std::vector<std::int16_t>> DecodeStereo(const std::filesystem::path& path, int rate);
};

}  // namespace engine
