/*
 * Handles date stamps as decimal text and supplies the untemplated helpers behind the record
 * reader. A stamp that does not parse is set aside and its key deleted, so later reads find it
 * absent and stay silent.
 */
#include "data/SavedRecords.h"

#include <charconv>

#include "data/DamagedSave.h"
#include "engine/core/Log.h"

std::optional<std::int64_t> SavedRecords::ReadStamp(std::string_view key) {
  const std::string text = engine::PlayerPrefs::GetString(key);
  if (text.empty()) return std::nullopt;
  std::int64_t stamp = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, stamp);
  if (ec != std::errc() || ptr != end) {
    engine::PlayerPrefs::Batch batch;
    // Keep has to run before DeleteKey, which would otherwise destroy the only copy of the text.
    DamagedSave::Keep(key, "not a date stamp", "counted as absent");
    engine::PlayerPrefs::DeleteKey(key);
    return std::nullopt;
  }
  return stamp;
}

void SavedRecords::WriteStamp(std::string_view key, std::int64_t stamp) {
  engine::PlayerPrefs::SetString(key, std::to_string(stamp));
}

// A stored 0 gives false, so Read treats it like an absent record and writes nothing back.
bool SavedRecords::HoldsNumber(std::string_view key) {
  // An empty text also reads as the empty text; only an integer reads as a number here.
  return engine::PlayerPrefs::HasKey(key) && engine::PlayerPrefs::GetInt(key) != 0;
}

void SavedRecords::KeepDamaged(std::string_view key, bool partly) {
  if (partly) {
    DamagedSave::Keep(key, "a record with values of the wrong type or lists of another length",
                      "what could be read is used, the rest takes its defaults");
  } else {
    DamagedSave::Keep(key, "not a record", "its default is used");
  }
}
