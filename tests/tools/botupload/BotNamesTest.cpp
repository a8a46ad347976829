// The shipped names table: 860 names in 16 country blocks, none empty, 824 distinct with every
// repeat inside its own block.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "support/TestWorld.h"
#include "tools/botupload/BotNames.h"

namespace {

using BotNamesTest = TestWorld;

TEST_F(BotNamesTest, TheShippedTableHasItsBlocksAndItsDistinctNames) {
  BotNames table = BotNames::LoadShipped();
  // Both sizes are asserted first because the loop below indexes the two lists up to 859.
  ASSERT_EQ(table.country.size(), 860u);
  ASSERT_EQ(table.name.size(), 860u);
  const std::pair<const char*, int> blocks[] = {{"us", 160}, {"vn", 150}, {"th", 60}, {"ru", 60}, {"jp", 50}, {"cn", 50},
                                                {"it", 40},  {"sa", 30},  {"au", 30}, {"br", 50}, {"nl", 30}, {"ph", 40},
                                                {"fr", 30},  {"de", 30},  {"hu", 30}, {"pl", 20}};
  // Runs on across the blocks: "us" covers 0 to 159, "vn" 160 to 309, "th" starts at 310.
  std::size_t at = 0;
  std::map<std::string, std::string> blockOf;
  for (const auto& [code, count] : blocks) {
    for (int i = 0; i < count; ++i, ++at) {
      EXPECT_EQ(table.country[at], code) << "position " << at;
      EXPECT_FALSE(table.name[at].empty()) << "position " << at;
      // emplace keeps the first block seen for a name, so a repeat passes only when its own block
      // has the same code.
      auto [it, fresh] = blockOf.emplace(table.name[at], code);
      EXPECT_TRUE(fresh || it->second == code) << table.name[at] << " repeats outside its block";
    }
  }
  // 860 entries with 824 distinct names leave 36 repeats.
  EXPECT_EQ(blockOf.size(), 824u);
  EXPECT_FALSE(engine::Log::Contains("LoadBot:"));
}

TEST_F(BotNamesTest, ALineWithoutACountryOrANameIsSkipped) {
  // Three lines are reported: the one without a country, "vn" without a comma and "de," without a
  // name. The blank line adds no report, the carriage return is not part of "Jake", and the last
  // line needs no line end.
  BotNames table = BotNames::Read("us,Jake\r\n,NoCountry\nvn\nde,\n\njp,ハルト");
  EXPECT_EQ(table.country, (std::vector<std::string>{"us", "jp"}));
  EXPECT_EQ(table.name, (std::vector<std::string>{"Jake", "ハルト"}));
  EXPECT_EQ(engine::Log::CountContaining("LoadBot: names table line"), 3u);
}

}  // namespace
