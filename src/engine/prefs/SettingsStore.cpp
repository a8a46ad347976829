/*
 * Keeps the settings in the map `values` and mirrors changes to an SQLite database through
 * prepared statements. The getters read only the map. Setters and deletes change the map first and
 * then run their statement, so after a failed write the new state still holds for this run.
 * Without a database, or with a read-only one, the statement is skipped. A failed statement is
 * retried as long as MendAfterFailedWrite returns true, and then the failure is logged.
 */
#include "engine/prefs/SettingsStore.h"

#include <sqlite3.h>

#include <charconv>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

// "30" and "-7" are integers; " 7", "+7", "1e3", "7.0" and numbers past int range are not.
std::optional<int> PlainInteger(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character it can't use: "7.0" parses as 7 with ".0" left over,
  // so `stop != end` rejects it.
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

// SQLITE_STATIC makes no copy, so the key's bytes must stay alive until Step clears the bindings.
void BindKey(sqlite3_stmt* statement, std::string_view key) {
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

int SettingsStore::Step(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  // Reset makes the statement ready to run again, and clearing drops its pointers to the caller's
  // text. Both come after the result is saved in `rc`.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc;
}

void SettingsStore::ReportFailedWrite(int code, std::string_view what, std::string_view key) {
  Log::Error("prefs: could not " + std::string(what) + " '" + std::string(key) + "': " + sqlite3_errstr(code) +
             "; the change is kept in memory for this run");
}

void SettingsStore::Write(std::string_view key, const Value& value) {
  if (!db || readOnly) return;
  int rc;
  do {  // a mend prepares new statements, so each try binds again
    BindKey(upsert, key);
    if (const int* number = std::get_if<int>(&value)) {
      sqlite3_bind_int(upsert, 2, *number);
    } else {
      const std::string& text = std::get<std::string>(value);
      sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    rc = Step(upsert);
  } while (rc != SQLITE_DONE && MendAfterFailedWrite(rc, key));
  if (rc != SQLITE_DONE) ReportFailedWrite(rc, "save", key);
}

int SettingsStore::GetInt(std::string_view key) const {
  auto found = values.find(key);
  if (found == values.end()) return 0;
  if (const int* number = std::get_if<int>(&found->second)) return *number;
  const std::string& text = std::get<std::string>(found->second);
  if (std::optional<int> number = PlainInteger(text)) return *number;
  // The insert yields true only for a key not yet in the set, so repeated reads don't repeat the
  // log line.
  if (reportedNotInteger.insert(found->first).second) {
    constexpr std::size_t kShown = 40;
    std::string shown = text.size() > kShown ? text.substr(0, kShown) + "..." : text;
    Log::Error("prefs: '" + found->first + "' holds the text '" + shown + "', not an integer in int range; it reads 0");
  }
  return 0;
}

std::string SettingsStore::GetString(std::string_view key) const {
  auto found = values.find(key);
  if (found == values.end()) return {};
  const std::string* text = std::get_if<std::string>(&found->second);
  // Integers aren't converted: after SetInt("a", 5), GetString("a") gives an empty text.
  return text ? *text : std::string{};
}

void SettingsStore::SetInt(std::string_view key, int value) {
  auto found = values.find(key);
  if (found == values.end()) found = values.emplace(std::string(key), value).first;
  else found->second = value;
  Write(key, found->second);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  auto found = values.find(key);
  if (found == values.end()) {
    found = values.emplace(std::string(key), std::string(value)).first;
  } else if (std::string* text = std::get_if<std::string>(&found->second)) {
    text->assign(value);  // reuses the buffer of a record rewritten at every change
  } else {
    found->second = std::string(value);
  }
  Write(key, found->second);
}

bool SettingsStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
  auto found = values.find(key);
  if (found != values.end()) values.erase(found);
  // Reached also for a key absent from the map; a delete that matches no row still ends in
  // SQLITE_DONE.
  if (!db || readOnly) return;
  int rc;
  do {
    BindKey(remove, key);
    rc = Step(remove);
  } while (rc != SQLITE_DONE && MendAfterFailedWrite(rc, key));
  if (rc != SQLITE_DONE) ReportFailedWrite(rc, "delete", key);
}

void SettingsStore::DeleteAll() {
  values.clear();
  if (!db || readOnly) return;
  int rc;
  do {
    // Nothing is bound here, so a retry just runs the current `removeAll`.
    rc = Step(removeAll);
  } while (rc != SQLITE_DONE && MendAfterFailedWrite(rc, "all keys"));
  if (rc != SQLITE_DONE) ReportFailedWrite(rc, "delete", "all keys");
}

}  // namespace engine
