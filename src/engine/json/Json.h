#pragma once
// Writing and reading records (types with a CATS_JSON_FIELDS list, see JsonFields.h) as JSON.
//
// Writing gives compact JSON: keys in the listed order, no whitespace, integers exact (64-bit ones
// as JSON numbers), floats in the shortest form that reads back equal, texts escaped as JSON needs
// (bytes that are not UTF-8 become U+FFFD).
//
// Reading is tolerant, so that a damaged saved record or server answer never stops the game:
// - empty text gives no record (the caller builds its default), silently;
// - text that is not JSON, or JSON that is not an object, gives no record and one log line;
// - a missing key, or null, keeps the field's default;
// - a value of the wrong type (or out of the field's range) keeps the default; one log line per read;
//   in a list, such an element takes the element's default;
// - unknown keys are ignored; a repeated key: the last one wins;
// - a CATS_FIXED list comes back with exactly its declared length; other lists as read.
// Reading decodes the text straight into the record (no document is built), which keeps a
// 30-hero roster well under the cost of a frame. Any thread; no shared state.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonCodec.h"
#include "engine/json/JsonFields.h"

namespace engine {

class Json {
 public:
  template <JsonRecord T>
  static std::string Write(const T& record) {
    std::string text;
    text.reserve(256);
    json_detail::WriteRecord(text, record);
    return text;
  }

  // With `whole`, also tells whether every value present was taken as it stood (false when one had
  // the wrong type or a fixed list had another length), so that a caller can keep the original text
  // before it writes the record back.
  template <JsonRecord T>
  static std::optional<T> Read(std::string_view text, bool* whole = nullptr) {
    return ReadReporting<T>(text, whole, nullptr);
  }

  // Read, also telling how many values were dropped for their kind or range (each kept its
  // default), so that a reader of outside text can refuse a record that needed that. `dropped` is
  // 0 when no record comes back.
  template <JsonRecord T>
  static std::optional<T> ReadCounting(std::string_view text, int& dropped) {
    return ReadReporting<T>(text, nullptr, &dropped);
  }

  // Reads a record from JSON already parsed, e.g. one member of a larger answer.
  template <JsonRecord T>
  static std::optional<T> FromValue(const nlohmann::ordered_json& value) {
    return Read<T>(Dump(value));
  }

 private:
  template <JsonRecord T>
  static std::optional<T> ReadReporting(std::string_view text, bool* whole, int* dropped) {
    if (whole) *whole = false;
    if (dropped) *dropped = 0;
    if (text.empty()) return std::nullopt;
    const char* name = CatsJsonRecordName(JsonTag<T>{});
    JsonReader in(text);
    if (in.Peek() != JsonReader::Kind::Object) {
      bool json = in.Skip() && in.AtEnd();
      NoRecord(name, json ? "JSON is not an object" : "text is not JSON", text.size());
      return std::nullopt;
    }
    T record{};
    json_detail::ReadReport report(name);
    json_detail::ReadRecord(in, record, report);
    if (!in.AtEnd()) {
      NoRecord(name, "text is not JSON", text.size());
      return std::nullopt;
    }
    report.Finish();
    if (whole) *whole = report.Whole();
    if (dropped) *dropped = report.WrongTypes();
    return record;
  }

  static std::string Dump(const nlohmann::ordered_json& value);
  static void NoRecord(const char* record, const char* why, std::size_t bytes);
};

}  // namespace engine
