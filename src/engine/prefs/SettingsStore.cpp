#include "engine/prefs/SettingsStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// WAL with synchronous=NORMAL: a commit is complete once its frames are written to the WAL file,
// which the kernel then holds even if the process is killed (SIGKILL) the next instant; only a
// power loss or OS crash can drop the last commits. Full fsync per write would cost milliseconds
// for no gain against kills, which is the failure a phone game actually sees.
constexpr const char* kSetup =
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";
// A second game instance (or a tool) may hold the write lock briefly; wait a little, not forever.
constexpr int kBusyTimeoutMs = 100;

std::string Stamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

bool IsBadFile(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_CANTOPEN;
}

}  // namespace

SettingsStore::SettingsStore() {
  if (OpenDatabase(":memory:") != OpenResult::Ok) {
    CloseDatabase();
    Log::Error("prefs: could not create the in-memory store; values last for this run only");
  }
}

SettingsStore::SettingsStore(const std::filesystem::path& path) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  OpenResult result = OpenDatabase(path.string());
  if (result == OpenResult::NotADatabase && std::filesystem::exists(path, ec)) {
    CloseDatabase();
    MoveAside(path);
    result = OpenDatabase(path.string());
  }
  if (result == OpenResult::Ok) {
    filePath = path;
    return;
  }
  CloseDatabase();
  Log::Error("prefs: cannot use '" + path.string() + "'; settings are kept in memory for this run");
  if (OpenDatabase(":memory:") != OpenResult::Ok) CloseDatabase();
}

SettingsStore::~SettingsStore() { CloseDatabase(); }

SettingsStore::OpenResult SettingsStore::OpenDatabase(const std::string& name) {
  int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](std::string_view step) {
    int code = db ? sqlite3_extended_errcode(db) : rc;
    Log::Error("prefs: " + std::string(step) + " failed for '" + name + "': " +
               (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    return IsBadFile(code) ? OpenResult::NotADatabase : OpenResult::Failed;
  };
  if (rc != SQLITE_OK) return fail("open");
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  // The journal mode is a query: its answer says whether WAL was taken (":memory:" stays "memory").
  sqlite3_stmt* mode = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr) != SQLITE_OK) return fail("journal mode");
  rc = sqlite3_step(mode);
  std::string modeName = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)) : "";
  sqlite3_finalize(mode);
  if (rc != SQLITE_ROW) return fail("journal mode");
  if (modeName != "wal" && name != ":memory:") Log::Debug("prefs: journal mode is '" + modeName + "', not WAL");

  if (sqlite3_exec(db, kSetup, nullptr, nullptr, nullptr) != SQLITE_OK) return fail("setup");
  if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &upsert, nullptr) !=
          SQLITE_OK ||
      sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, "DELETE FROM prefs", -1, &removeAll, nullptr) != SQLITE_OK) {
    return fail("prepare");
  }
  if (!LoadAll()) return fail("load");
  return OpenResult::Ok;
}

void SettingsStore::CloseDatabase() {
  for (sqlite3_stmt** statement : {&upsert, &remove, &removeAll}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (db) sqlite3_close(db);
  db = nullptr;
  values.clear();
}

bool SettingsStore::LoadAll() {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) return false;
  values.clear();
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    if (sqlite3_column_type(select, 1) == SQLITE_INTEGER) {
      std::int64_t number = sqlite3_column_int64(select, 1);
      if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Log::Error("prefs: '" + key + "' holds " + std::to_string(number) + ", outside the integer range; clamped");
        number = number < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
      }
      values.insert_or_assign(std::move(key), static_cast<int>(number));
    } else {
      auto text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
      values.insert_or_assign(
          std::move(key), std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1))));
    }
  }
  sqlite3_finalize(select);
  return rc == SQLITE_DONE;
}

void SettingsStore::MoveAside(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path target = WithSuffix(path, ".broken-" + Stamp());
  for (int n = 2; std::filesystem::exists(target, ec); ++n) {
    target = WithSuffix(path, ".broken-" + Stamp() + "-" + std::to_string(n));
  }
  std::filesystem::rename(path, target, ec);
  if (ec) {
    Log::Error("prefs: could not move '" + path.string() + "' aside: " + ec.message());
    return;
  }
  // The write-ahead log belongs to the broken file; left in place it would be replayed into the new one.
  std::error_code walEc;
  if (std::filesystem::exists(WithSuffix(path, "-wal"), walEc)) {
    std::filesystem::rename(WithSuffix(path, "-wal"), WithSuffix(target, "-wal"), walEc);
  }
  std::filesystem::remove(WithSuffix(path, "-shm"), walEc);
  Log::Error("prefs: '" + path.string() + "' is not a settings database; moved aside to '" + target.string() +
             "', starting a fresh store");
}

bool SettingsStore::Run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
  int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE) return true;
  Log::Error("prefs: could not " + std::string(what) + " '" + std::string(key) + "': " + sqlite3_errstr(rc) +
             "; the change is kept in memory for this run");
  return false;
}

void SettingsStore::Write(std::string_view key, const Value& value) {
  if (!db) return;
  sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert, 2, *number);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  Run(upsert, "save", key);
}

int SettingsStore::GetInt(std::string_view key) const {
  auto found = values.find(key);
  if (found == values.end()) return 0;
  const int* number = std::get_if<int>(&found->second);
  return number ? *number : 0;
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
  if (!db) return;
  sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  Run(remove, "delete", key);
}

void SettingsStore::DeleteAll() {
  values.clear();
  if (db) Run(removeAll, "delete", "all keys");
}

}  // namespace engine
