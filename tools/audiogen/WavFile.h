#pragma once
// 16-bit mono PCM WAV files: what the generator writes and the game's mixer decodes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace audiogen {

// The samples (-1..1, clamped) as 16-bit integers.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);
// Writes a WAV file; false (and `error`) when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, int sampleRate, const std::vector<float>& samples, std::string& error);

}  // namespace audiogen
