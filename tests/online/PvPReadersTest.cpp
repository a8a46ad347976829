// Reading the PvP records: the second parse of every row's three texts, the validation each row
// gets, the default team as a step of its own, the leaderboard's key order, and the strict decimal
// reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "online/PvPReaders.h"
#include "support/TestWorld.h"

namespace {

using Team = std::vector<int>;

// A JSON text as the server embeds it inside a row.
std::string Embedded(const std::string& json) {
  // Turns {"a":1} into {\"a\":1}, ready to stand between quotes. Only quotes and backslashes are
  // escaped, so the text must hold no raw line breaks or other control characters.
  std::string out;
  for (char c : json) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// Id 7, rank 51 and energy 4 are fixed, and the tests check against them. The two optional texts
// default to an empty object, so a test can vary the team alone.
std::string OwnRow(const std::string& pvpData, const std::string& heroInfo = "{}", const std::string& teamInfo = "{}") {
  // Each literal ends with the quote that opens the next embedded text, and the one after it
  // starts with the quote that closes it. The texts must therefore go through Embedded, or their
  // own quotes would end the string early.
  return R"({"id":7,"userID":"me","userName":"Me","rank":51,"energy":4,"teamInfo":")" + Embedded(teamInfo) +
         R"(","heroInfo":")" + Embedded(heroInfo) + R"(","pvpData":")" + Embedded(pvpData) + R"("})";
}

class PvPReadersTest : public TestWorld {};

TEST_F(PvPReadersTest, TheOwnRowIsReadThenItsTextsParsedAndValidated) {
  // The three heroes cover a valid entry with one bad gem, values below the range and values above
  // it. The roster is also far shorter than the 30 heroes that must come out.
  std::optional<HeroPvP_Get> row = PvPReaders::ReadHeroPvP(
      OwnRow(R"({"selected":[4,5,6]})",
             R"({"heroInfo":[{"level":12,"star":2,"slot":[8,16,3]},{"level":0,"star":-1},{"level":1000,"star":9}],)"
             R"("idAvatar":99,"nameUser":"Me"})",
             R"({"isReceive":[true,false,true,false,false]})"));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->id, 7);
  EXPECT_EQ(row->rank, 51);
  EXPECT_EQ(row->energy, 4);
  EXPECT_EQ(row->_pvpData.selected, (Team{4, 5, 6}));
  EXPECT_EQ(row->_teamInfo.isReceive, (std::vector<bool>{true, false, true, false, false}));
  // Three heroes were sent; validation fills the list up to 30, so code may index it by any hero
  // id less 1.
  ASSERT_EQ(row->_heroInfo.heroInfo.size(), 30u);
  const auto& heroes = row->_heroInfo.heroInfo;
  EXPECT_EQ(heroes[0].level, 12);
  EXPECT_EQ(heroes[0].star, 2);
  EXPECT_EQ(heroes[0].slot, (Team{8, 16, 0})) << "a gem id outside 8-16 is an empty slot";
  // Level 0 rises to 1 and star -1 to 0, while hero 3 below falls from 1000 to 30 and from 9 to 3.
  // Levels and stars move to the nearest bound, unlike a bad gem or avatar, which gets a fixed
  // value.
  EXPECT_EQ(heroes[1].level, 1);
  EXPECT_EQ(heroes[1].star, 0);
  EXPECT_EQ(heroes[2].level, 30);
  EXPECT_EQ(heroes[2].star, 3);
  EXPECT_EQ(row->_heroInfo.idAvatar, 1) << "avatar 99 shows hero 1";
}

