/*
 * Stamps are stored as text and parsed back strictly, so a reader gets either the exact 64-bit
 * value or nothing.
 */
#include "data/SavedRecords.h"

#include <charconv>

#include "engine/core/Log.h"

std::optional<std::int64_t> SavedRecords::ReadStamp(std::string_view key) {
  const std::string text = engine::PlayerPrefs::GetString(key);
  if (text.empty()) return std::nullopt;
  std::int64_t stamp = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, stamp);
  // from_chars stops at the first character it can't use, so the end check is what rejects "12x"
  // instead of reading 12; ec catches overflow and text with no number.
  if (ec != std::errc() || ptr != end) {
    engine::Log::Error("data: \"" + std::string(key) + "\" holds \"" + text.substr(0, 40) +
                       "\", not a date stamp; counted as absent");
    return std::nullopt;
  }
  return stamp;
}

void SavedRecords::WriteStamp(std::string_view key, std::int64_t stamp) {
  engine::PlayerPrefs::SetString(key, std::to_string(stamp));
}

void SavedRecords::NotARecord(std::string_view key, std::size_t bytes) {
  engine::Log::Error("data: saved record \"" + std::string(key) + "\" is not a JSON record (" +
                     std::to_string(bytes) + " bytes); its default is used");
}
