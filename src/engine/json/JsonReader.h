#pragma once
// A pull reader over JSON text, used by Json::Read to decode straight into records without
// building a document first (that costs several times more for a roster record).
// Strict JSON (RFC 8259) apart from bytes inside strings, which pass through unchecked. Any syntax
// error sets Failed(); every call after that returns false, so decoding winds down quickly.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class JsonReader {
 public:
  enum class Kind { Object, Array, String, Number, Bool, Null, Bad };

  // A number token: `integer` when it has no fraction or exponent and fits 64 bits.
  struct Number {
    bool integer = false;
    bool negative = false;
    std::uint64_t magnitude = 0;  // for integers
    std::string_view token;       // the text, for floating reads
  };

  explicit JsonReader(std::string_view text) : text(text) {}

  // The kind of the next value (whitespace skipped); nothing is consumed.
  Kind Peek();
  bool BeginObject();
  // The next key of the current object, or false at its end (the '}' is consumed). The view is
  // valid until the next call on the reader.
  bool NextKey(std::string_view& key);
  bool BeginArray();
  // True when another element follows; false at the end of the array (the ']' is consumed).
  bool NextElement();

  bool ReadBool(bool& value);
  bool ReadNull();
  bool ReadNumber(Number& number);
  bool ReadString(std::string& value);
  // Consumes one value of any kind.
  bool Skip();

  bool Failed() const { return failed; }
  // True when only whitespace is left and no error was met.
  bool AtEnd();

 private:
  void SkipSpace();
  bool Fail();
  bool Expect(char c);
  bool ReadStringInto(std::string& value);
  bool SkipValue(int depth);

  std::string_view text;
  std::size_t pos = 0;
  bool failed = false;
  bool first = false;      // the next NextKey/NextElement is the first of its container
  std::string keyBuffer;   // keys that hold escapes
};

}  // namespace engine
