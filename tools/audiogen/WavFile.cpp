/*
 * Converts float samples to 16-bit integers and writes them behind a 44-byte WAV header. Numbers
 * go out byte by byte, lowest first as the format wants, whatever the byte order of the machine.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace audiogen {
namespace {

void Put32(std::ofstream& out, std::uint32_t v) {
  char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
  out.write(b, 4);
}
void Put16(std::ofstream& out, std::uint16_t v) {
  char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
  out.write(b, 2);
}

}  // namespace

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    // Clamping comes first because a larger value would not fit 16 bits. 1 becomes 32767 and -1
    // becomes -32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
  });
  return pcm;
}

bool WriteWav(const std::filesystem::path& path, int sampleRate, const std::vector<float>& samples, std::string& error) {
  std::error_code ec;
  // The error code is not looked at: if the folder cannot be made, opening the file fails and is
  // reported below.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  std::vector<std::int16_t> pcm = ToPcm16(samples);
  const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
  out.write("RIFF", 4);
  // The size of all that follows this field: 100 samples are 200 bytes, so 236 here and 244 for
  // the whole file.
  Put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second, two for each mono sample.
  Put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, bytes);
  for (std::int16_t s : pcm) Put16(out, static_cast<std::uint16_t>(s));
  // A stream stays failed after a bad write, so one test here stands for the writes above.
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace audiogen
