#pragma once
// The key-value store of integers and texts behind PlayerPrefs, kept in one SQLite table.
//
// Contract:
// - An absent integer reads 0 and an absent text the empty text. A key holds one kind at a time:
//   reading an integer key as a text gives the empty text. Reading a text as an integer gives the
//   number when the text is a plain decimal integer in int range ("30", "-7"; a save edited by hand
//   or by an older copy), else 0 with one log line per key. A real in the file reads as an integer
//   when it has no fraction and fits an int (12345.0), else as a text.
// - Every set or delete is committed before the call returns (one autocommit statement each), so a
//   process killed at any instant keeps every write it had made and never a half-written value.
// - Reads come from an in-memory copy loaded at open; they never touch the database.
// - Bad files and failed writes never stop the game. A file SQLite finds damaged or not a database
//   (at open, by a quick integrity check, or at a later write) is moved aside under a timestamped
//   name and its readable rows are copied into a fresh file. A file that can be read but not
//   written is read, and changes are kept in memory for this run. Any other file that cannot be
//   used (a folder, no permission, locked by another process) is left where it is and the store
//   runs in memory. A write that fails (full disk, locked file) is logged and the value kept in
//   memory for this run. Each of these says what and where in one log line.
// Main thread only.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace engine {

class SettingsStore {
 public:
  // A store in memory only (tests, and the fallback when no file can be used).
  SettingsStore();
  // A store kept in the database file at `path`; missing folders are created. Falls back to memory
  // (with a log line) when the file cannot be used at all.
  explicit SettingsStore(const std::filesystem::path& path);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  int GetInt(std::string_view key) const;
  void SetInt(std::string_view key, int value);
  // A copy of the text, so it stays valid whatever is set later.
  std::string GetString(std::string_view key) const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // The database file in use (perhaps read only); empty when the store lives in memory only.
  const std::filesystem::path& FilePath() const { return filePath; }
  // Whether a set reaches the store's file: false for a file that could only be read and for the
  // memory fallback after a file could not be used; a store made in memory on purpose (tests)
  // counts as writable. Callers about to write something the player must not lose ask first.
  bool WritesReachFile() const { return db != nullptr && !readOnly && (inMemoryByChoice || !filePath.empty()); }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Value = std::variant<int, std::string>;

  enum class Access { ReadWrite, ReadOnly, Immutable };
  // Why an open failed: SQLite's extended code (0 when the open worked) and a line for the log.
  struct OpenFailure {
    int code = 0;
    std::string reason;
    explicit operator bool() const { return code != 0; }
  };

  // SettingsStore_Open.cpp: opening, and mending a damaged file.
  OpenFailure OpenDatabase(const std::string& path, Access access);
  bool OpenReadOnly(const std::filesystem::path& path, const OpenFailure& refusal);
  void OpenDamaged(const std::filesystem::path& path, const OpenFailure& failure);
  void OpenInMemory();
  // After a write failed with `code`: when the file is damaged and was not mended yet this run,
  // replaces it by a fresh file holding this run's values and returns true (the caller retries).
  bool MendAfterFailedWrite(int code, std::string_view key);
  void CloseConnection();
  int LoadAll();
  // The cached form of a stored value: integers (and reals that are whole ints) as int, else text.
  static Value ReadValue(std::string_view key, sqlite3_value* stored);
  std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error);

  // SettingsStore.cpp
  // Runs one prepared statement to its end, resets it and returns SQLite's code.
  static int Step(sqlite3_stmt* statement);
  void ReportFailedWrite(int code, std::string_view what, std::string_view key);
  void Write(std::string_view key, const Value& value);

  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;
  std::filesystem::path filePath;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  bool readOnly = false;  // the file was read at open; changes stay in memory
  bool mended = false;    // a damaged file is replaced at most once per run
  bool inMemoryByChoice = false;  // made by the default constructor, not a fallback
  // Keys already reported as holding a text that is not an integer (one line per key, not per read).
  mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> reportedNotInteger;
};

}  // namespace engine
