// Writing the store's changes to its file: one statement for a lone change, one transaction for a
// scope, and a queue of pending scopes while the file cannot take them (a lock, a full disk).
#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/SettingsStore.h"

namespace engine {
namespace {

// A change made by the game waits this long for another process's lock before it is kept pending;
// a frame must not stall on it.
constexpr int kWriteBusyTimeoutMs = 4;
// A store closed with writes pending (another file opened, the game ending) gives them this long.
constexpr std::chrono::milliseconds kCloseWait{100};

void BindKey(sqlite3_stmt* statement, std::string_view key) {
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// Failures that pass by themselves: another process's lock, a full disk, an I/O error.
bool Passes(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

}  // namespace

SettingsStore::~SettingsStore() {
  if (scopeDepth > 0) {
    scopeDepth = 1;
    EndScope();
  }
  if (!pending.empty()) {
    WritePending(std::chrono::steady_clock::now() + kCloseWait);
    if (!pending.empty()) {
      Log::Error("prefs: " + std::to_string(pending.size()) + " waiting writes could not be saved before the store " +
                 "closed (" + sqlite3_errstr(lastFailure) + "); this run's last changes are lost");
    }
  }
  CloseConnection();
}

void SettingsStore::FailWritesAfter(int writes, int code) {
  failAfter = std::max(writes, 0);
  failCode = code;
}

void SettingsStore::SetBusyTimeout(int milliseconds) {
  if (milliseconds == busyTimeoutMs || !db) return;
  sqlite3_busy_timeout(db, milliseconds);
  busyTimeoutMs = milliseconds;
}

int SettingsStore::RunChange(ChangeKind kind, std::string_view key, const Value* value) {
  if (failAfter == 0) return failCode;
  if (failAfter > 0) --failAfter;
  sqlite3_stmt* statement = removeAll;
  if (kind == ChangeKind::Set) {
    statement = upsert;
    BindKey(upsert, key);
    if (const int* number = std::get_if<int>(value)) {
      sqlite3_bind_int(upsert, 2, *number);
    } else {
      const std::string& text = std::get<std::string>(*value);
      sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
  } else if (kind == ChangeKind::Delete) {
    statement = remove;
    BindKey(remove, key);
  }
  int rc = Step(statement);
  if (rc == SQLITE_DONE) ++fileWrites;
  return rc;
}

int SettingsStore::RunCommit() {
  if (failAfter == 0) return failCode;
  if (failAfter > 0) --failAfter;
  int rc = Step(commit);
  if (rc == SQLITE_DONE) ++fileWrites;
  return rc;
}

void SettingsStore::RollBack() {
  // SQLite ends the transaction itself after some failures (a full disk, an I/O error).
  if (!sqlite3_get_autocommit(db)) Step(rollback);
}

int SettingsStore::WriteScope(const Scope& scope) {
  if (scope.empty()) return SQLITE_DONE;
  if (scope.size() == 1) return RunChange(scope[0].kind, scope[0].key, &scope[0].value);
  // IMMEDIATE takes the write lock first, so a lock held elsewhere fails here, before any change.
  int rc = Step(begin);
  if (rc != SQLITE_DONE) {
    RollBack();
    return rc;
  }
  for (const Change& change : scope) {
    rc = RunChange(change.kind, change.key, &change.value);
    if (rc != SQLITE_DONE) {
      RollBack();
      return rc;
    }
  }
  rc = RunCommit();
  if (rc != SQLITE_DONE) RollBack();
  return rc;
}

bool SettingsStore::KeepPending(int code, std::string key) {
  lastFailure = code;
  if (Passes(code)) {
    if (!waitingReported) {
      waitingReported = true;
      Log::Error(std::string("prefs: saving waits (") + sqlite3_errstr(code) +
                 "); the changes are kept in memory and written, in order, as soon as the file takes them");
    }
    return true;
  }
  // A mend writes every value of this run into a fresh file, pending ones included.
  bool wasWaiting = waitingReported;
  pending.clear();
  waitingReported = false;
  if (MendAfterFailedWrite(code, key)) {
    if (wasWaiting) Log::Error("prefs: the waiting writes went through (in the mended file)");
    return false;
  }
  // Writing on after a scope that can never be written would leave the file with later changes
  // and without that one; the file keeps what it has.
  readOnly = true;
  Log::Error("prefs: could not save '" + key + "': " + sqlite3_errstr(code) +
             "; the file is not written again this run and changes are kept in memory for this run");
  return false;
}

void SettingsStore::Record(ChangeKind kind, std::string_view key, const Value* value) {
  if (!Writable()) return;
  auto change = [&] { return Change{kind, std::string(key), value ? *value : Value{}}; };
  if (scopeDepth > 0) {
    open.push_back(change());
    return;
  }
  if (!pending.empty()) {  // behind the waiting ones, so the file never holds it without them
    pending.push_back(Scope{change()});
    return;
  }
  SetBusyTimeout(kWriteBusyTimeoutMs);
  int rc = RunChange(kind, key, value);
  if (rc == SQLITE_DONE) return;
  if (KeepPending(rc, std::string(kind == ChangeKind::DeleteAll ? "all keys" : key))) {
    pending.push_back(Scope{change()});
  }
}

void SettingsStore::CommitOpen() {
  if (open.empty()) return;
  if (!pending.empty()) {
    pending.push_back(std::exchange(open, {}));
    return;
  }
  SetBusyTimeout(kWriteBusyTimeoutMs);
  int rc = WriteScope(open);
  if (rc != SQLITE_DONE && KeepPending(rc, open.front().key)) {
    pending.push_back(std::exchange(open, {}));
  }
  open.clear();  // keeps its buffer for the next scope
}

void SettingsStore::EndScope() {
  if (scopeDepth == 0 || --scopeDepth > 0) return;
  spannedReported = false;
  CommitOpen();
}

void SettingsStore::CommitSpannedScope(std::string_view why) {
  if (scopeDepth == 0) return;
  if (!spannedReported) {
    spannedReported = true;
    Log::Error("prefs: a write scope was left open across a wait (" + std::string(why) + "); its " +
               std::to_string(open.size()) + " changes are saved now, not as one with what follows");
  }
  CommitOpen();
}

void SettingsStore::WritePending(std::chrono::steady_clock::time_point deadline) {
  while (!pending.empty() && Writable()) {
    auto now = std::chrono::steady_clock::now();
    auto left = deadline > now ? std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count() : 0;
    SetBusyTimeout(static_cast<int>(left));
    int rc = WriteScope(pending.front());
    if (rc == SQLITE_DONE) {
      pending.pop_front();
      continue;
    }
    const Change& first = pending.front().front();
    if (KeepPending(rc, first.kind == ChangeKind::DeleteAll ? "all keys" : first.key)) break;
  }
  if (pending.empty() && waitingReported) {
    waitingReported = false;
    Log::Error("prefs: the waiting writes went through; the file holds every change again");
  }
}

void SettingsStore::RetryPending() {
  if (scopeDepth > 0) CommitSpannedScope("the frame ended with it open");
  if (!pending.empty()) WritePending(std::chrono::steady_clock::now());
}

void SettingsStore::FlushPending(std::chrono::milliseconds maxWait) {
  if (pending.empty()) return;
  WritePending(std::chrono::steady_clock::now() + maxWait);
  if (!pending.empty()) {
    Log::Error("prefs: " + std::to_string(pending.size()) + " waiting writes could not be saved within " +
               std::to_string(maxWait.count()) + " ms (" + sqlite3_errstr(lastFailure) + ")");
  }
}

}  // namespace engine
