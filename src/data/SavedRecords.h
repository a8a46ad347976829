#pragma once
// Reading and writing the player's saved records and date stamps in the settings store.
//
// A record's text that is absent or empty gives no record (the caller builds its default). Text
// that is not a JSON object also gives no record, with one log line naming the key, so a damaged
// save falls back to the default instead of stopping the game. A record that lacks keys or holds
// fixed arrays of another length (an old save, a cloud copy) comes back in its full shape: missing
// fields keep their defaults and fixed arrays their declared lengths.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"

class SavedRecords {
 public:
  template <engine::JsonRecord T>
  static std::optional<T> Read(std::string_view key) {
    const std::string text = engine::PlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    std::optional<T> record = engine::Json::Read<T>(text);
    if (!record) NotARecord(key, text.size());
    return record;
  }

  template <engine::JsonRecord T>
  static void Write(std::string_view key, const T& record) {
    engine::PlayerPrefs::SetString(key, engine::Json::Write(record));
  }

  // The date stamp (DateTime::ToBinary) kept as decimal text under `key`. Absent or empty text
  // gives none silently; text that is not a whole decimal 64-bit integer gives none and a log line.
  static std::optional<std::int64_t> ReadStamp(std::string_view key);
  static void WriteStamp(std::string_view key, std::int64_t stamp);

 private:
  static void NotARecord(std::string_view key, std::size_t bytes);
};
