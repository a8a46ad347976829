// Seeded garbage over Json::Read: saved records and server answers come from outside, so no text
// may crash the reader, and whatever it makes of a text must write and read back unchanged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace jsonfuzz {

struct Slot {
  int id = 0;
  std::string name;
  std::vector<int> levels;
  bool operator==(const Slot&) const = default;
};
CATS_JSON_FIELDS(Slot, id, name, levels)

// Every field kind a record may hold.
struct Record {
  int count = 1;
  std::int64_t stamp = 0;
  bool flag = false;
  float ratio = 0.5f;
  std::string text = "cat";
  std::vector<int> ints;
  std::vector<std::int64_t> stamps;
  std::vector<bool> bools;
  std::vector<float> floats;
  std::vector<std::string> texts;
  Slot slot;
  std::vector<Slot> slots;
  std::vector<int> gems = {0, 0, 0};
  std::vector<Slot> team;
  bool operator==(const Record&) const = default;
};
CATS_JSON_FIELDS(Record, count, stamp, flag, ratio, text, ints, stamps, bools, floats, texts, slot, slots,
                 CATS_FIXED(gems, 3), CATS_FIXED(team, 2))

void PrintTo(const Record& r, std::ostream* out) { *out << engine::Json::Write(r); }

}  // namespace jsonfuzz

namespace engine {
namespace {

using jsonfuzz::Record;
using jsonfuzz::Slot;

class JsonFuzz {
 public:
  explicit JsonFuzz(unsigned seed) : random(seed) {}

  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  bool Chance(int percent) { return Int(0, 99) < percent; }

  std::string Bytes(int maxLength) {
    std::string out(static_cast<std::size_t>(Int(0, maxLength)), '\0');
    for (char& c : out) c = static_cast<char>(Int(0, 255));
    return out;
  }

  // Valid UTF-8 with quotes, backslashes and control characters mixed in.
  std::string Text() {
    static const std::vector<std::string> pieces = {"a", "Z", " ", "\"", "\\", "\n", "\x01", "\x1F", "/",
                                                    "\xC3\xA9", "\xE1\xBB\x85", "\xF0\x9F\x90\xB1", "\x7F"};
    std::string out;
    for (int n = Int(0, 6); n > 0; --n) out += pieces[static_cast<std::size_t>(Int(0, static_cast<int>(pieces.size()) - 1))];
    return out;
  }

  std::int64_t Int64() { return std::uniform_int_distribution<std::int64_t>()(random); }
  float Float() { return std::uniform_real_distribution<float>(-1e6f, 1e6f)(random); }

  Slot MakeSlot() {
    Slot slot{.id = Int(-5, 5), .name = Text(), .levels = {}};
    for (int n = Int(0, 3); n > 0; --n) slot.levels.push_back(static_cast<int>(Int64()));
    return slot;
  }

  Record MakeRecord() {
    Record r;
    r.count = static_cast<int>(Int64());
    r.stamp = Int64();
    r.flag = Chance(50);
    r.ratio = Float();
    r.text = Text();
    for (int n = Int(0, 4); n > 0; --n) r.ints.push_back(static_cast<int>(Int64()));
    for (int n = Int(0, 4); n > 0; --n) r.stamps.push_back(Int64());
    for (int n = Int(0, 4); n > 0; --n) r.bools.push_back(Chance(50));
    for (int n = Int(0, 4); n > 0; --n) r.floats.push_back(Float());
    for (int n = Int(0, 4); n > 0; --n) r.texts.push_back(Text());
    r.slot = MakeSlot();
    for (int n = Int(0, 3); n > 0; --n) r.slots.push_back(MakeSlot());
    r.gems = {Int(0, 20), Int(0, 20), Int(0, 20)};
    r.team = {MakeSlot(), MakeSlot()};
    return r;
  }

  // A valid text broken in one of the ways outside input breaks: cut short, bytes changed, bytes
  // put in, or a piece of known-bad JSON spliced in.
  std::string Damage(std::string text) {
    static const std::vector<std::string> bad = {
        "\\x", "\\u12", "\\uD800", "\\uDC00", "\\uD800\\u0041", "\\uZZZZ", "\xFF", "\xC3", "\xED\xA0\x80",
        "99999999999999999999999999", "-9223372036854775809", "1e999999", "-", "0.", "1e", "01", "nul",
        "tru", "[", "]", "{", "}", ",", ":", "\"", "\x00", "\t\r\n ", "NaN", "Infinity"};
    switch (Int(0, 3)) {
      case 0: text.resize(static_cast<std::size_t>(Int(0, static_cast<int>(text.size())))); break;
      case 1:
        for (int n = Int(1, 4); n > 0 && !text.empty(); --n) {
          text[static_cast<std::size_t>(Int(0, static_cast<int>(text.size()) - 1))] = static_cast<char>(Int(0, 255));
        }
        break;
      case 2: text.insert(static_cast<std::size_t>(Int(0, static_cast<int>(text.size()))), Bytes(4)); break;
      default: {
        const std::string& piece = bad[static_cast<std::size_t>(Int(0, static_cast<int>(bad.size()) - 1))];
        text.insert(static_cast<std::size_t>(Int(0, static_cast<int>(text.size()))), piece);
      }
    }
    return text;
  }

