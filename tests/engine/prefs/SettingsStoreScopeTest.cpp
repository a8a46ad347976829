// Write scopes and pending writes of the settings store: a scope reaches the file whole or not at
// all, and writes that meet a lock or a failure wait and go in, in order.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/SettingsStore.h"

namespace engine {
namespace {

using Rows = std::map<std::string, std::string>;
using namespace std::chrono_literals;

// Every row of the file as text, read by a connection of its own.
Rows FileRows(const std::filesystem::path& path) {
  Rows rows;
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM prefs", -1, &query, nullptr) == SQLITE_OK) {
    while (sqlite3_step(query) == SQLITE_ROW) {
      rows[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))] =
          reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
    }
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return rows;
}

// Another process holding the save's write lock: a connection of its own that takes it at once
// and lets it go after `hold`, on a thread of its own.
class LockHolder {
 public:
  LockHolder(const std::filesystem::path& path, std::chrono::milliseconds hold) {
    thread = std::thread([this, path, hold] {
      sqlite3* db = nullptr;
      sqlite3_open(path.c_str(), &db);
      locked = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
      taken = true;
      std::this_thread::sleep_for(hold);
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      released = true;
    });
    while (!taken) std::this_thread::yield();
  }
  ~LockHolder() { thread.join(); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  std::atomic<bool> taken{false};
  std::atomic<bool> locked{false};
  std::atomic<bool> released{false};

 private:
  std::thread thread;
};

class SettingsStoreScopeTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.path.empty());
    Log::Clear();
  }
  std::filesystem::path DbPath() const { return folder.path / "settings.db"; }

  TempFolder folder;
};

// A stage win's keys, as one player action writes them.
void PayWin(SettingsStore& store, int gold) {
  store.BeginScope();
  store.SetInt("LevelGamePlay", 5);
  store.SetString("Fragment", "hero 3");
  store.SetInt("FirstClear4", 1);
  store.SetInt("Diamond", 50);
  store.SetInt("Gold", gold);
  store.SetInt("Cookie", 12);
  store.EndScope();
}

TEST_F(SettingsStoreScopeTest, NestedScopesReachTheFileTogetherAtTheOutermostEnd) {
  SettingsStore store(DbPath());
  store.SetInt("Gold", 10);
  store.SetInt("Old", 1);
  const int writesBefore = store.FileWriteCount();

  store.BeginScope();
  store.SetInt("Gold", 20);
  store.BeginScope();  // the inner scope joins the outer one
  store.SetString("HeroInfo", "{}");
  store.DeleteKey("Old");
  store.EndScope();
  EXPECT_EQ(store.ScopeDepth(), 1);
  // Memory has every change at once; another connection sees none of them while the scope lives.
  EXPECT_EQ(store.GetInt("Gold"), 20);
  EXPECT_EQ(store.GetString("HeroInfo"), "{}");
  EXPECT_FALSE(store.HasKey("Old"));
  EXPECT_EQ(FileRows(DbPath()), (Rows{{"Gold", "10"}, {"Old", "1"}}));
  store.EndScope();

  EXPECT_EQ(FileRows(DbPath()), (Rows{{"Gold", "20"}, {"HeroInfo", "{}"}}));
  EXPECT_EQ(store.FileWriteCount() - writesBefore, 4) << "three changes and one COMMIT";
  EXPECT_FALSE(store.HasPendingWrites());
  store.EndScope();  // one too many: nothing happens
  EXPECT_EQ(store.ScopeDepth(), 0);
}

