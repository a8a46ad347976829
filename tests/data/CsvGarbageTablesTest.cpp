// Garbage table texts: the splitter, the row builders and the runtime tables survive anything a
// broken or hand-edited file can hold. Seeded, so a failing round can be replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/CSVReader.h"
#include "data/RuntimeTableBuilder.h"
#include "engine/core/Log.h"

namespace {

class TextMaker {
 public:
  explicit TextMaker(std::uint32_t seed) : rng(seed) {}

  std::uint32_t Below(std::uint32_t n) { return n == 0 ? 0 : static_cast<std::uint32_t>(rng() % n); }

  // One garbage table text; the style cycles so every kind of text comes up often.
  std::string Text(int style) {
    switch (style % 6) {
      case 0:
        return RandomBytes(Below(400));
      case 1:
        return FromAlphabet("\"\",,\r\n\n|-a1", Below(600));
      case 2:
        return TableLike(Below(40), "|-0123456789");  // '|' and '-' heavy cells: waves, stats
      case 3:
        return TableLike(Below(40), "\"\",.|-x9 \r");  // quotes, dots and CRs inside cells
      case 4:
        return LongLine();
      default:
        return std::string();
    }
  }

  // A wave text of random tokens: empty ones, "id-count" groups, broken groups and closers.
  std::string WaveText() {
    static constexpr std::string_view kTokens[] = {"", "", "0", "x", "-", "1-", "-3", "1--2", "a-b", " ", "\"-\""};
    std::string text = "w";
    const std::uint32_t tokens = Below(30);
    for (std::uint32_t i = 0; i < tokens; ++i) {
      text.push_back('|');
      if (Below(2) == 0) {
        text += std::to_string(Below(25)) + "-" + std::to_string(static_cast<int>(Below(12)) - 2);
      } else {
        text += kTokens[Below(std::size(kTokens))];
      }
    }
    return text;
  }

 private:
  std::string RandomBytes(std::uint32_t length) {
    std::string text;
    for (std::uint32_t i = 0; i < length; ++i) text.push_back(static_cast<char>(Below(256)));
    return text;
  }

  std::string FromAlphabet(std::string_view alphabet, std::uint32_t length) {
    std::string text;
    for (std::uint32_t i = 0; i < length; ++i) text.push_back(alphabet[Below(alphabet.size())]);
    return text;
  }

  // Lines of up to 40 cells, so cells land in every column of every table; the first cell is
  // often a number, so most lines become rows and reach the builders.
  std::string TableLike(std::uint32_t lines, std::string_view cellAlphabet) {
    std::string text;
    for (std::uint32_t l = 0; l < lines; ++l) {
      const std::uint32_t cells = Below(41);
      for (std::uint32_t c = 0; c < cells; ++c) {
        if (c > 0) text.push_back(',');
        if (c == 0 && Below(4) != 0) {
          text += std::to_string(static_cast<int>(Below(200)) - 20);
        } else {
          text += FromAlphabet(cellAlphabet, Below(12));
        }
      }
      text.push_back('\n');
    }
    return text;
  }

  std::string LongLine() { return FromAlphabet(",|-1\"", 2000 + Below(2000)) + "\n"; }

  std::mt19937 rng;
};

std::size_t LinesOf(std::string_view text) {
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  return lines;
}

std::size_t WidestLine(std::string_view text) {
  std::size_t widest = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t feed = text.find('\n', start);
    const auto line = text.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
    widest = std::max(widest, CSVReader::SplitCsvLine(line).size());
    if (feed == std::string_view::npos) return widest;
    start = feed + 1;
  }
}

// The grid's shape: one column more than the widest line, one line more than the text, and the
// extra column and line hold no text.
void ExpectGridShape(const CsvGrid& grid, std::string_view text) {
  const std::size_t lines = LinesOf(text);
  ASSERT_EQ(grid.size(), WidestLine(text) + 1);
  for (const auto& column : grid) {
    ASSERT_EQ(column.size(), lines + 1);
    EXPECT_FALSE(column.back().has_value());
  }
  for (const auto& cell : grid.back()) EXPECT_FALSE(cell.has_value());
}

