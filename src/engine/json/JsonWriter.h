#pragma once
// Appends compact JSON scalars to a text; Json::Write lays out objects and arrays around them.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class JsonWriter {
 public:
  static void WriteInt(std::string& out, std::int64_t value);
  static void WriteBool(std::string& out, bool value) { out += value ? "true" : "false"; }
  // The shortest text that reads back as the same float; null for infinities and NaN, which JSON
  // cannot hold.
  static void WriteFloat(std::string& out, float value);
  // Quoted and escaped: quote, backslash and control characters escaped, other UTF-8 kept as is,
  // bytes that are not valid UTF-8 written as U+FFFD.
  static void WriteString(std::string& out, std::string_view value);
};

}  // namespace engine
