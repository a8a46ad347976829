/*
 * Builds the request for a flag and decides whether the downloaded bytes may be shown. Callers use
 * Request before the download and Apply after it with the same code, since the address and the
 * sprite name are both derived from it through Upper. Apply puts the answer through IsShowable, so
 * the header's size is known before the picture store gets the bytes.
 */
#include "online/FlagDownload.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/PictureStore.h"
#include "engine/ui/Image.h"
#include "platform/settings/GameSettings.h"

namespace {

// Plain ranges do not depend on the locale and, unlike std::isalpha, are well defined for a
// negative char.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Without the unsigned cast a byte of 0x80 or more could be sign-extended and overwrite the
  // higher bits. Bytes 00 00 01 00 give 256. The caller makes sure that four bytes exist from
  // `at`.
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

bool FlagDownload::IsCountryCode(std::string_view code) {
  // all_of is true for an empty range, which is how the empty code passes.
  return code.size() <= kMaxCodeLetters && std::all_of(code.begin(), code.end(), IsAsciiLetter);
}

std::string FlagDownload::Upper(std::string_view code) {
  std::string upper(code);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::optional<platform::HttpRequest> FlagDownload::Request(std::string_view code) {
  if (!IsCountryCode(code)) {
    // The code is another player's text: never put into an address, never written out either.
    engine::Log::Debug("online: a country code of " + std::to_string(code.size()) +
                       " bytes is not 0 to 3 letters; no flag is asked for");
    return std::nullopt;
  }
  return platform::HttpRequest::Picture(platform::GameSettings::Current().flagUrl + "/Flags/" + Upper(code) + ".png");
}

std::string FlagDownload::SpriteName(std::string_view code) { return "Flags/" + Upper(code); }

std::optional<std::pair<int, int>> FlagDownload::PngSize(std::string_view bytes) {
  // The signature, then the IHDR chunk first: its length (13), its name, width and height.
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // The signature takes bytes 0 to 7, the chunk length 8 to 11, its name 12 to 15, the width 16 to
  // 19 and the height 20 to 23, hence the minimum of 24.
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const std::uint32_t width = BigEndian32(bytes, 16);
  const std::uint32_t height = BigEndian32(bytes, 20);
  // A value above 0x7fffffff would turn negative as an int and slip under the kMaxSide comparison
  // in IsShowable.
  if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(width), static_cast<int>(height)};
}

bool FlagDownload::IsShowable(const platform::HttpResult& answer) {
  if (!answer.IsOk() || answer.body.size() > kMaxBytes) return false;
  const std::optional<std::pair<int, int>> size = PngSize(answer.body);
  return size && size->first <= kMaxSide && size->second <= kMaxSide;
}

bool FlagDownload::Apply(const platform::HttpResult& answer, std::string_view code, engine::Image* flag) {
  if (!flag) return false;
  if (!IsShowable(answer)) {
    engine::Log::Debug("online: a flag picture was not shown (" +
                       (answer.WentThrough() ? "status " + std::to_string(answer.status) + ", " +
                                                   std::to_string(answer.body.size()) + " bytes"
                                             : answer.error) +
                       ")");
    return false;
  }
  const std::string name = SpriteName(code);
  const auto* data = reinterpret_cast<const std::uint8_t*>(answer.body.data());
  // The image is touched after the store accepts the picture, so a refusal leaves its sprite and
  // visibility unchanged.
  if (!engine::PictureStore::Register(name, std::span<const std::uint8_t>(data, answer.body.size()))) return false;
  flag->SetSprite(name);
  flag->GetGameObject()->SetActive(true);
  return true;
}
