/*
 * Checks how CSV text is split into rows of cells, what line number each row carries and what
 * becomes of a quote that is never closed. A table of texts covers the cells alone, and a second
 * test covers the line numbers and the log.
 */
#include "engine/l10n/CsvReader.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Cells = std::vector<std::vector<std::string>>;

TEST(CsvReaderTest, ReadsCellsAsDocumented) {
  struct Case {
    const char* name;
    std::string text;
    Cells cells;
  };
  // A line holding only a pair of quotes is a row with one empty cell, while a line with nothing
  // on it gives no row.
  const std::vector<Case> cases = {
      {"plain", "key,English\na,b\n", {{"key", "English"}, {"a", "b"}}},
      {"no final newline", "a,b", {{"a", "b"}}},
      {"crlf and bom", "\xEF\xBB\xBFkey,English\r\na,b\r\n", {{"key", "English"}, {"a", "b"}}},
      {"empty lines skipped", "\n\na,b\n\r\n\nc,d\n\n", {{"a", "b"}, {"c", "d"}}},
      {"empty cells kept", "a,,\n,b", {{"a", "", ""}, {"", "b"}}},
      {"quoted comma, quote and newline", "k,\"Hello, \"\"cat\"\"\nnext line\",x\n",
       {{"k", "Hello, \"cat\"\nnext line", "x"}}},
      {"crlf inside quotes becomes lf", "k,\"one\r\ntwo\"\r\n", {{"k", "one\ntwo"}}},
      {"quoted empty cell", "k,\"\"\n\"\"\n", {{"k", ""}, {""}}},
      {"quote inside an unquoted cell", "k,say \"hi\"\n", {{"k", "say \"hi\""}}},
      {"text after the closing quote", "\"ab\"cd,e\n", {{"abcd", "e"}}},
      {"utf-8 passes through", "k,Mèo 🐱,Tôm\n", {{"k", "Mèo 🐱", "Tôm"}}},
      {"spaces are not trimmed", " k , v \n", {{" k ", " v "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cells cells;
    for (const CsvRow& row : CsvReader::Parse(c.text, "test.csv")) cells.push_back(row.cells);
    EXPECT_EQ(cells, c.cells);
  }
}

TEST(CsvReaderTest, RowsKnowTheirLinesAndAnOpenQuoteTakesTheRest) {
  Log::Clear();
  auto rows = CsvReader::Parse("key,English\n\na,\"two\nlines\"\nb,x\nc,\"never closed\nd,y\n", "hub.csv");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].line, 3);
  EXPECT_EQ(rows[2].line, 5);
  EXPECT_EQ(rows[3].line, 6);
  EXPECT_EQ(rows[3].cells, (std::vector<std::string>{"c", "never closed\nd,y\n"}));
  EXPECT_TRUE(Log::Contains("l10n: hub.csv line 6: a quoted cell is never closed"));
}

}  // namespace
}  // namespace engine