// The game's actions in order: a scope, a lone write, a scope ending in a delete. A failure at any
// write leaves the file with a prefix of those actions, each whole, and memory with all of them;
// once the failure passes, the retry writes the rest in order.
TEST_F(SettingsStoreScopeTest, AFailureAtAnyWriteLeavesWholeActionsInOrder) {
  const Rows base = {{"Gold", "10"}, {"Old", "x"}};
  auto seed = [&] {
    std::filesystem::remove(DbPath());
    std::filesystem::remove(DbPath().string() + "-wal");
    std::filesystem::remove(DbPath().string() + "-shm");
    SettingsStore store(DbPath());
    store.SetInt("Gold", 10);
    store.SetString("Old", "x");
  };
  auto act = [](SettingsStore& store) {
    PayWin(store, 110);
    store.SetInt("MissionCount", 3);
    store.BeginScope();
    store.SetInt("Gem1", 0);
    store.SetInt("Gem2", 7);
    store.DeleteKey("Old");
    store.EndScope();
  };
  Rows win = base;
  for (const auto& [key, value] : Rows{{"LevelGamePlay", "5"}, {"Fragment", "hero 3"}, {"FirstClear4", "1"},
                                        {"Diamond", "50"}, {"Gold", "110"}, {"Cookie", "12"}}) {
    win[key] = value;
  }
  Rows mission = win;
  mission["MissionCount"] = "3";
  Rows all = mission;
  all["Gem1"] = "0";
  all["Gem2"] = "7";
  all.erase("Old");
  const std::vector<Rows> prefixes = {base, win, mission, all};

  seed();
  int total = 0;
  {
    SettingsStore store(DbPath());
    act(store);
    total = store.FileWriteCount();
  }
  ASSERT_EQ(total, 7 + 1 + 4) << "six sets and a COMMIT, one lone set, three changes and a COMMIT";
  ASSERT_EQ(FileRows(DbPath()), all);

  for (int n = 0; n <= total; ++n) {
    for (int code : {SQLITE_IOERR, SQLITE_BUSY, SQLITE_FULL}) {
      SCOPED_TRACE("failing after " + std::to_string(n) + " writes with " + sqlite3_errstr(code));
      seed();
      Rows kept;
      {
        SettingsStore store(DbPath());
        store.FailWritesAfter(n, code);
        act(store);
        EXPECT_EQ(store.GetInt("Gold"), 110);
        EXPECT_EQ(store.GetInt("MissionCount"), 3);
        EXPECT_EQ(store.GetInt("Gem2"), 7);
        EXPECT_FALSE(store.HasKey("Old"));
        EXPECT_EQ(store.HasPendingWrites(), n < total);
        kept = FileRows(DbPath());
        EXPECT_NE(std::find(prefixes.begin(), prefixes.end(), kept), prefixes.end());
        store.RetryPending();  // still failing: nothing more reaches the file
        EXPECT_EQ(FileRows(DbPath()), kept);
      }
      // The store closed with the failure still on: reopening finds whole actions only.
      SettingsStore reopened(DbPath());
      EXPECT_EQ(reopened.GetInt("Gold"), kept == base ? 10 : 110);
      EXPECT_NE(std::find(prefixes.begin(), prefixes.end(), FileRows(DbPath())), prefixes.end());
      if (n < total) {
        EXPECT_EQ(Log::CountContaining("prefs: saving waits"), 1u);
        EXPECT_EQ(Log::CountContaining("could not be saved before the store closed"), 1u);
      }
      Log::Clear();
    }
  }

  // The same failures, cleared while the game runs: the next frame's retry writes everything.
  for (int n = 0; n < total; ++n) {
    SCOPED_TRACE("failing after " + std::to_string(n) + " writes, then cleared");
    seed();
    SettingsStore store(DbPath());
    store.FailWritesAfter(n);
    act(store);
    ASSERT_TRUE(store.HasPendingWrites());
    store.ClearWriteFailure();
    store.RetryPending();
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(FileRows(DbPath()), all);
    EXPECT_EQ(Log::CountContaining("prefs: the waiting writes went through"), 1u);
    Log::Clear();
  }
}

