// Opening the store's file, and what is done when it cannot be used as it is: read it only, mend it
// into a fresh file, or leave it alone and keep the settings in memory.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SettingsStore.h"

namespace engine {
namespace {

// WAL with synchronous=NORMAL: a commit is complete once its frames are written to the WAL file,
// which the kernel then holds even if the process is killed (SIGKILL) the next instant; only a
// power loss or OS crash can drop the last commits. Full fsync per write would cost milliseconds
// for no gain against kills, which is the failure a phone game actually sees.
constexpr const char* kSetup =
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";
// A second game instance (or a tool) may hold the write lock briefly; the open waits a little for
// it, not forever (writes set their own, shorter waits).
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

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Only what SQLite itself finds wrong inside a file it opened makes the file a broken save.
bool IsDamaged(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Refusals that still leave the file readable: a read-only file, or a read-only folder where the
// write-ahead log and its index cannot be made.
bool MayBeReadOnly(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// "file:" URI of `path` with one query parameter; every byte a URI could misread is escaped.
std::string UriOf(const std::filesystem::path& path, std::string_view parameter) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path.string()) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?" + std::string(parameter);
}

struct ValueFree {
  void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using ValueCopy = std::unique_ptr<sqlite3_value, ValueFree>;

// One row read back from a damaged file, kept in its stored form (text, integer or real).
struct SavedRow {
  std::int64_t rowid;
  ValueCopy key;
  ValueCopy value;
};

// Every row of the prefs table that can still be read. A damaged page ends a scan, so the scan
// resumes past it: a probe looks ever further ahead for the next readable row, and a backward scan
// from there takes the rows between the damage and that row.
std::vector<SavedRow> ReadableRows(sqlite3* db) {
  std::vector<SavedRow> rows;
  sqlite3_stmt* forward = nullptr;
  sqlite3_stmt* backward = nullptr;
  sqlite3_stmt* probe = nullptr;
  auto finish = [&] {
    for (sqlite3_stmt* statement : {forward, backward, probe}) sqlite3_finalize(statement);
    std::sort(rows.begin(), rows.end(), [](const SavedRow& a, const SavedRow& b) { return a.rowid < b.rowid; });
    return std::move(rows);
  };
  if (sqlite3_prepare_v2(db, "SELECT rowid, key, value FROM prefs WHERE rowid > ?1 ORDER BY rowid", -1, &forward,
                         nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, "SELECT rowid, key, value FROM prefs WHERE rowid > ?1 AND rowid < ?2 ORDER BY rowid DESC",
                         -1, &backward, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, "SELECT rowid FROM prefs WHERE rowid > ?1 ORDER BY rowid LIMIT 1", -1, &probe, nullptr) !=
          SQLITE_OK) {
    return finish();
  }
  auto collect = [&](sqlite3_stmt* scan) {
    int rc;
    while ((rc = sqlite3_step(scan)) == SQLITE_ROW) {
      // A null can be neither key nor value; a damaged cell may read as one.
      if (sqlite3_column_type(scan, 1) == SQLITE_NULL || sqlite3_column_type(scan, 2) == SQLITE_NULL) continue;
      rows.push_back({sqlite3_column_int64(scan, 0), ValueCopy(sqlite3_value_dup(sqlite3_column_value(scan, 1))),
                      ValueCopy(sqlite3_value_dup(sqlite3_column_value(scan, 2)))});
    }
    sqlite3_reset(scan);
    return rc;
  };
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t after = std::numeric_limits<std::int64_t>::min();
  for (;;) {
    std::size_t before = rows.size();
    sqlite3_bind_int64(forward, 1, after);
    if (collect(forward) == SQLITE_DONE) break;
    if (rows.size() > before) after = rows.back().rowid;
    // Rowids the game makes start at 1, so a scan that failed at once probes from there.
    std::int64_t gap = std::max<std::int64_t>(after, 0);
    std::int64_t reach = gap;
    bool found = false;
    for (std::int64_t skip = 1;; skip *= 2) {
      reach = gap > kMax - skip ? kMax : gap + skip;
      sqlite3_bind_int64(probe, 1, reach);
      int rc = sqlite3_step(probe);
      if (rc == SQLITE_ROW) {
        reach = sqlite3_column_int64(probe, 0);
        found = true;
      }
      sqlite3_reset(probe);
      if (rc == SQLITE_ROW || rc == SQLITE_DONE || reach == kMax || skip > kMax / 2) break;
    }
    sqlite3_bind_int64(backward, 1, after);
    sqlite3_bind_int64(backward, 2, found || reach == kMax ? reach : reach + 1);
    collect(backward);  // ends at the damage or at `after`
    if (!found) break;
    after = reach - 1;
  }
  return finish();
}

std::string KeyOf(const SavedRow& row) {
  auto key = reinterpret_cast<const char*>(sqlite3_value_text(row.key.get()));
  return std::string(key ? key : "", static_cast<std::size_t>(sqlite3_value_bytes(row.key.get())));
}

// Puts the rows in the store's in-memory values, read as a load reads them; later rows win.
template <typename Values, typename Read>
void KeepInMemory(const std::vector<SavedRow>& rows, Values& values, Read read) {
  for (const SavedRow& row : rows) {
    std::string key = KeyOf(row);
    values.insert_or_assign(key, read(key, row.value.get()));
  }
}

// The rows of the file at `path`, read through a read-only connection so the damaged file stays as
// it was for whoever looks at it later.
std::vector<SavedRow> ReadableRowsOf(const std::filesystem::path& path, bool immutable) {
  sqlite3* db = nullptr;
  std::vector<SavedRow> rows;
  std::string name = immutable ? UriOf(path, "immutable=1") : path.string();
  if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    rows = ReadableRows(db);
  }
  sqlite3_close(db);
  return rows;
}

// Runs `body` between BEGIN and COMMIT; rolls back and returns false when any step fails.
template <typename Body>
bool InOneTransaction(sqlite3* db, Body&& body) {
  if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  if (body() && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace

SettingsStore::SettingsStore() {
  OpenInMemory();
  inMemoryByChoice = true;
}

SettingsStore::SettingsStore(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    Log::Error("prefs: " + Quoted(path) +
               " is a folder, not a settings file; it is left as it is and settings are kept in memory for this run");
    OpenInMemory();
    return;
  }
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  OpenFailure failure = OpenDatabase(path.string(), Access::ReadWrite);
  if (!failure) {
    filePath = path;
    return;
  }
  if (IsDamaged(failure.code)) {
    OpenDamaged(path, failure);
    return;
  }
  if (MayBeReadOnly(failure.code) && std::filesystem::is_regular_file(path, ec) && OpenReadOnly(path, failure)) return;
  Log::Error("prefs: cannot use " + Quoted(path) + " (" + failure.reason +
             "); nothing there is changed and settings are kept in memory for this run");
  OpenInMemory();
}

void SettingsStore::OpenInMemory() {
  filePath.clear();
  readOnly = false;
  if (OpenDatabase(":memory:", Access::ReadWrite)) {
    Log::Error("prefs: could not create the in-memory store; values last for this run only");
  }
}

SettingsStore::OpenFailure SettingsStore::OpenDatabase(const std::string& path, Access access) {
  const bool memory = path == ":memory:";
  int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  std::string name = path;
  if (access == Access::Immutable) {
    // Read-only folders leave no room for the write-ahead log's index; a file said to be immutable
    // is read without one. Only used for the one read at open.
    name = UriOf(path, "immutable=1");
    flags |= SQLITE_OPEN_URI;
  }
  CloseConnection();
  values.clear();
  int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  sqlite3_stmt* query = nullptr;
  auto fail = [&](std::string_view step) {
    int code = db ? sqlite3_extended_errcode(db) : rc;
    if (code == SQLITE_OK) code = rc == SQLITE_OK ? SQLITE_ERROR : rc;
    std::string reason = std::string(step) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    if (code == SQLITE_READONLY_DIRECTORY) reason = "the folder is read-only";
    int primary = code & 0xff;
    // The OS's word says which refusal it was (no permission, a folder, no such folder).
    if (int error = db ? sqlite3_system_errno(db) : 0; error && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR)) {
      reason += std::string(": ") + std::strerror(error);
    }
    sqlite3_finalize(query);
    CloseConnection();
    return OpenFailure{code, reason};
  };
  if (rc != SQLITE_OK) return fail("open");
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  busyTimeoutMs = kBusyTimeoutMs;
  if (access == Access::ReadWrite && !memory && sqlite3_db_readonly(db, "main") == 1) {
    CloseConnection();
    return OpenFailure{SQLITE_READONLY, "the file is read-only"};
  }

  if (!memory) {
    // A flipped bit can leave a file that opens and reads but fails later writes; the check finds it
    // before the game trusts the file.
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &query, nullptr) != SQLITE_OK) return fail("check");
    rc = sqlite3_step(query);
    if (rc != SQLITE_ROW) return fail("check");
    auto answer = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    std::string verdict = answer ? answer : "";
    sqlite3_finalize(query);
    query = nullptr;
    if (verdict != "ok") {
      std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // the log line stays one line
      CloseConnection();
      return OpenFailure{SQLITE_CORRUPT, "integrity check: " + verdict};
    }
  }

