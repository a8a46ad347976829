#include "data/CSVReader.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Assets.h"

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool EndsCell(char c) { return c == ',' || c == '\r' || c == '\n'; }

// Every "" becomes ", scanning left to right, so """ becomes "".
std::string UnquotePairs(std::string cell) {
  std::size_t at = cell.find("\"\"");
  if (at == kNone) return cell;
  std::string out;
  out.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    out.push_back(cell[i]);
    if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
  }
  return out;
}

void LoadIfEmpty(std::string& text, std::string_view path) {
  if (!text.empty()) return;
  // A missing file is logged by Assets; the table is then empty.
  text = engine::Assets::LoadText(path).value_or(std::string());
}

}  // namespace

void CSVReader::Awake() {
  LoadIfEmpty(csvCat, kPathCat);
  LoadIfEmpty(csvSkill, kPathSkill);
  LoadIfEmpty(csvSkill_Lw, kPathSkill_Lw);
  LoadIfEmpty(csvDog, kPathDog);
  LoadIfEmpty(csvStage, kPathStage);
  LoadIfEmpty(csvProduce, kPathProduce);
  LoadData();
  catData = GetCatData();
  catSkillData = GetSkillCatData();
  catSkillData_Lw = GetSkillCatData_Lw();
  dogData = GetDogData();
  stageData = GetStageData();
  produceData = GetProduceData();
}

void CSVReader::LoadData() {
  gridCat = SplitCsvGrid(csvCat);
  gridSkillCat = SplitCsvGrid(csvSkill);
  gridSkillCat_Lw = SplitCsvGrid(csvSkill_Lw);
  gridDog = SplitCsvGrid(csvDog);
  gridStage = SplitCsvGrid(csvStage);
  gridProduce = SplitCsvGrid(csvProduce);
}

// The tables' cell rule, written as a scanner. At each position the first case that applies
// gives the cell:
//  1. a comma, CR or LF comes next: an empty cell;
//  2. a double quote, then one or more units (a character other than a quote, or a doubled
//     quote), then a closing quote: the text between the quotes. Where the units run to the end
//     of the line, the closing quote is taken from the last doubled quote that follows at least
//     one unit, so "a"" gives the cell a and leaves one quote behind;
//  3. otherwise the run up to the next comma, CR or LF, quotes included.
// One comma after the cell is consumed. An empty cell at a CR or LF consumes nothing, and the scan
// steps over that character. A line that ends with a comma has no empty cell after it.
std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
  std::vector<std::string> cells;
  const std::size_t n = line.size();
  std::size_t pos = 0;
  auto skipComma = [&] {
    if (pos < n && line[pos] == ',') ++pos;
  };
  while (pos < n) {
    const char c = line[pos];
    if (c == ',') {
      cells.emplace_back();
      ++pos;
      continue;
    }
    if (c == '\r' || c == '\n') {
      cells.emplace_back();
      ++pos;
      continue;
    }
    if (c == '"') {
      std::size_t p = pos + 1;
      std::size_t units = 0;
      std::size_t lastPair = kNone;  // start of the last "" that follows at least one unit
      while (p < n) {
        if (line[p] != '"') {
          ++p;
        } else if (p + 1 < n && line[p + 1] == '"') {
          if (units >= 1) lastPair = p;
          p += 2;
        } else {
          break;  // a lone quote
        }
        ++units;
      }
      std::size_t close = kNone;
      if (p < n && units >= 1) {
        close = p;
      } else if (lastPair != kNone) {
        close = lastPair;
      }
      if (close != kNone) {
        cells.emplace_back(line.substr(pos + 1, close - pos - 1));
        pos = close + 1;
        skipComma();
        continue;
      }
    }
    std::size_t end = pos;
    while (end < n && !EndsCell(line[end])) ++end;
    cells.emplace_back(line.substr(pos, end - pos));
    pos = end;
    skipComma();
  }
  return cells;
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view csvText) {
  std::vector<std::vector<std::string>> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t feed = csvText.find('\n', start);
    std::string_view line = csvText.substr(start, feed == kNone ? std::string_view::npos : feed - start);
    lines.push_back(SplitCsvLine(line));
    if (feed == kNone) break;
    start = feed + 1;
  }
  std::size_t width = 0;
  for (const auto& cells : lines) width = std::max(width, cells.size());

  CsvGrid grid(width + 1, std::vector<std::optional<std::string>>(lines.size() + 1));
  for (std::size_t l = 0; l < lines.size(); ++l) {
    for (std::size_t c = 0; c < lines[l].size(); ++c) {
      grid[c][l] = UnquotePairs(std::move(lines[l][c]));
    }
  }
  return grid;
}
