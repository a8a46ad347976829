#pragma once
// The key-value store of integers and texts behind PlayerPrefs, kept in one SQLite table.
//
// Contract:
// - An absent integer reads 0 and an absent text the empty text. A key holds one kind at a time:
//   reading a text key as an integer gives 0, and the other way round the empty text.
// - Every set or delete is committed before the call returns (one autocommit statement each), so a
//   process killed at any instant keeps every write it had made and never a half-written value.
// - Reads come from an in-memory copy loaded at open; they never touch the database.
// - Bad files and failed writes never stop the game: a file that is not a database is moved aside
//   and a fresh one made; a write that fails (full disk, locked file) is logged and the value kept
//   in memory for this run.
// Main thread only.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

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

  // The database file in use; empty when the store lives in memory only.
  const std::filesystem::path& FilePath() const { return filePath; }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Value = std::variant<int, std::string>;

  enum class OpenResult { Ok, NotADatabase, Failed };
  OpenResult OpenDatabase(const std::string& uri);
  void CloseDatabase();
  bool LoadAll();
  void MoveAside(const std::filesystem::path& path);
  // Runs one prepared statement to its end and resets it; false (with a log line) on failure.
  bool Run(sqlite3_stmt* statement, std::string_view what, std::string_view key);
  void Write(std::string_view key, const Value& value);

  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;
  std::filesystem::path filePath;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
};

}  // namespace engine
