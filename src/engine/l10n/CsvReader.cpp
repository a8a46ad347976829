/*
 * Splits CSV text into rows in a single pass, with one index moving forward through quoted and
 * unquoted parts. Each returned row has at least one cell, which callers may rely on when they
 * take the first.
 */
#include "engine/l10n/CsvReader.h"

#include "engine/core/Log.h"

namespace engine {

std::vector<CsvRow> CsvReader::Parse(std::string_view text, std::string_view source) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<CsvRow> rows;
  std::size_t i = 0;
  const std::size_t n = text.size();
  int line = 1;
  while (i < n) {
    CsvRow row{.line = line, .cells = {}};
    bool rowHasQuote = false;
    // One cell per pass; the row ends at a newline or the end of the text.
    while (true) {
      std::string cell;
      if (i < n && text[i] == '"') {
        rowHasQuote = true;
        ++i;
        bool closed = false;
        while (i < n) {
          char c = text[i];
          if (c == '"') {
            if (i + 1 < n && text[i + 1] == '"') {
              cell += '"';
              i += 2;
              continue;
            }
            ++i;
            closed = true;
            break;
          }
          // Drops only the '\r'; the next pass appends the '\n' and counts the line.
          if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
            ++i;
            continue;
          }
          if (c == '\n') ++line;
          cell += c;
          ++i;
        }
        if (!closed) {
          Log::Error("l10n: " + std::string(source) + " line " + std::to_string(row.line) +
                     ": a quoted cell is never closed; it takes the rest of the file");
        }
      }
      while (i < n && text[i] != ',' && text[i] != '\n') {
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') {
          ++i;
          continue;
        }
        cell += text[i++];
      }
      row.cells.push_back(std::move(cell));
      if (i < n && text[i] == ',') {
        // Going round again even at the end of the text gives "a," its second, empty cell.
        ++i;
        continue;
      }
      if (i < n) {  // the newline ending the row
        ++i;
        ++line;
      }
      break;
    }
    // A line holding just "" is a deliberate empty cell, so it stays a row.
    bool emptyLine = row.cells.size() == 1 && row.cells[0].empty() && !rowHasQuote;
    if (!emptyLine) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace engine
