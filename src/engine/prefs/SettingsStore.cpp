/*
 * Answers reads from the in-memory map alone, while each set or delete changes that map first and
 * then hands the change to Record, which decides when the file gets it. A read therefore sees a
 * change at once, even if its write is still waiting. Step is the shared way to run a prepared
 * statement and leave it ready for reuse.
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
  // The whole text must be consumed: "1e3" parses as 1 but stops at the 'e', so it is refused.
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

}  // namespace

int SettingsStore::Step(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  // Texts may be bound as SQLITE_STATIC, so clearing drops pointers into strings the caller is
  // free to change afterwards.
  sqlite3_clear_bindings(statement);
  return rc;
}

int SettingsStore::GetInt(std::string_view key) const {
  auto found = values.find(key);
  if (found == values.end()) return 0;
  if (const int* number = std::get_if<int>(&found->second)) return *number;
  const std::string& text = std::get<std::string>(found->second);
  if (std::optional<int> number = PlainInteger(text)) return *number;
  // The insert succeeds only the first time for a key, which keeps a read repeated every frame
  // from flooding the log.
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
  return text ? *text : std::string{};
}

void SettingsStore::SetInt(std::string_view key, int value) {
  auto found = values.find(key);
  if (found == values.end()) found = values.emplace(std::string(key), value).first;
  else found->second = value;
  Record(ChangeKind::Set, key, &found->second);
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
  Record(ChangeKind::Set, key, &found->second);
}

bool SettingsStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
  auto found = values.find(key);
  if (found != values.end()) values.erase(found);
  // Recorded even when memory lacks the key, so the delete still takes its place in the order of
  // changes.
  Record(ChangeKind::Delete, key, nullptr);
}

void SettingsStore::DeleteAll() {
  values.clear();
  Record(ChangeKind::DeleteAll, {}, nullptr);
}

}  // namespace engine