// A second process holds the write lock for two seconds while a win is paid: memory has the win at
// once, the file gets nothing while the lock is held, and after it the frames' retries write the
// win whole, then the mission count that came later. No frame waits for the lock.
TEST_F(SettingsStoreScopeTest, AWinPaidDuringALockIsSavedWholeAfterIt) {
  SettingsStore store(DbPath());
  store.SetInt("Gold", 10);
  LockHolder lock(DbPath(), 2000ms);
  ASSERT_TRUE(lock.locked);

  PayWin(store, 110);
  store.SetInt("MissionCount", 3);
  EXPECT_EQ(store.GetInt("Gold"), 110);
  EXPECT_EQ(store.GetInt("MissionCount"), 3);
  EXPECT_TRUE(store.HasPendingWrites());
  EXPECT_EQ(Log::CountContaining("prefs: saving waits"), 1u);

  auto slowest = std::chrono::steady_clock::duration::zero();
  const auto giveUp = std::chrono::steady_clock::now() + 10s;
  while (store.HasPendingWrites() && std::chrono::steady_clock::now() < giveUp) {
    auto start = std::chrono::steady_clock::now();
    store.RetryPending();
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    // Until everything went in, nothing did: the win and the later write wait together.
    if (store.HasPendingWrites()) {
      EXPECT_EQ(FileRows(DbPath()), (Rows{{"Gold", "10"}}));
    }
    std::this_thread::sleep_for(16ms);
  }
  EXPECT_TRUE(lock.released);
  EXPECT_FALSE(store.HasPendingWrites());
  EXPECT_LT(slowest, 50ms) << "a frame's retry does not wait for the lock";
  EXPECT_EQ(Log::CountContaining("prefs: saving waits"), 1u);
  EXPECT_EQ(Log::CountContaining("prefs: the waiting writes went through"), 1u);

  SettingsStore reopened(DbPath());
  EXPECT_EQ(reopened.GetInt("Gold"), 110);
  EXPECT_EQ(reopened.GetInt("Cookie"), 12);
  EXPECT_EQ(reopened.GetInt("LevelGamePlay"), 5);
  EXPECT_EQ(reopened.GetInt("MissionCount"), 3);
}

// At quit the waiting writes wait for the lock as long as they are allowed to, and no longer.
TEST_F(SettingsStoreScopeTest, TheQuitFlushWaitsForTheLockWithinItsTime) {
  struct Case {
    std::chrono::milliseconds hold;
    std::chrono::milliseconds maxWait;
    bool saved;
  };
  for (const Case& c : {Case{300ms, 2000ms, true}, Case{1500ms, 200ms, false}}) {
    SCOPED_TRACE("lock held " + std::to_string(c.hold.count()) + " ms, waiting up to " +
                 std::to_string(c.maxWait.count()) + " ms");
    std::filesystem::remove(DbPath());
    Log::Clear();
    SettingsStore store(DbPath());
    LockHolder lock(DbPath(), c.hold);
    PayWin(store, 110);
    ASSERT_TRUE(store.HasPendingWrites());
    auto start = std::chrono::steady_clock::now();
    store.FlushPending(c.maxWait);
    auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(store.HasPendingWrites(), !c.saved);
    EXPECT_LT(spent, c.maxWait + 300ms);
    if (c.saved) {
      EXPECT_EQ(FileRows(DbPath()).at("Gold"), "110");
    } else {
      EXPECT_GE(spent, c.maxWait - 20ms);
      EXPECT_TRUE(FileRows(DbPath()).empty());
      EXPECT_EQ(Log::CountContaining("waiting writes could not be saved within 200 ms"), 1u);
    }
  }
}

// A write refused for good (here the file made read-only under the game) stops the file's writes
// for this run rather than saving later actions without that one.
TEST_F(SettingsStoreScopeTest, AWriteRefusedForGoodKeepsLaterChangesInMemory) {
  SettingsStore store(DbPath());
  store.SetInt("Gold", 10);
  store.FailWritesAfter(1, SQLITE_READONLY);
  PayWin(store, 110);
  store.ClearWriteFailure();
  store.SetInt("MissionCount", 3);
  EXPECT_FALSE(store.HasPendingWrites());
  EXPECT_EQ(store.GetInt("MissionCount"), 3);
  EXPECT_EQ(FileRows(DbPath()), (Rows{{"Gold", "10"}}));
  EXPECT_EQ(Log::CountContaining("the file is not written again this run"), 1u);
}

}  // namespace
}  // namespace engine
