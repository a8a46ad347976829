// The six row builders of CSVReader: data lines of a grid to typed rows.
#include <cstddef>
#include <string>

#include "data/CSVReader.h"
#include "data/CsvNumber.h"
#include "engine/core/Log.h"

namespace {

// Number of text lines of a grid (the grid holds one more, empty line).
std::size_t TextLines(const CsvGrid& grid) { return grid.empty() ? 0 : grid[0].size() - 1; }

// The cells of one data line. Bad number cells read 0 and log one line that names the table and
// the place counted from 1, as a text editor shows it.
class LineCells {
 public:
  // Keeps a reference to the grid, so it must not outlive it; Rows makes a new one for each line.
  // The line counts from 0.
  LineCells(const CsvGrid& grid, const char* table, std::size_t line) : grid(grid), table(table), line(line) {}

  // Null means that the line does not reach this column. An empty cell is still a cell and gives a
  // pointer to an empty string. The pointer is into the grid.
  const std::optional<std::string>* Cell(std::size_t column) const {
    if (column >= grid.size() || line >= grid[column].size()) return nullptr;
    const auto& cell = grid[column][line];
    return cell ? &cell : nullptr;
  }

  // A missing cell gives an empty string without a log line, unlike Int and Float.
  std::string Text(std::size_t column) const {
    const auto* cell = Cell(column);
    return cell ? **cell : std::string();
  }

  // The parser leaves value untouched when it fails, so the 0 set here is what a bad cell returns.
  // An empty cell counts as bad and is logged too.
  int Int(std::size_t column) const {
    int value = 0;
    const auto* cell = Cell(column);
    if (!cell || !CsvNumber::TryParseInt(**cell, value)) Report(column, cell);
    return value;
  }

  float Float(std::size_t column) const {
    float value = 0.f;
    const auto* cell = Cell(column);
    if (!cell || !CsvNumber::TryParseFloat(**cell, value)) Report(column, cell);
    return value;
  }

 private:
  void Report(std::size_t column, const std::optional<std::string>* cell) const {
    std::string where = std::string("csv: ") + table + " table, line " + std::to_string(line + 1) + ", cell " +
                        std::to_string(column + 1) + ": ";
    engine::Log::Error(where + (cell ? "'" + **cell + "' is not a number" : "no cell") + "; read as 0");
  }

  const CsvGrid& grid;
  const char* table;
  std::size_t line;
};

// Calls build(cells) for each data line from `first` to `last` (inclusive, clipped to the text)
// whose first cell holds text.
template <class Row, class Build>
std::vector<Row> Rows(const CsvGrid& grid, const char* table, std::size_t first, std::size_t last, Build build) {
  std::vector<Row> rows;
  const std::size_t lines = TextLines(grid);
  // Must come before lines - 1, which would wrap round to a huge number for a grid that was never
  // filled. An empty text still makes one line, so it passes here and ends with no rows because
  // first lies beyond it.
  if (lines == 0) return rows;
  if (last > lines - 1) last = lines - 1;
  for (std::size_t l = first; l <= last; ++l) {
    LineCells cells(grid, table, l);
    const auto* id = cells.Cell(0);
    // Drops blank lines, among them the one after a final line feed. A row's place in the result
    // can therefore be lower than its line number suggests, so look rows up by id, not by line.
    if (!id || (*id)->empty()) continue;
    rows.push_back(build(cells));
  }
  return rows;
}

// The largest size_t, which Rows always cuts down to the last line: a text of 40 lines ends at 39.
constexpr std::size_t kToEnd = static_cast<std::size_t>(-1);

}  // namespace

// The argument order must match the constructor, and the choice of Int, Float or Text decides
// which cells have to be numbers. C++ does not fix the order in which arguments are evaluated, so
// errors of one row may be logged out of column order.
std::vector<CatData_CSV> CSVReader::GetCatData() const {
  return Rows<CatData_CSV>(gridCat, "heroes", 2, kToEnd, [](const LineCells& c) {
    return CatData_CSV(c.Int(0), c.Text(1), c.Text(2), c.Text(3), c.Text(4), c.Text(5), c.Int(6), c.Text(7), c.Text(8),
                       c.Text(9), c.Int(10), c.Int(11), c.Float(12), c.Float(13), c.Float(14), c.Text(15), c.Text(16),
                       c.Float(17), c.Float(18), c.Text(19), c.Text(20), c.Text(21), c.Text(22), c.Int(23), c.Text(24),
                       c.Int(25), c.Text(26), c.Text(27), c.Int(28), c.Text(29), c.Text(30), c.Text(31), c.Text(32));
  });
}