  if (access == Access::ReadWrite) {
    // The journal mode is a query: its answer says whether WAL was taken (":memory:" stays "memory").
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &query, nullptr) != SQLITE_OK) return fail("journal mode");
    rc = sqlite3_step(query);
    if (rc != SQLITE_ROW) return fail("journal mode");
    std::string modeName = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    sqlite3_finalize(query);
    query = nullptr;
    if (modeName != "wal" && !memory) Log::Debug("prefs: journal mode is '" + modeName + "', not WAL");

    if (sqlite3_exec(db, kSetup, nullptr, nullptr, nullptr) != SQLITE_OK) return fail("setup");
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &upsert, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM prefs", -1, &removeAll, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "ROLLBACK", -1, &rollback, nullptr) != SQLITE_OK) {
      return fail("prepare");
    }
  }
  rc = LoadAll();
  // A file read only may be an empty one that never got its table: it holds no settings.
  if (rc == SQLITE_ERROR && access != Access::ReadWrite) rc = SQLITE_OK;
  if (rc != SQLITE_OK) return fail("load");
  return {};
}

bool SettingsStore::OpenReadOnly(const std::filesystem::path& path, const OpenFailure& refusal) {
  bool immutable = false;
  OpenFailure failure = OpenDatabase(path.string(), Access::ReadOnly);
  if (failure && MayBeReadOnly(failure.code)) {
    immutable = true;
    failure = OpenDatabase(path.string(), Access::Immutable);
  }
  if (failure && IsDamaged(failure.code)) {
    // Nothing can be moved or rewritten here; use what can be read for this run.
    std::vector<SavedRow> rows = ReadableRowsOf(path, immutable);
    OpenInMemory();
    KeepInMemory(rows, values, ReadValue);
    readOnly = true;
    filePath = path;
    Log::Error("prefs: " + Quoted(path) + " is damaged (" + failure.reason + ") and cannot be written (" +
               refusal.reason + "); its " + std::to_string(values.size()) +
               " readable settings are used, but changes will not be saved this run");
    return true;
  }
  if (failure) return false;
  readOnly = true;
  filePath = path;
  Log::Error("prefs: " + Quoted(path) + " can be read but not written (" + refusal.reason +
             "); its settings are used, but changes will not be saved this run");
  return true;
}

