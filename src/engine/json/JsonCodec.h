#pragma once
// The templates behind engine::Json: writing listed fields as JSON text and decoding them back
// from a JsonReader. Not for game code; use Json.h.
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace engine::json_detail {

// What one read met, so that a broken record gives one log line, not one per value.
class ReadReport {
 public:
  explicit ReadReport(const char* record) : record(record) {}
  void WrongType(const char* field) {
    if (wrongTypes++ == 0) firstWrongType = field;
  }
  void Resized(const char* field) {
    if (resized++ == 0) firstResized = field;
  }
  // Logs what was met, if anything. Defined in Json.cpp.
  void Finish() const;
  // Every value present was taken as it stood: none of the wrong type, no fixed list resized.
  bool Whole() const { return wrongTypes == 0 && resized == 0; }
  // Values dropped for their kind or range (each kept its default).
  int WrongTypes() const { return wrongTypes; }

 private:
  const char* record;
  int wrongTypes = 0;
  const char* firstWrongType = "";
  int resized = 0;
  const char* firstResized = "";
};

template <class T>
constexpr bool kIsScalar = std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, bool> ||
                           std::is_same_v<T, float> || std::is_same_v<T, std::string>;

template <class T>
void WriteValue(std::string& out, const T& value);

template <class Record>
void WriteRecord(std::string& out, const Record& record) {
  out += '{';
  bool first = true;
  std::apply(
      [&](const auto&... field) {
        auto one = [&](const auto& f) {
          if (!first) out += ',';
          first = false;
          out += '"';
          out += f.name;  // our own identifiers: nothing to escape
          out += "\":";
          WriteValue(out, record.*(f.member));
        };
        (one(field), ...);
      },
      CatsJsonFieldList(JsonTag<Record>{}));
  out += '}';
}

template <class T>
void WriteValue(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    JsonWriter::WriteBool(out, value);
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
    JsonWriter::WriteInt(out, value);
  } else if constexpr (std::is_same_v<T, float>) {
    JsonWriter::WriteFloat(out, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    JsonWriter::WriteString(out, value);
  } else if constexpr (IsJsonVector<T>::value) {
    out += '[';
    bool first = true;
    for (const auto& element : value) {
      if (!first) out += ',';
      first = false;
      // std::vector<bool> hands out proxies; name the element type for them.
      WriteValue(out, static_cast<const typename T::value_type&>(element));
    }
    out += ']';
  } else {
    static_assert(JsonRecord<T>, "a JSON field must be int, int64, bool, float, text, a record or a vector of them");
    WriteRecord(out, value);
  }
}

template <class T>
void ReadValue(JsonReader& in, T& out, ReadReport& report, const char* field);

template <class Record, class Field>
void FixLength(Record& record, const Field& field, bool present, ReadReport& report) {
  auto& member = record.*(field.member);
  if constexpr (IsJsonVector<std::remove_reference_t<decltype(member)>>::value) {
    if (field.fixedLength >= 0 && member.size() != static_cast<std::size_t>(field.fixedLength)) {
      if (present) report.Resized(field.name);
      member.resize(static_cast<std::size_t>(field.fixedLength));
    }
  }
}

// At an object: fills the listed fields found, skips the others, then brings the CATS_FIXED lists
// to their length (also when the key was missing and the default has another length).
template <class Record, std::size_t... I>
void ReadFields(JsonReader& in, Record& record, ReadReport& report, std::index_sequence<I...>) {
  constexpr auto fields = CatsJsonFieldList(JsonTag<Record>{});
  bool present[sizeof...(I)] = {};
  if (!in.BeginObject()) return;
  std::string_view key;
  while (in.NextKey(key)) {
    bool known = ((key == std::get<I>(fields).name &&
                   (present[I] = true, ReadValue(in, record.*(std::get<I>(fields).member), report,
                                                 std::get<I>(fields).name),
                    true)) ||
                  ...);
    if (!known) in.Skip();
  }
  (FixLength(record, std::get<I>(fields), present[I], report), ...);
}

template <class Record>
void ReadRecord(JsonReader& in, Record& record, ReadReport& report) {
  constexpr std::size_t count = std::tuple_size_v<decltype(CatsJsonFieldList(JsonTag<Record>{}))>;
  ReadFields(in, record, report, std::make_index_sequence<count>{});
}

template <class T>
bool FitsInteger(const JsonReader::Number& number, T& out) {
  if (!number.integer) return false;
  using Unsigned = std::make_unsigned_t<T>;
  auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  if (!number.negative) {
    if (number.magnitude > limit) return false;
    out = static_cast<T>(number.magnitude);
  } else {
    if (number.magnitude > limit + 1) return false;
    out = static_cast<T>(-static_cast<Unsigned>(number.magnitude));  // two's complement, no overflow
  }
  return true;
}

// Null counts as absent: the field keeps its default without a log line. A value of another kind
// is skipped and reported.
template <class T>
void ReadValue(JsonReader& in, T& out, ReadReport& report, const char* field) {
  JsonReader::Kind kind = in.Peek();
  if (kind == JsonReader::Kind::Null) {
    in.ReadNull();
    return;
  }
  if constexpr (std::is_same_v<T, bool>) {
    if (kind == JsonReader::Kind::Bool) {
      in.ReadBool(out);
      return;
    }
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, float>) {
    if (kind == JsonReader::Kind::Number) {
      JsonReader::Number number;
      if (!in.ReadNumber(number)) return;
      if constexpr (std::is_same_v<T, float>) {
        // Straight from the text to float: rounding once keeps every written float exact.
        float value = 0;
        auto result = std::from_chars(number.token.data(), number.token.data() + number.token.size(), value);
        if (result.ec == std::errc{}) {
          out = value;
          return;
        }
      } else if (FitsInteger(number, out)) {
        return;
      }
      report.WrongType(field);
      return;
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (kind == JsonReader::Kind::String) {
      in.ReadString(out);
      return;
    }
  } else if constexpr (IsJsonVector<T>::value) {
    if (kind == JsonReader::Kind::Array) {
      T list;
      if (!in.BeginArray()) return;
      while (in.NextElement()) {
        typename T::value_type item{};
        ReadValue(in, item, report, field);
        list.push_back(std::move(item));
      }
      out = std::move(list);
      return;
    }
  } else {
    static_assert(JsonRecord<T>, "a JSON field must be int, int64, bool, float, text, a record or a vector of them");
    if (kind == JsonReader::Kind::Object) {
      T record{};
      ReadRecord(in, record, report);
      out = std::move(record);
      return;
    }
  }
  if (kind != JsonReader::Kind::Bad) report.WrongType(field);
  in.Skip();
}

}  // namespace engine::json_detail
