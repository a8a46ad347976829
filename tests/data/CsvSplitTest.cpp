// The line splitter, the grid and the row builders of CSVReader.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "data/CSVReader.h"
#include "engine/core/Log.h"

namespace {

using Cells = std::vector<std::string>;

// The tables' cell expression, in ECMAScript form: group 1 is the empty cell before a separator,
// group 2 the quoted cell, group 3 the plain run. Successive matches give the cells; after an
// empty match the search moves on one character, as std::regex_iterator does.
Cells CellsByExpression(const std::string& line) {
  static const std::regex cell(R"re((?:((?=[,\r\n]+))|"((?:[^"]|"")+)"|([^,\r\n]+)),?)re");
  Cells cells;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), cell); it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    cells.push_back(m[2].matched ? m[2].str() : m[3].matched ? m[3].str() : std::string());
  }
  return cells;
}

struct LineCase {
  const char* line;
  Cells cells;  // what the expression gives, worked out by hand
};

const std::vector<LineCase> kLines = {
    {"", {}},
    {"a", {"a"}},
    {"a,b,c", {"a", "b", "c"}},
    {"a,b,c\r", {"a", "b", "c", ""}},  // a CR LF file: the CR gives one more empty cell
    {"a,,b", {"a", "", "b"}},
    {",a", {"", "a"}},
    {"a,", {"a"}},  // no empty cell after a final comma
    {",", {""}},
    {",,", {"", ""}},
    {"\r", {""}},
    {"a\rb", {"a", "", "b"}},
    {"\r,", {"", ""}},
    {"\"x,y\",z", {"x,y", "z"}},
    {"\"a\"\"b\",c", {"a\"\"b", "c"}},  // pairs stay doubled until the grid
    {"\"\"", {"\"\""}},                 // no text between the quotes: a plain run
    {"\"\"\"\"", {"\"\""}},
    {"\"\"\"\",x", {"\"\"", "x"}},
    {"\"\"\"", {"\"\"\""}},
    {"\"a\"\"", {"a", "\""}},  // the closing quote is missing after a doubled quote
    {"\"a\"\"b\"\"", {"a\"\"b", "\""}},
    {"\"a\"\"\"\"", {"a\"\"", "\""}},
    {"\"abc", {"\"abc"}},  // never closed: a plain run
    {"\"ab,c", {"\"ab", "c"}},
    {"\"a\"b,c", {"a", "b", "c"}},  // text after the closing quote is a cell of its own
    {"a\"b\",c", {"a\"b\"", "c"}},  // quotes inside a plain run are ordinary
    {"\"a\rb\",c\r", {"a\rb", "c", ""}},
    {"\"\"x", {"\"\"x"}},
    {" a , b ", {" a ", " b "}},
    {"\"x\"", {"x"}},
    {"\",\"", {","}},
    {"\"a\nb\"", {"a\nb"}},
};

TEST(CsvSplit, LineCellsFollowTheExpression) {
  for (const auto& c : kLines) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.line)));
    EXPECT_EQ(CellsByExpression(c.line), c.cells);
    EXPECT_EQ(CSVReader::SplitCsvLine(c.line), c.cells);
  }
}

// Every short line over a small alphabet: the scanner and the expression agree on all of them.
TEST(CsvSplit, ScannerMatchesExpressionOnAllShortLines) {
  const char alphabet[] = {'a', ',', '"', '\r'};
  for (int length = 0; length <= 6; ++length) {
    int total = 1;
    for (int i = 0; i < length; ++i) total *= 4;
    for (int code = 0; code < total; ++code) {
      std::string line;
      for (int i = 0, rest = code; i < length; ++i, rest /= 4) line.push_back(alphabet[rest % 4]);
      ASSERT_EQ(CSVReader::SplitCsvLine(line), CellsByExpression(line)) << testing::PrintToString(line);
    }
  }
}

std::optional<std::string> At(const CsvGrid& grid, std::size_t column, std::size_t line) {
  return grid.at(column).at(line);
}

TEST(CsvSplit, GridShapeAbsentCellsAndPairs) {
  // Three lines; the widest has three cells. A final line feed makes an empty last line.
  const CsvGrid grid = CSVReader::SplitCsvGrid("a,b,c\r\n\"x\"\"y\",\"\"\n");
  ASSERT_EQ(grid.size(), 5u);  // widest line: a, b, c and the CR's empty cell; plus one
  for (const auto& column : grid) ASSERT_EQ(column.size(), 4u);  // three lines plus one
  EXPECT_EQ(At(grid, 0, 0), "a");
  EXPECT_EQ(At(grid, 3, 0), "");  // the CR's cell is empty, not absent
  EXPECT_EQ(At(grid, 4, 0), std::nullopt);
  EXPECT_EQ(At(grid, 0, 1), "x\"y");  // doubled quotes become one
  EXPECT_EQ(At(grid, 1, 1), "\"");    // "" alone reads as one quote
  EXPECT_EQ(At(grid, 2, 1), std::nullopt);
  EXPECT_EQ(At(grid, 0, 2), std::nullopt);  // the empty last line has no cells
  EXPECT_EQ(At(grid, 0, 3), std::nullopt);

  // A line feed inside quotes still ends the line.
  const CsvGrid split = CSVReader::SplitCsvGrid("\"a\nb\",c");
  EXPECT_EQ(At(split, 0, 0), "\"a");
  EXPECT_EQ(At(split, 0, 1), "b\"");
  EXPECT_EQ(At(split, 1, 1), "c");

  const CsvGrid empty = CSVReader::SplitCsvGrid("");
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].size(), 2u);
}

