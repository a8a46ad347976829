#pragma once
// Reading and writing the player's saved records and date stamps in the settings store.
//
// A record's text that is absent or empty gives no record (the caller builds its default). Text
// that is not a JSON object also gives no record, so a damaged save falls back to the default
// instead of stopping the game. A record that lacks keys or holds fixed arrays of another length
// (an old save, a cloud copy) comes back in its full shape: missing fields keep their defaults and
// fixed arrays their declared lengths.
//
// Nothing the player had is dropped unseen: when the stored value was not read whole (not a record,
// a value of the wrong type, a fixed array of another length, or an integer where a record belongs),
// the read keeps it under a key of its own (DamagedSave) and writes back what it read (the default
// when nothing could be read), both in one write scope, with one log line. The next read then finds
// a whole record, so a damaged value is kept once.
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
    if (text.empty()) {
      if (HoldsNumber(key)) Mend(key, T{}, false);
      return std::nullopt;
    }
    bool whole = false;
    std::optional<T> record = engine::Json::Read<T>(text, &whole);
    if (!record) {
      Mend(key, T{}, false);
    } else if (!whole) {
      Mend(key, *record, true);
    }
    return record;
  }

  template <engine::JsonRecord T>
  static void Write(std::string_view key, const T& record) {
    engine::PlayerPrefs::SetString(key, engine::Json::Write(record));
  }

  // The date stamp (DateTime::ToBinary) kept as decimal text under `key`. Absent or empty text
  // gives none silently; text that is not a whole decimal 64-bit integer gives none, is kept under a
  // key of its own and leaves `key` absent (one write scope, one log line), so the caller's
  // write-back of its default, in its own scope around the read, replaces nothing unseen.
  static std::optional<std::int64_t> ReadStamp(std::string_view key);
  static void WriteStamp(std::string_view key, std::int64_t stamp);

 private:
  template <engine::JsonRecord T>
  static void Mend(std::string_view key, const T& readBack, bool partly) {
    engine::PlayerPrefs::Batch batch;
    KeepDamaged(key, partly);
    Write(key, readBack);
  }
  // True when `key` holds a nonzero integer: not a record, and more than an empty value.
  static bool HoldsNumber(std::string_view key);
  static void KeepDamaged(std::string_view key, bool partly);
};
