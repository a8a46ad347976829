/*
 * Turns table cells into numbers with from_chars, after trimming what it does not accept, and
 * refuses a cell unless all of it was used.
 */
#include "data/CsvNumber.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars takes a minus sign but not a plus sign.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  // "+5" has become "5", while "+-5" keeps its plus and so fails to parse.
  return text;
}

}  // namespace

bool CsvNumber::TryParseInt(std::string_view text, int& value) {
  text = Trimmed(text);
  if (text.empty()) return false;
  int parsed = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  // "12a" parses as 12 but stops before the a, so ptr differs from end.
  if (ec != std::errc() || ptr != end) return false;
  value = parsed;
  return true;
}

bool CsvNumber::TryParseFloat(std::string_view text, float& value) {
  text = Trimmed(text);
  if (text.empty()) return false;
  float parsed = 0.f;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, parsed, std::chars_format::general);
  // from_chars also reads "inf" and "nan", hence the isfinite test.
  if (ec != std::errc() || ptr != end || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}
