/*
 * Turns single values into JSON text, appending to the caller's string without clearing it.
 * Numbers are formatted in small stack buffers. Strings are copied in plain runs, broken only
 * where a byte needs escaping or a UTF-8 check.
 */
#include "engine/json/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  std::size_t length;
  std::uint32_t code;
  // C0 and C1 could only start overlong forms of ASCII, and leads from F5 up would pass U+10FFFF,
  // so both fall through to 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
      (code >= 0xD800 && code <= 0xDFFF)) {
    return 0;
  }
  return length;
}

}  // namespace

void JsonWriter::WriteInt(std::string& out, std::int64_t value) {
  char text[24];
  // The longest value, the most negative one, takes 20 characters. to_chars adds no terminator,
  // hence the append by range.
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out.append(text, end);
}

void JsonWriter::WriteFloat(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[32];
  // Whole values carry no decimal point: 1.0f is written as "1", which JsonReader reports as an
  // integer.
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out.append(text, end);
}

void JsonWriter::WriteString(std::string& out, std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t i = 0;
  while (i < value.size()) {
    std::size_t run = i;
    while (run < value.size()) {
      auto c = static_cast<unsigned char>(value[run]);
      if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
      ++run;
    }
    out.append(value.data() + i, run - i);
    i = run;
    if (i >= value.size()) break;
    auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x80) {
      std::size_t length = Utf8Length(value, i);
      if (length == 0) {
        // Only one byte is passed over, so the scan resumes at the very next one. A cut-off
        // sequence E2 82 therefore becomes two replacement characters.
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(value.data() + i, length);
        i += length;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    ++i;
  }
  out += '"';
}

}  // namespace engine