void SettingsStore::OpenDamaged(const std::filesystem::path& path, const OpenFailure& failure) {
  std::vector<SavedRow> rows = ReadableRowsOf(path, false);
  std::string error;
  std::filesystem::path aside = MoveAside(path, error);
  OpenFailure fresh;
  if (!aside.empty()) fresh = OpenDatabase(path.string(), Access::ReadWrite);
  if (aside.empty() || fresh) {
    OpenInMemory();
    Log::Error("prefs: " + Quoted(path) + " is damaged (" + failure.reason + ") and " +
               (aside.empty() ? "could not be moved aside (" + error + ")"
                              : "a fresh file could not be made (" + fresh.reason + ")") +
               "; its " + std::to_string(rows.size()) + " readable rows are kept in memory for this run");
  } else {
    filePath = path;
  }
  // The rows go in with the same statement as every write, so they keep their stored form.
  bool copied = InOneTransaction(db, [&] {
    for (const SavedRow& row : rows) {
      sqlite3_bind_value(upsert, 1, row.key.get());
      sqlite3_bind_value(upsert, 2, row.value.get());
      if (Step(upsert) != SQLITE_DONE) return false;
    }
    return true;
  });
  if (!copied || LoadAll() != SQLITE_OK) {
    Log::Error("prefs: could not copy the readable rows of " + Quoted(path) + "; they are kept in memory for this run");
    values.clear();
    KeepInMemory(rows, values, ReadValue);
  }
  if (filePath.empty()) return;
  if ((failure.code & 0xff) == SQLITE_NOTADB && rows.empty()) {
    Log::Error("prefs: " + Quoted(path) + " is not a settings database (" + failure.reason + "); moved aside to " +
               Quoted(aside) + ", starting a fresh store");
  } else {
    Log::Error("prefs: " + Quoted(path) + " is damaged (" + failure.reason + "); " + std::to_string(values.size()) +
               " readable settings were kept in a fresh file and the damaged one moved aside to " + Quoted(aside));
  }
}