// The stage controller walks both lists of a wave by the same group index.
void ExpectWavesReadable(const std::vector<Stage>& waves) {
  for (const auto& wave : waves) {
    ASSERT_NE(wave.lstIdEnemy, nullptr);
    ASSERT_NE(wave.lstNumberEnemy, nullptr);
    EXPECT_EQ(wave.lstIdEnemy->size(), wave.lstNumberEnemy->size());
  }
}

TEST(CsvGarbageTables, AnyTextGivesAShapedGridAndReadableTables) {
  TextMaker maker(20240611u);
  std::size_t heroRows = 0;
  std::size_t waves = 0;  // so a generator that stops reaching the builders is noticed
  for (int round = 0; round < 60; ++round) {
    CSVReader reader;
    std::string* texts[] = {&reader.csvCat, &reader.csvSkill, &reader.csvSkill_Lw,
                            &reader.csvDog, &reader.csvStage, &reader.csvProduce};
    for (int t = 0; t < 6; ++t) *texts[t] = maker.Text(round + t);
    SCOPED_TRACE("round " + std::to_string(round));

    reader.LoadData();
    ExpectGridShape(reader.gridCat, reader.csvCat);
    ExpectGridShape(reader.gridSkillCat, reader.csvSkill);
    ExpectGridShape(reader.gridSkillCat_Lw, reader.csvSkill_Lw);
    ExpectGridShape(reader.gridDog, reader.csvDog);
    ExpectGridShape(reader.gridStage, reader.csvStage);
    ExpectGridShape(reader.gridProduce, reader.csvProduce);

    const auto cats = reader.GetCatData();
    const auto skills = reader.GetSkillCatData();
    const auto specials = reader.GetSkillCatData_Lw();
    const auto dogs = reader.GetDogData();
    const auto levels = reader.GetStageData();
    const auto items = reader.GetProduceData();
    EXPECT_LE(cats.size(), LinesOf(reader.csvCat));
    EXPECT_LE(specials.size(), LinesOf(reader.csvSkill_Lw));
    EXPECT_LE(items.size(), static_cast<std::size_t>(CSVReader::kProduceLines));

    HeroData_Get heroData;
    SkillHeroData_Get skillData;
    SkillHeroData_Lw_Get specialData;
    EnemyData_Get enemyData;
    StageData_Get stageData;
    Produce_Get itemData;
    RuntimeTableBuilder::GetHeroData(cats, heroData);
    RuntimeTableBuilder::GetSkillHeroData(skills, skillData);
    RuntimeTableBuilder::GetSkillHeroData_Lw(specials, specialData);
    RuntimeTableBuilder::GetDataEnemy(dogs, enemyData);
    RuntimeTableBuilder::GetStageData(levels, stageData);
    RuntimeTableBuilder::GetProduceData(items, itemData);
    EXPECT_EQ(heroData.lstHeroGet.size(), cats.size());
    EXPECT_EQ(skillData.lstSkillGet.size(), skills.size());
    EXPECT_EQ(specialData.lstSkill_Lw_Get.size(), specials.size());
    EXPECT_EQ(enemyData.lstEnemyGet.size(), dogs.size());
    EXPECT_EQ(stageData.lstStageGet.size(), levels.size());
    EXPECT_EQ(itemData.lstProduce.size(), items.size());
    heroRows += heroData.lstHeroGet.size();
    for (const auto& level : stageData.lstStageGet) {
      ExpectWavesReadable(level.lstStage);
      waves += level.lstStage.size();
    }

    // The wave reader on its own, with a garbage text of every style and a wave-like one.
    for (const std::string& text : {maker.Text(round), maker.WaveText()}) {
      const auto read = RuntimeTableBuilder::ReadWaves(text, 1);
      ExpectWavesReadable(read);
      waves += read.size();
    }
    if (HasFailure()) return;  // one broken round is enough to read
  }
  EXPECT_GT(heroRows, 100u);
  EXPECT_GT(waves, 100u);
  engine::Log::Clear();
}

}  // namespace