// A special-skills line with every column filled; column 0 is the id.
std::string SpecialLine(const std::string& id) {
  return id + ",1,Name,icon.png,0,name.png,g,h,0,j,0,0.5,0,n,0,0,q,0,s,t,0";
}

TEST(CsvSplit, DataLinesSkipEmptyIdsAndKeepOrder) {
  engine::Log::Clear();
  CSVReader reader;
  reader.csvSkill_Lw =
      "id,group,name\n" + SpecialLine("2") + "\n" + ",1,ghost\n" + SpecialLine("1") + "\r\n" + SpecialLine("3") + "\n";
  reader.LoadData();
  const auto rows = reader.GetSkillCatData_Lw();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].id, 2);
  EXPECT_EQ(rows[1].id, 1);
  EXPECT_EQ(rows[2].id, 3);
  EXPECT_FLOAT_EQ(rows[0].L, 0.5f);
  EXPECT_EQ(rows[1].U, 0);  // the CR's empty cell lies beyond the last column
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST(CsvSplit, BadNumberCellsReadZeroAndNameTheirPlace) {
  engine::Log::Clear();
  CSVReader reader;
  // Line 3 of the file: id "x", group absent after a short line.
  reader.csvSkill_Lw = "header\n" + SpecialLine("4") + "\nx,,Short\n";
  reader.LoadData();
  const auto rows = reader.GetSkillCatData_Lw();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].id, 0);
  EXPECT_EQ(rows[1].group, 0);
  EXPECT_EQ(rows[1].name, "Short");
  EXPECT_EQ(rows[1].strD, "");  // absent text reads empty
  EXPECT_FLOAT_EQ(rows[1].L, 0.f);
  EXPECT_TRUE(engine::Log::Contains("csv: special skills table, line 3, cell 1: 'x' is not a number"));
  EXPECT_TRUE(engine::Log::Contains("csv: special skills table, line 3, cell 2: '' is not a number"));
  EXPECT_TRUE(engine::Log::Contains("csv: special skills table, line 3, cell 12: no cell"));
}

std::string ItemsText(int itemLines, int extraLines) {
  std::string text = "id,name,pathAsset,D,E\nint,text,text,text,text\n";
  for (int i = 1; i <= itemLines; ++i) text += std::to_string(i) + ",Item,Item/item.png,,\n";
  for (int i = 0; i < extraLines; ++i) text += "999,Extra,x.png,,\n";
  return text;
}

TEST(CsvSplit, ItemsTableReadsExactlyItsSeventySixLines) {
  engine::Log::Clear();
  CSVReader reader;
  reader.csvProduce = ItemsText(76, 3);
  reader.LoadData();
  auto rows = reader.GetProduceData();
  ASSERT_EQ(rows.size(), 76u);
  EXPECT_EQ(rows.back().id, 76);
  EXPECT_TRUE(engine::Log::Lines().empty());

  reader.csvProduce = ItemsText(10, 0);
  reader.LoadData();
  rows = reader.GetProduceData();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows.back().id, 10);
  EXPECT_EQ(engine::Log::CountContaining("csv: items table has 13 lines, 78 expected"), 1u);

  reader.csvProduce = "";
  reader.LoadData();
  EXPECT_TRUE(reader.GetProduceData().empty());
}

// A text set with the scene wins; the tables left empty come from their files.
TEST(CsvSplit, AwakeKeepsSceneTextsAndLoadsTheRest) {
  engine::Log::Clear();
  CSVReader reader;
  reader.csvDog = "h1\nh2\n7,0,Only,d,e,f,Head/head_7.png,0,i,j,k,0,100,1.5,80,300|20,q,0,50,t\n";
  reader.Awake();
  ASSERT_EQ(reader.dogData.size(), 1u);
  EXPECT_EQ(reader.dogData[0].id, 7);
  EXPECT_EQ(reader.dogData[0].strP, "300|20");
  EXPECT_EQ(reader.catData.size(), 30u);
  EXPECT_EQ(reader.produceData.size(), 76u);
  EXPECT_TRUE(engine::Log::Lines().empty());
}

}  // namespace
