/*
 * Pins the exact text Json writes for a record and how it reads text that is broken, partial or of
 * the wrong kind. Two records are registered with CATS_JSON_FIELDS, written with Write and read
 * with Read, FromValue or ReadCounting, and the results are compared with their defaulted
 * equality. The larger tests are tables whose rows give an input, the change expected from a
 * default record and what must be logged. The log is shared, so a test that looks at it clears it
 * first.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <ostream>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>

#include "engine/core/Log.h"

namespace jsontest {

// Used as a nested field, as a list element and as a record read by itself. A list element that
// cannot be read as an object becomes a default Gem.
struct Gem {
  int id = 0;
  std::string name;
  bool operator==(const Gem&) const = default;
};
// The order given here is the order of the keys in the written text.
CATS_JSON_FIELDS(Gem, id, name)

// Every field kind the game's records use.
struct Everything {
  // A default other than zero tells a field that kept its default from one that was reset to zero.
  int count = 1;
  std::int64_t stamp = 0;
  bool flag = false;
  float ratio = 0.5f;
  std::string text = "cat";
  std::vector<int> ints;
  std::vector<bool> bools;
  std::vector<float> floats;
  std::vector<std::string> texts;
  Gem gem;
  std::vector<Gem> gems;
  std::vector<int> slot = {0, 0, 0};
  std::vector<Gem> team;  // fixed at 2 although its default is empty
  bool operator==(const Everything&) const = default;
};
// The length of a CATS_FIXED list is applied on reading: longer lists are cut, shorter or missing
// ones padded. Writing leaves the list as it is, so a default record writes "team":[].
CATS_JSON_FIELDS(Everything, count, stamp, flag, ratio, text, ints, bools, floats, texts, gem, gems,
                 CATS_FIXED(slot, 3), CATS_FIXED(team, 2))

Everything Full() {
  Everything e;
  e.count = -7;
  // Odd and far above 2^53, so a trip through a double would change it.
  e.stamp = -8585000000000000001;
  e.flag = true;
  // Must be written as 0.1, not as the longer digits the float has when widened to a double.
  e.ratio = 0.1f;
  // The quote, backslash, newline and control character must be escaped, while the accented letter
  // is written as plain UTF-8.
  e.text = "Mèo \"Boss\"\\\n\x01";
  e.ints = {1, -2, 2147483647};
  e.bools = {true, false};
  e.floats = {1.5f, -0.25f};
  e.texts = {"a", ""};
  e.gem = {8, "Ruby"};
  e.gems = {{9, "x"}, {10, "y"}};
  e.slot = {8, 0, 14};
  e.team = {{1, "a"}, {2, "b"}};
  return e;
}

// Failures print the record as its JSON.
void PrintTo(const Everything& e, std::ostream* out) { *out << engine::Json::Write(e); }
// GoogleTest finds PrintTo through the argument's namespace, so it has to stay in jsontest beside
// the records.
void PrintTo(const Gem& g, std::ostream* out) { *out << engine::Json::Write(g); }

}  // namespace jsontest

namespace engine {
namespace {

using jsontest::Everything;
using jsontest::Gem;

TEST(JsonTest, WritesCompactJsonInDeclarationOrder) {
  EXPECT_EQ(Json::Write(jsontest::Full()),
            R"({"count":-7,"stamp":-8585000000000000001,"flag":true,"ratio":0.1,"text":"Mèo \"Boss\"\\\n\u0001",)"
            R"("ints":[1,-2,2147483647],"bools":[true,false],"floats":[1.5,-0.25],"texts":["a",""],)"
            R"("gem":{"id":8,"name":"Ruby"},"gems":[{"id":9,"name":"x"},{"id":10,"name":"y"}],)"
            R"("slot":[8,0,14],"team":[{"id":1,"name":"a"},{"id":2,"name":"b"}]})");
  EXPECT_EQ(Json::Write(Everything{}),
            R"({"count":1,"stamp":0,"flag":false,"ratio":0.5,"text":"cat","ints":[],"bools":[],"floats":[],)"
            R"("texts":[],"gem":{"id":0,"name":""},"gems":[],"slot":[0,0,0],"team":[]})");
}

TEST(JsonTest, ReadsBackWhatItWrote) {
  Log::Clear();
  Everything full = jsontest::Full();
  // Read returns an optional, and an empty one never equals a record, so a failed read fails here
  // too.
  EXPECT_EQ(Json::Read<Everything>(Json::Write(full)), full);
  EXPECT_FALSE(Log::Contains("json:"));

  // Extremes of each number kind.
  Everything extremes;
  // Reading pads team to two, so it must hold two already or the records would differ.
  extremes.team.resize(2);
  extremes.count = std::numeric_limits<int>::min();
  extremes.stamp = std::numeric_limits<std::int64_t>::min();
  extremes.ints = {std::numeric_limits<int>::max()};
  const std::uint32_t doubleRounded = 0x15ae43fd;  // its shortest text, read as a double, rounds to a neighbour
  float awkward;
  std::memcpy(&awkward, &doubleRounded, sizeof awkward);
  // 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already 16777216. The sign
  // of -0.0f is not checked, as it equals 0.0f.
  extremes.floats = {FLT_MAX, FLT_MIN, FLT_TRUE_MIN, -0.0f, 1.0f / 3.0f, 16777217.0f, awkward, -awkward};
  EXPECT_EQ(Json::Read<Everything>(Json::Write(extremes)), extremes);
  extremes.stamp = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(Json::Read<Everything>(Json::Write(extremes)), extremes);
}

TEST(JsonTest, FloatsReadBackEqual) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> bits;
  Everything e;
  // Random bit patterns reach tiny and huge exponents alike, which evenly spread values would
  // hardly do.
  for (int i = 0; i < 20000; ++i) {
    std::uint32_t raw = bits(random);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    // JSON has no infinity or NaN, and a NaN would not equal itself either.
    if (std::isfinite(value)) e.floats.push_back(value);
  }
  auto back = Json::Read<Everything>(Json::Write(e));
  ASSERT_TRUE(back);
  // Only the floats are compared: team was left empty here and comes back with two elements.
  ASSERT_EQ(back->floats.size(), e.floats.size());
  for (std::size_t i = 0; i < e.floats.size(); ++i) ASSERT_EQ(back->floats[i], e.floats[i]) << i;
}

TEST(JsonTest, BadUtf8IsReplacedNotThrown) {
  // The literal is split because the b would otherwise be taken as another hex digit of the
  // escape. The byte FF cannot occur in UTF-8 and is written as U+FFFD, the bytes EF BF BD.
  Gem gem{1, "a\xff" "b"};
  EXPECT_EQ(Json::Write(gem), "{\"id\":1,\"name\":\"a\xEF\xBF\xBD" "b\"}");
}

TEST(JsonTest, ReadingIsTolerant) {
  struct Case {
    const char* name;
    std::string text;
    std::function<void(Everything&)> expect;  // changes from the default; nullptr: no record
    const char* log;                          // a fragment the read must log once, or nullptr: no log
  };
  // Turns into an empty std::function in the table, which the loop below tests to expect no
  // record.
  auto none = nullptr;
  const Gem defaultGem;
  const std::vector<Case> cases = {
      {"empty text", "", none, nullptr},
      {"not JSON", "{\"count\":", none, "not JSON"},
      {"trailing garbage", "{} x", none, "not JSON"},
      {"trailing comma", R"({"count":1,})", none, "not JSON"},
      {"unclosed text", R"({"text":"abc})", none, "not JSON"},
      {"bad escape", R"({"text":"a\qb"})", none, "not JSON"},
      {"lone surrogate", R"({"text":"\udc31"})", none, "not JSON"},
      {"raw newline in a text", "{\"text\":\"a\nb\"}", none, "not JSON"},
      {"leading zero", R"({"count":01})", none, "not JSON"},
      {"bare minus", R"({"count":-})", none, "not JSON"},
      {"broken inside an unknown key", R"({"zzz":[1,{"a":]},"count":2})", none, "not JSON"},
      {"runaway nesting", "{\"zzz\":" + std::string(100000, '[') + "}", none, "not JSON"},
      {"not an object", "[1,2]", none, "not an object"},
      {"spaces around", " \t\r\n{ \"count\" : 4 }\n",
       [](Everything& e) {
         e.count = 4;
         // The text has no team key, yet the fixed list is padded to two default gems. The other
         // cases without that key do the same.
         e.team.resize(2);
       },
       nullptr},
      {"repeated key: last wins", R"({"count":4,"count":6})",
       [](Everything& e) {
         e.count = 6;
         e.team.resize(2);
       },
       nullptr},
      {"a number", "5", none, "not an object"},
      {"empty object pads fixed lists", "{}", [&](Everything& e) { e.team = {defaultGem, defaultGem}; }, nullptr},
      {"some keys", R"({"count":5,"text":"Tom"})",
       [&](Everything& e) {
         e.count = 5;
         e.text = "Tom";
         e.team.resize(2);
       },
       nullptr},
      {"unknown keys ignored", R"({"zzz":{"a":[1,{"b":"}"}],"c":null,"d":-1.5e3,"e":true},"count":2,"Count":9})",
       [](Everything& e) {
         // Keys match by case, so "Count":9 is one more unknown key. The brace inside the string
         // must not end the skipped value.
         e.count = 2;
         e.team.resize(2);
       },
       nullptr},
      {"null keeps default", R"({"count":null,"text":null,"gem":null})", [](Everything& e) { e.team.resize(2); },
       nullptr},
      {"text for an int", R"({"count":"5"})", [](Everything& e) { e.team.resize(2); }, "wrong type"},
      {"float for an int", R"({"count":3.0})", [](Everything& e) { e.team.resize(2); }, "wrong type"},
      {"int out of range", R"({"count":3000000000})", [](Everything& e) { e.team.resize(2); }, "wrong type"},
      {"negative int out of range", R"({"count":-3000000000})", [](Everything& e) { e.team.resize(2); },
       "wrong type"},
      {"int64 beyond signed range", R"({"stamp":18446744073709551615})", [](Everything& e) { e.team.resize(2); },
       "wrong type"},
      {"int for a bool", R"({"flag":1})", [](Everything& e) { e.team.resize(2); }, "wrong type"},
      {"int for a float", R"({"ratio":2})",
       [](Everything& e) {
         // A whole number is taken for a float, but 3.0 is refused for an int in the case above.
         e.ratio = 2.0f;
         e.team.resize(2);
       },
       nullptr},
      {"float beyond float range", R"({"ratio":1e300})", [](Everything& e) { e.team.resize(2); }, "wrong type"},
      {"number for a text", R"({"text":5})", [](Everything& e) { e.team.resize(2); }, "wrong type"},
      {"object for a list", R"({"ints":{"a":1}})", [](Everything& e) { e.team.resize(2); }, "wrong type"},
      {"number for a record", R"({"gem":7})", [](Everything& e) { e.team.resize(2); }, "wrong type"},
      {"bad list elements take the element default", R"({"ints":[1,"2",3],"gems":[{"id":1},{"id":"x"},5]})",
       [](Everything& e) {
         // A bad element keeps its place, so the later ones do not shift: "2" becomes 0 between 1
         // and 3.
         e.ints = {1, 0, 3};
         e.gems = {{1, ""}, {}, {}};
         e.team.resize(2);
       },
       "wrong type"},
      {"nested record keeps its missing keys' defaults", R"({"gem":{"name":"Ruby"}})",
       [](Everything& e) {
         e.gem = {0, "Ruby"};
         e.team.resize(2);
       },
       nullptr},
      {"fixed list too long is cut", R"({"slot":[1,2,3,4,5],"team":[{"id":1},{"id":2},{"id":3}]})",
       [](Everything& e) {
         // The first elements are kept, and cutting the rest is not logged as a wrong type.
         e.slot = {1, 2, 3};
         e.team = {{1, ""}, {2, ""}};
       },
       nullptr},
      {"fixed list too short is padded", R"({"slot":[7],"team":[{"id":4}]})",
       [](Everything& e) {
         e.slot = {7, 0, 0};
         e.team = {{4, ""}, {}};
       },
       nullptr},
      {"fixed list of the wrong type", R"({"slot":"full"})", [](Everything& e) { e.team.resize(2); }, "wrong type"},
      {"free lists keep their length", R"({"gems":[{},{},{},{},{}],"texts":[]})",
       [](Everything& e) {
         e.gems.resize(5);
         e.team.resize(2);
       },
       nullptr},
      {"escapes and unicode", R"({"text":"M\u00e8o \"B\"\n\ud83d\udc31"})",
       [](Everything& e) {
         e.text = "Mèo \"B\"\n🐱";
         e.team.resize(2);
       },
       nullptr},
      {"many bad values, one line", R"({"count":"5","flag":1,"ints":["a","b"],"gem":{"id":"x"}})",
       [](Everything& e) {
         // The five are count, flag, both elements of ints and the id inside gem.
         e.ints = {0, 0};
         e.team.resize(2);
       },
       "5 value(s) of the wrong type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Clear();
    std::optional<Everything> read = Json::Read<Everything>(c.text);
    if (!c.expect) {
      EXPECT_FALSE(read);
    } else {
      Everything expected;
      // Starts from a default record, so fields the case does not mention are checked to be
      // untouched.
      c.expect(expected);
      ASSERT_TRUE(read);
      EXPECT_EQ(*read, expected);
    }
    if (c.log) {
      // However many values are bad, one read logs one line.
      EXPECT_EQ(Log::CountContaining("json: "), 1u);
      EXPECT_TRUE(Log::Contains(c.log)) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    } else {
      // Only errors are ruled out here; a line of a lower level would pass.
      for (const LogLine& line : Log::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
  }
}

// This flag is stricter than the count of ReadCounting: cutting or padding a fixed list clears it,
// though no value had a wrong type.
TEST(JsonTest, ReadingTellsWhetherEveryValuePresentWasTakenAsItStood) {
  const std::pair<std::string, bool> cases[] = {
      {R"({"count":5,"slot":[1,2,3],"team":[{"id":1},{"id":2}]})", true},
      {"{}", true},  // missing keys lose nothing
      {R"({"count":5,"zzz":1})", true},
      {R"({"count":"5"})", false},
      {R"({"ints":[1,"2"]})", false},
      {R"({"slot":[1,2,3,4]})", false},  // cut to its length
      {R"({"team":[]})", false},        // padded to its length
      {"not json", false},
      {"", false},
  };
  for (const auto& [text, whole] : cases) {
    SCOPED_TRACE(text);
    // Starts as the opposite of the expected answer, so a read that never sets it fails.
    bool read = !whole;
    Json::Read<Everything>(text, &read);
    EXPECT_EQ(read, whole);
  }
}

TEST(JsonTest, ReadsARecordFromAParsedValue) {
  // A server row carrying one record as an object and another as JSON text inside a string.
  auto row = nlohmann::ordered_json::parse(R"({"userID":"42","gem":{"id":9,"name":"Jade"},"team":"{\"id\":3}"})");
  // The extra parentheses keep the macro from splitting the arguments at the comma inside the
  // braces.
  EXPECT_EQ(Json::FromValue<Gem>(row["gem"]), (Gem{9, "Jade"}));
  EXPECT_EQ(Json::Read<Gem>(row["team"].get<std::string>()), (Gem{3, ""}));
  Log::Clear();
  // The value is the string "42", and FromValue does not parse strings, so there is no record.
  EXPECT_FALSE(Json::FromValue<Gem>(row["userID"]));
  EXPECT_TRUE(Log::Contains("json: Gem: JSON is not an object"));
}

}  // namespace
}  // namespace engine

// The counting read tells how many values kept their default for their kind or range, so that a
// reader of outside text can refuse; a cut fixed list or a missing key is no drop.
TEST(JsonTest, ReadCountingTellsHowManyValuesWereDropped) {
  struct Case {
    const char* text;
    int dropped;
  };
  // In the fifth case "x", true and 7 are dropped; the null in the list is not counted. In the
  // third, 2147483648 is one above the largest int and 1.5 is no integer.
  const Case cases[] = {
      {R"({"count":3,"slot":[1,2,3,4],"gems":[{"id":1}]})", 0},
      {R"({"count":"3"})", 1},
      {R"({"count":2147483648,"stamp":1.5})", 2},
      {R"({"stamp":9223372036854775807,"flag":1})", 1},
      {R"({"ints":[1,"x",2,null],"gems":[{"id":true},7]})", 3},
      {R"({"gem":[1],"text":5})", 2},
  };
  for (const Case& c : cases) {
    // No count can be -1, so the call must have set it.
    int dropped = -1;
    ASSERT_TRUE(engine::Json::ReadCounting<jsontest::Everything>(c.text, dropped)) << c.text;
    EXPECT_EQ(dropped, c.dropped) << c.text;
  }
  int dropped = -1;
  EXPECT_FALSE(engine::Json::ReadCounting<jsontest::Everything>("[1]", dropped));
  // Text that is no object also gives zero, so a caller must check the result before trusting the
  // count.
  EXPECT_EQ(dropped, 0);
}
