#pragma once
// A plain CSV reader for the localisation files (format: assets/localization/README.md).
// - Cells are separated by commas, rows by newlines ("\n" or "\r\n").
// - A cell that starts with a double quote is quoted: it ends at the next lone quote, "" inside
//   stands for one quote, and commas and newlines inside are part of the text (a "\r\n" inside
//   becomes "\n"). Anything between the closing quote and the next comma is kept as written.
// - A quote inside an unquoted cell is an ordinary character. Cells are not trimmed.
// - Empty lines are skipped; a UTF-8 byte-order mark at the start is dropped.
// - A quoted cell still open at the end of the text takes the rest of the text, with a log line.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CsvRow {
  int line = 0;  // 1-based line where the row starts, for log lines
  std::vector<std::string> cells;
};

class CsvReader {
 public:
  // `source` names the text in log lines (e.g. "names.csv").
  static std::vector<CsvRow> Parse(std::string_view text, std::string_view source);
};

}  // namespace engine
