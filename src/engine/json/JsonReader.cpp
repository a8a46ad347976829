/*
 * Walks JSON text once from left to right, decoding values as the caller asks for them. The caller
 * opens a container with a Begin method, then alternates NextKey or NextElement with reading or
 * skipping exactly one value until the Next method returns false. That false covers both a closed
 * container and a syntax error, so Failed() is needed to tell them apart. One position and one
 * first-member flag serve every nesting level, because closing a container leaves the flag as its
 * parent needs it.
 */
#include "engine/json/JsonReader.h"

#include <charconv>

namespace engine {
namespace {

// Deeper than any record; stops hostile nesting from exhausting the stack.
constexpr int kMaxDepth = 256;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Callers pass no surrogates and nothing above 0x10FFFF, so four bytes are enough. For example
// 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

void JsonReader::SkipSpace() {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\n' || text[pos] == '\r' || text[pos] == '\t')) ++pos;
}

bool JsonReader::Fail() {
  failed = true;
  return false;
}

bool JsonReader::Expect(char c) {
  SkipSpace();
  if (failed || pos >= text.size() || text[pos] != c) return Fail();
  ++pos;
  return true;
}

// Judges by the first character alone: "nul" still peeks as Null, and the matching read is what
// rejects it.
JsonReader::Kind JsonReader::Peek() {
  SkipSpace();
  if (failed || pos >= text.size()) return Kind::Bad;
  switch (text[pos]) {
    case '{': return Kind::Object;
    case '[': return Kind::Array;
    case '"': return Kind::String;
    case 't':
    case 'f': return Kind::Bool;
    case 'n': return Kind::Null;
    default: return text[pos] == '-' || IsDigit(text[pos]) ? Kind::Number : Kind::Bad;
  }
}

bool JsonReader::BeginObject() {
  first = true;
  return Expect('{');
}

bool JsonReader::NextKey(std::string_view& key) {
  SkipSpace();
  if (failed || pos >= text.size()) return Fail();
  if (text[pos] == '}') {
    ++pos;
    // The parent now holds at least this container, so its next member needs a comma. An empty
    // inner object would otherwise leave the flag true, and the comma in [{},1] would be refused.
    first = false;
    return false;
  }
  if (!first && !Expect(',')) return false;
  first = false;
  SkipSpace();
  // Also rejects a trailing comma: in {"a":1,} the comma is consumed and '}' stands where a quote
  // must be.
  if (pos >= text.size() || text[pos] != '"') return Fail();
  // Most keys hold no escape: hand out a view of the text itself.
  std::size_t end = text.find_first_of("\"\\", pos + 1);
  if (end != std::string_view::npos && text[end] == '"') {
    key = text.substr(pos + 1, end - pos - 1);
    // The fast path bypasses ReadStringInto, so it has to refuse raw control characters itself.
    for (char c : key) {
      if (static_cast<unsigned char>(c) < 0x20) return Fail();
    }
    pos = end + 1;
  } else {
    // An escape comes before any closing quote, or there is no closing quote; the slow path
    // decodes the first case and fails on the second.
    keyBuffer.clear();
    if (!ReadStringInto(keyBuffer)) return false;
    key = keyBuffer;
  }
  return Expect(':');
}

bool JsonReader::BeginArray() {
  first = true;
  return Expect('[');
}

bool JsonReader::NextElement() {
  SkipSpace();
  if (failed || pos >= text.size()) return Fail();
  if (text[pos] == ']') {
    ++pos;
    first = false;
    return false;
  }
  if (!first && !Expect(',')) return false;
  first = false;
  // Only promises that a value is due. After the comma in [1,] this returns true, and reading the
  // value then fails on ']'.
  return true;
}

bool JsonReader::ReadBool(bool& value) {
  SkipSpace();
  if (text.substr(pos, 4) == "true") {
    pos += 4;
    value = true;
    return true;
  }
  if (text.substr(pos, 5) == "false") {
    pos += 5;
    value = false;
    return true;
  }
  return Fail();
}

bool JsonReader::ReadNull() {
  SkipSpace();
  if (text.substr(pos, 4) != "null") return Fail();
  pos += 4;
  return true;
}

bool JsonReader::ReadNumber(Number& number) {
  SkipSpace();
  const std::size_t start = pos;
  number = Number{};
  if (pos < text.size() && text[pos] == '-') {
    number.negative = true;
    ++pos;
  }
  const std::size_t digits = pos;
  // A leading zero stands alone: "012" yields the token "0" and leaves "12" for the next call to
  // reject.
  if (pos < text.size() && text[pos] == '0') {
    ++pos;
  } else {
    if (pos >= text.size() || !IsDigit(text[pos])) return Fail();
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
  }
  const std::size_t digitsEnd = pos;
  bool fraction = false;
  if (pos < text.size() && text[pos] == '.') {
    fraction = true;
    ++pos;
    if (pos >= text.size() || !IsDigit(text[pos])) return Fail();
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
  }
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    fraction = true;
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    if (pos >= text.size() || !IsDigit(text[pos])) return Fail();
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
  }
  number.token = text.substr(start, pos - start);
  if (!fraction) {
    // The sign is kept apart, so the magnitude can reach the full unsigned 64-bit range and
    // callers must check it against their own type. On overflow from_chars leaves the magnitude at
    // 0 and `integer` stays false, but the token still holds the digits.
    auto result = std::from_chars(text.data() + digits, text.data() + digitsEnd, number.magnitude);
    number.integer = result.ec == std::errc{};
  }
  return true;
}

bool JsonReader::ReadString(std::string& value) {
  SkipSpace();
  if (failed || pos >= text.size() || text[pos] != '"') return Fail();
  value.clear();
  return ReadStringInto(value);
}

// At the opening quote; appends the decoded text and consumes the closing quote.
bool JsonReader::ReadStringInto(std::string& value) {
  // Text is copied in whole runs up to the next quote, backslash or control character. On failure
  // the part decoded so far stays in `value`.
  ++pos;
  while (true) {
    std::size_t run = pos;
    while (run < text.size() && text[run] != '"' && text[run] != '\\' && static_cast<unsigned char>(text[run]) >= 0x20) {
      ++run;
    }
    value.append(text.data() + pos, run - pos);
    pos = run;
    if (pos >= text.size() || static_cast<unsigned char>(text[pos]) < 0x20) return Fail();
    if (text[pos] == '"') {
      ++pos;
      return true;
    }
    if (pos + 1 >= text.size()) return Fail();
    char escape = text[pos + 1];
    pos += 2;
    switch (escape) {
      case '"': value += '"'; break;
      case '\\': value += '\\'; break;
      case '/': value += '/'; break;
      case 'b': value += '\b'; break;
      case 'f': value += '\f'; break;
      case 'n': value += '\n'; break;
      case 'r': value += '\r'; break;
      case 't': value += '\t'; break;
      case 'u': {
        auto hex4 = [&](std::uint32_t& code) {
          if (pos + 4 > text.size()) return false;
          code = 0;
          for (int i = 0; i < 4; ++i) {
            int digit = HexValue(text[pos + static_cast<std::size_t>(i)]);
            if (digit < 0) return false;
            code = code * 16 + static_cast<std::uint32_t>(digit);
          }
          pos += 4;
          return true;
        };
        std::uint32_t code;
        if (!hex4(code)) return Fail();
        if (code >= 0xD800 && code <= 0xDBFF) {
          std::uint32_t low;
          if (text.substr(pos, 2) != "\\u") return Fail();
          pos += 2;
          if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return Fail();
          // Each half carries ten bits. D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
          // 0x1F600.
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
          return Fail();
        }
        AppendUtf8(value, code);
        break;
      }
      default: return Fail();
    }
  }
}

bool JsonReader::Skip() { return SkipValue(0); }

// Depth counts from the value being skipped, which is 0, not from the root of the document.
bool JsonReader::SkipValue(int depth) {
  if (depth > kMaxDepth) return Fail();
  switch (Peek()) {
    case Kind::Object: {
      if (!BeginObject()) return false;
      std::string_view key;
      while (NextKey(key)) {
        if (!SkipValue(depth + 1)) return false;
      }
      // The loop also stops on a syntax error, which must not pass for the end of the object.
      return !failed;
    }
    case Kind::Array: {
      if (!BeginArray()) return false;
      while (NextElement()) {
        if (!SkipValue(depth + 1)) return false;
      }
      return !failed;
    }
    case Kind::String: {
      // The key buffer doubles as scratch space here, which is one reason a key view does not
      // outlive the next call. Peek has already moved to the opening quote, as ReadStringInto
      // requires.
      keyBuffer.clear();
      return ReadStringInto(keyBuffer);
    }
    case Kind::Number: {
      Number number;
      return ReadNumber(number);
    }
    case Kind::Bool: {
      bool value;
      return ReadBool(value);
    }
    case Kind::Null: return ReadNull();
    case Kind::Bad: break;
  }
  return Fail();
}

bool JsonReader::AtEnd() {
  SkipSpace();
  return !failed && pos == text.size();
}

}  // namespace engine
