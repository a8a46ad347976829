/*
 * Reads a whole WAV file into memory, walks its chunks to find the format and the samples, then
 * resamples them to the requested rate as interleaved stereo. Anything it cannot handle gives an
 * empty result rather than an error line, which leaves the choice of another decoder to the
 * caller.
 */
#include "engine/audio/PcmWave.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// The top byte is widened before its shift, as shifting it as an int could reach the sign bit.
// Bytes 68, 172, 0, 0 give 68 + 172 * 256 = 44100.
std::uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::optional<std::vector<std::int16_t>> PcmWave::DecodeStereo(const std::filesystem::path& path, int rate) {
  std::ifstream in(path, std::ios::binary);
  if (!in || rate <= 0) return std::nullopt;
  std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  int channels = 0, sourceRate = 0, bits = 0, format = 0;
  const unsigned char* data = nullptr;
  std::size_t dataBytes = 0;
  for (std::size_t at = 12; at + 8 <= file.size();) {
    std::uint32_t size = U32(file.data() + at + 4);
    const unsigned char* body = file.data() + at + 8;
    std::size_t available = file.size() - at - 8;
    if (std::memcmp(file.data() + at, "fmt ", 4) == 0 && size >= 16 && available >= 16) {
      format = U16(body);
      channels = U16(body + 2);
      sourceRate = static_cast<int>(U32(body + 4));
      bits = U16(body + 14);
    } else if (std::memcmp(file.data() + at, "data", 4) == 0) {
      data = body;
      // A data chunk that claims more bytes than the file holds is cut to what is there.
      dataBytes = std::min<std::size_t>(size, available);
      // The walk ends at the samples, so a format chunk placed after them is not seen and the file
      // is refused.
      break;
    }
    at += 8 + size + (size & 1);
  }
  if (format != 1 || bits != 16 || (channels != 1 && channels != 2) || sourceRate <= 0 || !data) return std::nullopt;

  // Integer division drops an incomplete last frame.
  const std::size_t frames = dataBytes / (2 * static_cast<std::size_t>(channels));
  // Mono ignores the channel argument, so both outputs get the same sample.
  auto sample = [&](std::size_t frame, int channel) {
    return static_cast<std::int16_t>(U16(data + (frame * channels + (channels == 2 ? channel : 0)) * 2));
  };
  // Source frames per output frame: 22050 Hz played at 44100 gives 0.5, so 100 frames become 200.
  const double step = static_cast<double>(sourceRate) / rate;
  const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / step);
  std::vector<std::int16_t> out(outFrames * 2);
  for (std::size_t i = 0; i < outFrames; ++i) {
    double position = static_cast<double>(i) * step;
    auto frame = static_cast<std::size_t>(position);
    // The last frame has no successor and is blended with itself.
    std::size_t next = frame + 1 < frames ? frame + 1 : frame;
    auto t = static_cast<float>(position - static_cast<double>(frame));
    for (int c = 0; c < 2; ++c) {
      float a = sample(frame, c), b = sample(next, c);
      out[i * 2 + c] = static_cast<std::int16_t>(a + (b - a) * t);
    }
  }
  return out;
}

}  // namespace engine