TEST_F(PvPReadersTest, TeamsAreValidatedAndTheDefaultTeamIsAStepOfItsOwn) {
  struct Case {
    const char* name;
    std::string pvpData;
    Team validated;
    Team fought;  // after the default-team step
  };
  // An id outside 1 to 30 becomes 0 in its own place, so [0,30,99] gives {0,30,0} and hero 30
  // stays in the middle. Lists are cut after three ids. A value of the wrong kind is not
  // converted: "4" and true both give 0. The default team steps in only when all three places are
  // 0, so one good id is enough to keep a team as it is.
  const Case cases[] = {
      {"empty text", "", {0, 0, 0}, {1, 2, 13}},
      {"no keys", "{}", {0, 0, 0}, {1, 2, 13}},
      {"empty list", R"({"selected":[]})", {0, 0, 0}, {1, 2, 13}},
      {"not JSON", "team 1 2 3", {0, 0, 0}, {1, 2, 13}},
      {"five ids", R"({"selected":[7,8,9,10,11]})", {7, 8, 9}, {7, 8, 9}},
      {"ids out of range", R"({"selected":[0,31,-1]})", {0, 0, 0}, {1, 2, 13}},
      {"one good id", R"({"selected":[0,30,99]})", {0, 30, 0}, {0, 30, 0}},
      {"wrong kinds", R"({"selected":["4",true,5]})", {0, 0, 5}, {0, 0, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<HeroPvP_Get> row = PvPReaders::ReadHeroPvP(OwnRow(c.pvpData));
    ASSERT_TRUE(row) << "a bad embedded text never loses the row";
    EXPECT_EQ(row->_pvpData.selected, c.validated) << "validation alone keeps an empty team empty";
    // Changes the team in place, which is why the validated state is checked before this call.
    PvPReaders::WithDefaultTeam(row->_pvpData);
    EXPECT_EQ(row->_pvpData.selected, c.fought);
  }
}

TEST_F(PvPReadersTest, AnEmptyEmbeddedTextGivesDefaultsWithOneLineForTheRow) {
  engine::Log::Clear();
  // The first opponent has three empty texts, the second a rank of the wrong kind beside three
  // good texts. This separates a text that cannot be parsed from a plain field that cannot be
  // used.
  std::optional<Competitor_Get> list = PvPReaders::ReadCompetitors(
      R"({"listCompetitor":[{"rank":3,"teamInfo":"","heroInfo":"","pvpData":""},)"
      R"({"rank":"two","pvpData":"{\"selected\":[2,3,4]}","heroInfo":"{}","teamInfo":"{}"}]})");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->listCompetitor.size(), 2u);
  const EnemPvP_Get& first = list->listCompetitor[0];
  EXPECT_EQ(first._heroInfo.heroInfo.size(), 30u);
  EXPECT_EQ(first._heroInfo.idAvatar, 1);
  EXPECT_EQ(first._teamInfo.isReceive.size(), 5u);
  // One line names all three texts, in place of a line for each. The number is the position in the
  // list counted from 0, not the opponent's rank, which is 3 here.
  EXPECT_EQ(engine::Log::CountContaining("opponent 0 has no readable teamInfo heroInfo pvpData"), 1u);
  EXPECT_EQ(list->listCompetitor[1].rank, 0) << "a value of the wrong kind keeps its default";
  EXPECT_EQ(list->listCompetitor[1]._pvpData.selected, (Team{2, 3, 4}));
  // The unusable rank of the second opponent does not count as an unreadable text, so no such line
  // appears for it.
  EXPECT_EQ(engine::Log::CountContaining("opponent 1 has no readable"), 0u);
}

