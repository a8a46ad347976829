#pragma once
// The key-value store of integers and texts behind PlayerPrefs, kept in one SQLite table.
//
// Contract:
// - An absent integer reads 0 and an absent text the empty text. A key holds one kind at a time:
//   reading an integer key as a text gives the empty text. Reading a text as an integer gives the
//   number when the text is a plain decimal integer in int range ("30", "-7"; a save edited by hand
//   or by an older copy), else 0 with one log line per key. A real in the file reads as an integer
//   when it has no fraction and fits an int (12345.0), else as a text.
// - Outside a write scope, every set or delete is committed before the call returns (one statement
//   each). Inside one (BeginScope/EndScope; the game opens them with PlayerPrefs::Batch), the
//   in-memory copy changes at once and the file gets the scope's changes in one transaction when
//   the outermost scope ends, so a process killed at any instant leaves each scope in the file whole
//   or not at all, and never a half-written value.
// - Reads come from an in-memory copy loaded at open; they never touch the database.
// - A write or scope that fails for a passing reason (the file locked by another process for
//   longer than the write's wait of a few milliseconds, a full disk, an I/O error) is kept pending: the in-memory copy holds it, and the pending scopes are
//   written again, in order and each in its own transaction, at every frame's end (RetryPending,
//   never waiting for the lock) and one last time at quit (FlushPending, waiting up to 2 s). A
//   later change waits behind them, so the file never holds a later change without an earlier one.
//   One log line says that writes are waiting, one that they went through.
// - A scope left open across a wait (a sequence suspended, or the frame's end reached with it open)
//   is a programming error: one log line, and what it holds is committed at once.
// - Bad files and failed writes never stop the game. A file SQLite finds damaged or not a database
//   (at open, by a quick integrity check, or at a later write) is moved aside under a timestamped
//   name and its readable rows (or, after a write, this run's values) are copied into a fresh file.
//   A file that can be read but not written is read, and changes are kept in memory for this run;
//   so are they after a write refused for good (the file made read-only, a failure that is no
//   lock, no full disk and no I/O error). Any other file that cannot be used (a folder, no
//   permission, locked by another process at open) is left where it is and the store runs in
//   memory. Each of these says what and where in one log line.
// Main thread only.
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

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

  // Write scopes (PlayerPrefs::Batch opens them for the game): scopes nest, and the outermost
  // EndScope commits everything set or deleted since the outermost BeginScope in one transaction.
  // An EndScope with no scope open does nothing.
  void BeginScope() { ++scopeDepth; }
  void EndScope();
  int ScopeDepth() const { return scopeDepth; }
  // Commits what the open scopes hold so far, with one error line naming `why` per scope left open
  // (the engine calls this when a sequence suspends or the frame ends inside a scope). The scope
  // stays open; what it is given later commits when it ends.
  void CommitSpannedScope(std::string_view why);

  // Pending writes: scopes and writes that met a lock, a full disk or an I/O error.
  bool HasPendingWrites() const { return !pending.empty(); }
  // The frame's retry: writes the pending scopes in order without waiting for a lock; those that
  // still fail stay pending. Also ends a scope left open across the frame (CommitSpannedScope).
  void RetryPending();
  // The last try at quit: as RetryPending, but waiting up to `maxWait` in all for the lock.
  void FlushPending(std::chrono::milliseconds maxWait);

  // Test hook: after `writes` more statements that change the file (each set, each delete and each
  // COMMIT count as one; BEGIN and ROLLBACK do not), every later such statement fails with `code`
  // without running, until ClearWriteFailure. The failure is handled as a real one of that code
  // (SQLITE_IOERR, SQLITE_BUSY and SQLITE_FULL keep the writes pending).
  void FailWritesAfter(int writes, int code = kInjectedFailureCode);
  void ClearWriteFailure() { failAfter = -1; }
  // Test hook: statements that changed the file since open (each set, delete and COMMIT that ran;
  // a scope of one change runs as one statement without BEGIN and COMMIT), so a test can fail an
  // action at each of its writes in turn.
  int FileWriteCount() const { return fileWrites; }
  static constexpr int kInjectedFailureCode = 10;  // SQLITE_IOERR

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

  // SettingsStore_Write.cpp: writing changes to the file, in scopes, and keeping them pending.
  enum class ChangeKind : std::uint8_t { Set, Delete, DeleteAll };
  // One set or delete as the file gets it. A set's value is a copy of what memory held then.
  struct Change {
    ChangeKind kind;
    std::string key;
    Value value;
  };
  using Scope = std::vector<Change>;
  // A change made now: joins the open scope, queues behind pending writes, or is written at once.
  void Record(ChangeKind kind, std::string_view key, const Value* value);
  // Runs one change's statement (or the injected failure) and returns SQLite's code.
  int RunChange(ChangeKind kind, std::string_view key, const Value* value);
  int RunCommit();
  void RollBack();
  // Writes one scope in one transaction (a scope of one change as one statement); SQLite's code.
  int WriteScope(const Scope& scope);
  // After a write of `key` failed with `code`: true when the failure passes (the caller keeps the
  // scope pending); else drops what is pending and mends a damaged file (which then holds every
  // value) or stops writing for this run.
  bool KeepPending(int code, std::string key);
  // Commits the open scopes' changes, or queues them behind pending writes.
  void CommitOpen();
  // Writes the pending scopes in order until one fails; each BEGIN waits for the lock up to the
  // time left before `deadline` (none when it has passed).
  void WritePending(std::chrono::steady_clock::time_point deadline);
  void SetBusyTimeout(int milliseconds);
  bool Writable() const { return db && !readOnly; }

  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;
  std::filesystem::path filePath;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  bool readOnly = false;  // the file was read at open; changes stay in memory
  bool mended = false;    // a damaged file is replaced at most once per run
  bool inMemoryByChoice = false;  // made by the default constructor, not a fallback
  int scopeDepth = 0;
  Scope open;                 // the open scopes' changes, in order
  std::deque<Scope> pending;  // scopes that met a passing failure, oldest first
  bool spannedReported = false;  // the open scope's span across a wait was logged
  bool waitingReported = false;  // "saving waits" was logged and "went through" not yet
  int lastFailure = 0;           // SQLite's code of the last failed write
  int busyTimeoutMs = -1;        // the connection's current busy timeout
  int fileWrites = 0;
  int failAfter = -1;  // test hook: statements left before the injected failure; -1 when off
  int failCode = kInjectedFailureCode;
  // Keys already reported as holding a text that is not an integer (one line per key, not per read).
  mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> reportedNotInteger;
};

}  // namespace engine