 private:
  std::mt19937 random;
};

// Whatever a read gives must be stable: writing it and reading that back gives the same record and
// the same text. (One extra round first: bad UTF-8 that a read passes through is replaced when
// written.)
void ExpectStable(const std::optional<Record>& read, const std::string& input) {
  if (!read) return;
  const std::optional<Record> once = Json::Read<Record>(Json::Write(*read));
  ASSERT_TRUE(once) << "a written record must read back; input: " << testing::PrintToString(input);
  const std::string text = Json::Write(*once);
  const std::optional<Record> twice = Json::Read<Record>(text);
  ASSERT_TRUE(twice) << text;
  EXPECT_EQ(*twice, *once) << text;
  EXPECT_EQ(Json::Write(*twice), text);
  EXPECT_EQ(once->gems.size(), 3u);
  EXPECT_EQ(once->team.size(), 2u);
}

// What a strict parser takes as an object, the tolerant reader takes as a record.
void ExpectAgreesWithStrictParser(const std::optional<Record>& read, const std::string& input) {
  if (nlohmann::json::accept(input) && nlohmann::json::parse(input).is_object()) {
    EXPECT_TRUE(read) << testing::PrintToString(input);
  }
}

TEST(JsonFuzzTest, GarbageNeverCrashesAndWhatIsReadRoundTrips) {
  JsonFuzz fuzz(20240611);
  std::size_t records = 0;
  for (int i = 0; i < 300; ++i) {
    const Record made = fuzz.MakeRecord();
    const std::string valid = Json::Write(made);
    const std::optional<Record> back = Json::Read<Record>(valid);
    ASSERT_TRUE(back) << valid;
    ASSERT_EQ(*back, made) << valid;

    for (int k = 0; k < 8; ++k) {
      const std::string damaged = fuzz.Damage(valid);
      const std::optional<Record> read = Json::Read<Record>(damaged);
      records += read.has_value();
      ExpectStable(read, damaged);
      ExpectAgreesWithStrictParser(read, damaged);
    }
    const std::string noise = fuzz.Bytes(64);
    ExpectStable(Json::Read<Record>(noise), noise);
    const std::string braced = "{" + fuzz.Bytes(32) + "}";
    ExpectStable(Json::Read<Record>(braced), braced);
    if (HasFailure()) return;
  }
  // The damage leaves some texts readable (a changed digit, a cut after the last brace...).
  EXPECT_GT(records, 0u);
}

TEST(JsonFuzzTest, EveryCutOfAValidTextIsSafe) {
  JsonFuzz fuzz(7);
  const std::string valid = Json::Write(fuzz.MakeRecord());
  for (std::size_t cut = 0; cut < valid.size(); ++cut) {
    const std::string part = valid.substr(0, cut);
    EXPECT_FALSE(Json::Read<Record>(part)) << part;
  }
}

// Nesting far deeper than any record, where a record, a list, a number or an unknown key is read.
TEST(JsonFuzzTest, DeepNestingAndHugeValuesGiveDefaultsOrNoRecord) {
  const std::size_t depth = 100000;
  const std::string arrays = std::string(depth, '[') + std::string(depth, ']');
  std::string objects;
  for (std::size_t i = 0; i < depth; ++i) objects += "{\"a\":";
  objects += "1" + std::string(depth, '}');
  const std::string digits(5000, '9');
  std::string longList = "1";
  for (int i = 0; i < 50000; ++i) longList += ",2";
  const std::vector<std::string> texts = {
      arrays,
      objects,
      "{\"slot\":" + objects + "}",
      "{\"slots\":" + arrays + "}",
      "{\"count\":" + arrays + "}",
      "{\"unknown\":" + arrays + "}",
      "{\"unknown\":" + objects + "}",
      "{\"count\":" + digits + ",\"stamp\":-" + digits + ",\"ratio\":" + digits + "}",
      "{\"ratio\":1e999999,\"stamp\":9223372036854775808,\"count\":-2147483649}",
      "{\"ints\":[" + digits + ",1],\"floats\":[1e-999999,-0]}",
      "{\"text\":\"" + std::string(1 << 20, 'x') + "\"}",
      "{\"gems\":[" + longList + "]}",
  };
  for (const std::string& text : texts) {
    const std::optional<Record> read = Json::Read<Record>(text);
    ExpectStable(read, text.substr(0, 80));
    // No value here fits its field: whatever is read keeps the defaults.
    if (read) {
      EXPECT_EQ(read->count, 1) << text.substr(0, 80);
      EXPECT_EQ(read->gems.size(), 3u);
    }
  }
}

}  // namespace
}  // namespace engine
