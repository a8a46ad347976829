#pragma once
// The country flag of a ranking or history row: the picture "/Flags/<CODE>.png" from the flag
// host, registered in the picture store as "Flags/<CODE>" and set on the row's flag image. The row
// runs the download as a sequence of its own (SetFlag), so destroying the row cancels it and
// nothing is applied late. No cache: every filled row downloads its flags again.
//
// The code comes from other players and goes into the address: only 0 to 3 ASCII letters are
// used (the empty code asks for "/Flags/.png"); anything else sends nothing and leaves the flag
// hidden. The answer is shown only when it is a status-200 PNG of at most kMaxBytes whose header
// gives at most kMaxSide pixels each way, checked before it is decoded; otherwise the flag stays
// hidden. Main thread.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResult.h"

namespace engine {
class Image;
}

class FlagDownload {
 public:
  static constexpr std::size_t kMaxCodeLetters = 3;
  static constexpr std::size_t kMaxBytes = 256u * 1024u;
  static constexpr int kMaxSide = 512;

  static bool IsCountryCode(std::string_view code);
  // The code in capitals (ASCII only; the code is checked first).
  static std::string Upper(std::string_view code);
  // The picture's request, or none (one debug line) for a code that is not one.
  static std::optional<platform::HttpRequest> Request(std::string_view code);
  // "Flags/<CODE>"
  static std::string SpriteName(std::string_view code);
  // Width and height from a PNG's header; none when the bytes do not start as a PNG does.
  static std::optional<std::pair<int, int>> PngSize(std::string_view bytes);
  // The answer may be shown: status 200, at most kMaxBytes, a PNG header within kMaxSide.
  static bool IsShowable(const platform::HttpResult& answer);
  // Registers a showable answer's picture and shows it on `flag`; anything else leaves the flag
  // hidden. True when the flag shows.
  static bool Apply(const platform::HttpResult& answer, std::string_view code, engine::Image* flag);
};