TEST_F(PvPReadersTest, AnswersThatAreNoRecordGiveNone) {
  // Some of these are valid JSON of the wrong shape (a list, a string, a number), the others are
  // empty, cut off or no JSON at all. Each reader must return no value for both sorts, and not a
  // record full of defaults.
  for (const char* text : {"", "[]", "\"row\"", "{\"rank\":", "<html>", "1"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(PvPReaders::ReadHeroPvP(text));
    EXPECT_FALSE(PvPReaders::ReadCompetitors(text));
    EXPECT_FALSE(PvPReaders::ReadTopRank(text));
    EXPECT_FALSE(PvPReaders::ReadRankReward(text));
    EXPECT_FALSE(PvPReaders::ReadTimeServer(text));
  }
  // The answer carries more keys than the two checked below, and they must not stop it from being
  // read.
  std::optional<TimeServer> place = PvPReaders::ReadTimeServer(
      R"({"ip":"1.2.3.4","country_code":"VN","location":{"country_flag":"x"},"time_zone":{"id":"Asia/Ho_Chi_Minh"}})");
  ASSERT_TRUE(place);
  EXPECT_EQ(place->country_code, "VN");
  EXPECT_EQ(place->time_zone.id, "Asia/Ho_Chi_Minh");
  std::optional<RankRewardPvP> reward = PvPReaders::ReadRankReward(R"({"rankReward":12,"isReward":1})");
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->rankReward, 12);
  EXPECT_EQ(reward->isReward, 1);
}

TEST_F(PvPReadersTest, RankKeepsItsOwnKeyOrderAndTheLeaderboardIsValidatedWithoutTheDefaultTeam) {
  Rank row;
  // A default row is enough, since the order of the keys is under test and not their values.
  const std::string written = engine::Json::Write(row);
  const std::vector<std::string> keys = {"id", "userID", "userName", "rank", "country", "rankReward", "isReward",
                                         "timeZone", "competitor", "energy", "teamInfo", "heroInfo", "pvpData",
                                         "isBoss", "isBlock", "pvpHistory", "_teamInfo", "_heroInfo", "_pvpData"};
  std::size_t at = 0;
  for (const std::string& key : keys) {
    // The search starts at the key found before, so a key written too early is not found and the
    // test fails. The quotes belong to the pattern: "teamInfo" cannot match inside "_teamInfo".
    std::size_t found = written.find("\"" + key + "\":", at);
    ASSERT_NE(found, std::string::npos) << key << " after position " << at;
    at = found;
  }
  // The loop would also accept something written ahead of the first key; this pins the very start
  // of the text.
  EXPECT_TRUE(written.starts_with(R"({"id":0,"userID":"")"));
  const std::string own = engine::Json::Write(HeroPvP_Get{});
  EXPECT_LT(own.find("\"isBoss\""), own.find("\"teamInfo\"")) << "the own row has the texts after pvpHistory";

  std::optional<TopRank_Get> top = PvPReaders::ReadTopRank(
      R"({"topRank":[{"rank":1,"pvpData":"{\"selected\":[]}","heroInfo":"{\"idAvatar\":0}","teamInfo":"{}"}]})");
  ASSERT_TRUE(top);
  ASSERT_EQ(top->topRank.size(), 1u);
  // An empty list becomes three empty places and stays so: the default team {1, 2, 13} is not
  // filled in for the leaderboard.
  EXPECT_EQ(top->topRank[0]._pvpData.selected, (Team{0, 0, 0}));
  EXPECT_EQ(top->topRank[0]._heroInfo.idAvatar, 1);
}

TEST_F(PvPReadersTest, TheDecimalReaderTakesOneIntegerWithin32Bits) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // Blanks around the number and one sign are accepted; anything else beside the digits is
  // refused, as are values one past either end of the range. The smallest value is written as
  // -2147483647 - 1 because 2147483648 does not fit an int, so negating it would not give an int
  // constant.
  const Case cases[] = {
      {"1", 1},
      {"0", 0},
      {" 42\n", 42},
      {"\t-7 ", -7},
      {"+5", 5},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"1 2", std::nullopt},
      {"1.0", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
      {"--1", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const Case& c : cases) {
    // Both sides are optionals, so "0" must give the value 0 and an empty text must give no value;
    // the two never compare equal.
    EXPECT_EQ(PvPReaders::ReadDecimal(c.text), c.value) << "'" << c.text << "'";
  }
}

}  // namespace
