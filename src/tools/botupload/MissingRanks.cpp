#include "tools/botupload/MissingRanks.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// A whole decimal number in 32 bits: an optional sign, white space around it allowed.
std::optional<int> ReadRank(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

MissingRanks MissingRanks::Read(std::string_view answer) {
  MissingRanks walk;
  std::size_t entry = 0;
  for (std::size_t start = 0;; ++entry) {
    std::size_t end = answer.find('#', start);
    std::string_view text = answer.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    auto rank = ReadRank(text);
    if (!rank) {
      walk.stopped = true;
      walk.stopEntry = entry;
      walk.stopReason = "entry " + std::to_string(entry) + " is not a rank: '" + std::string(text.substr(0, 40)) + "'";
      return walk;
    }
    walk.ranks.push_back(*rank);
    if (end == std::string_view::npos) return walk;
    start = end + 1;
  }
}