std::vector<SkillCatData_CSV> CSVReader::GetSkillCatData() const {
  return Rows<SkillCatData_CSV>(gridSkillCat, "skills", 2, kToEnd, [](const LineCells& c) {
    return SkillCatData_CSV(c.Int(0), c.Int(1), c.Text(2), c.Text(3), c.Text(4), c.Int(5), c.Text(6), c.Text(7),
                            c.Int(8), c.Text(9), c.Int(10), c.Int(11), c.Text(12), c.Float(13), c.Float(14),
                            c.Float(15), c.Float(16), c.Text(17), c.Text(18), c.Text(19), c.Text(20), c.Text(21),
                            c.Text(22), c.Int(23));
  });
}

std::vector<SkillCatData_Lw_CSV> CSVReader::GetSkillCatData_Lw() const {
  return Rows<SkillCatData_Lw_CSV>(gridSkillCat_Lw, "special skills", 1, kToEnd, [](const LineCells& c) {
    return SkillCatData_Lw_CSV(c.Int(0), c.Int(1), c.Text(2), c.Text(3), c.Int(4), c.Text(5), c.Text(6), c.Text(7),
                               c.Int(8), c.Text(9), c.Int(10), c.Float(11), c.Float(12), c.Text(13), c.Int(14),
                               c.Int(15), c.Text(16), c.Int(17), c.Text(18), c.Text(19), c.Int(20));
  });
}

std::vector<DogData_CSV> CSVReader::GetDogData() const {
  return Rows<DogData_CSV>(gridDog, "enemies", 2, kToEnd, [](const LineCells& c) {
    return DogData_CSV(c.Int(0), c.Int(1), c.Text(2), c.Text(3), c.Text(4), c.Text(5), c.Text(6), c.Int(7), c.Text(8),
                       c.Text(9), c.Text(10), c.Int(11), c.Float(12), c.Float(13), c.Float(14), c.Text(15), c.Text(16),
                       c.Float(17), c.Float(18), c.Text(19));
  });
}

// Takes 33 cells, 0 to 32. Cells beyond the last one named are ignored without a log line, here as
// in the other builders.
std::vector<StageData_CSV> CSVReader::GetStageData() const {
  return Rows<StageData_CSV>(gridStage, "levels", 2, kToEnd, [](const LineCells& c) {
    return StageData_CSV(c.Int(0), c.Text(1), c.Int(2), c.Int(3), c.Text(4), c.Text(5), c.Text(6), c.Text(7), c.Text(8),
                         c.Float(9), c.Float(10), c.Float(11), c.Float(12), c.Float(13), c.Text(14), c.Float(15),
                         c.Float(16), c.Text(17), c.Text(18), c.Float(19), c.Int(20), c.Int(21), c.Float(22),
                         c.Float(23), c.Int(24), c.Int(25), c.Int(26), c.Text(27), c.Text(28), c.Int(29), c.Int(30),
                         c.Int(31), c.Text(32));
  });
}

// The items table is read by line number: exactly the lines 2 to 77, whatever follows them.
std::vector<Produce_CSV> CSVReader::GetProduceData() const {
  const std::size_t first = 2;
  // 2 + 76 - 1 = 77, counted from 0, so the text needs at least 78 lines.
  const std::size_t last = first + kProduceLines - 1;
  if (TextLines(gridProduce) < last + 1) {
    engine::Log::Error("csv: items table has " + std::to_string(TextLines(gridProduce)) + " lines, " +
                       std::to_string(last + 1) + " expected (2 header lines and 76 items); reading the lines it has");
  }
  // A short table is clipped by Rows, and lines with an empty first cell are skipped, so the
  // result can hold fewer than 76 rows.
  return Rows<Produce_CSV>(gridProduce, "items", first, last, [](const LineCells& c) {
    return Produce_CSV(c.Int(0), c.Text(1), c.Text(2), c.Text(3), c.Text(4));
  });
}