bool SettingsStore::MendAfterFailedWrite(int code, std::string_view key) {
  if (!IsDamaged(code) || mended || filePath.empty() || readOnly) return false;
  mended = true;
  const std::filesystem::path path = filePath;
  auto kept = std::move(values);
  CloseConnection();
  std::string error;
  std::filesystem::path aside = MoveAside(path, error);
  OpenFailure fresh;
  if (!aside.empty()) fresh = OpenDatabase(path.string(), Access::ReadWrite);
  if (aside.empty() || fresh) {
    OpenInMemory();
    Log::Error("prefs: " + Quoted(path) + " was found damaged while saving '" + std::string(key) + "' and " +
               (aside.empty() ? "could not be moved aside (" + error + ")"
                              : "a fresh file could not be made (" + fresh.reason + ")") +
               "; changes are kept in memory for this run");
  }
  // This run's values hold every row read at open and every change since, so they are what the
  // fresh file is made of.
  values = std::move(kept);
  bool copied = InOneTransaction(db, [&] {
    for (const auto& [name, value] : values) {
      sqlite3_bind_text(upsert, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
      if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert, 2, *number);
      } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
      if (Step(upsert) != SQLITE_DONE) return false;
    }
    return true;
  });
  if (!aside.empty() && !fresh) {
    Log::Error("prefs: " + Quoted(path) + " was found damaged while saving '" + std::string(key) + "'; moved aside to " +
               Quoted(aside) + (copied ? ", and this run's " + std::to_string(values.size()) +
                                             " settings were written to a fresh file"
                                       : ", and the fresh file could not be written"));
  }
  return true;
}

void SettingsStore::CloseConnection() {
  for (sqlite3_stmt** statement : {&upsert, &remove, &removeAll, &begin, &commit, &rollback}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (db) sqlite3_close(db);
  db = nullptr;
}

SettingsStore::Value SettingsStore::ReadValue(std::string_view key, sqlite3_value* stored) {
  int type = sqlite3_value_type(stored);
  if (type == SQLITE_INTEGER) {
    std::int64_t number = sqlite3_value_int64(stored);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      Log::Error("prefs: '" + std::string(key) + "' holds " + std::to_string(number) +
                 ", outside the integer range; clamped");
      number = number < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return static_cast<int>(number);
  }
  if (type == SQLITE_FLOAT) {
    double number = sqlite3_value_double(stored);
    if (std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(number);
    }
  }
  // Texts, and reals with a fraction or past int range (as their text, which reads 0 as an integer).
  auto text = reinterpret_cast<const char*>(sqlite3_value_text(stored));
  return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_value_bytes(stored)));
}

int SettingsStore::LoadAll() {
  values.clear();
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    Value value = ReadValue(key, sqlite3_column_value(select, 1));
    values.insert_or_assign(std::move(key), std::move(value));
  }
  sqlite3_finalize(select);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::filesystem::path SettingsStore::MoveAside(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  std::filesystem::path target = WithSuffix(path, ".broken-" + Stamp());
  for (int n = 2; std::filesystem::exists(target, ec); ++n) {
    target = WithSuffix(path, ".broken-" + Stamp() + "-" + std::to_string(n));
  }
  std::filesystem::rename(path, target, ec);
  if (ec) {
    error = ec.message();
    return {};
  }
  // The write-ahead log belongs to the broken file; left in place it would be replayed into the new one.
  std::error_code walEc;
  if (std::filesystem::exists(WithSuffix(path, "-wal"), walEc)) {
    std::filesystem::rename(WithSuffix(path, "-wal"), WithSuffix(target, "-wal"), walEc);
  }
  std::filesystem::remove(WithSuffix(path, "-shm"), walEc);
  return target;
}

}  // namespace engine
