// PlayerPrefs::Batch with the engine's frame: a scope left open across a wait is ended there, and
// writes that met a lock go in at a later frame's end or at quit.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A key's value in the file as text, read by a connection of its own; empty when absent.
std::string FileValue(const std::filesystem::path& path, const char* key) {
  sqlite3* db = nullptr;
  std::string value;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(query) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return value;
}

// Holds the file's write lock from another connection until Release.
class Lock {
 public:
  explicit Lock(const std::filesystem::path& path) {
    sqlite3_open(path.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~Lock() { Release(); }
  void Release() {
    if (!db) return;
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    db = nullptr;
  }

 private:
  sqlite3* db = nullptr;
};

class Saver : public Behaviour {
 public:
  // One action's writes with a wait in the middle: the fault the store must catch.
  Coroutine PayAcrossAWait() {
    PlayerPrefs::Batch batch;
    PlayerPrefs::SetInt("Gold", 110);
    co_await NextFrame{};
    PlayerPrefs::SetInt("Cookie", 12);
  }
};

class PlayerPrefsBatchTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    ASSERT_FALSE(folder.path.empty());
    PlayerPrefs::Open(Path());
    Log::Clear();
  }
  void TearDown() override {
    PlayerPrefs::OpenInMemory();
    TestWorld::TearDown();
  }
  std::filesystem::path Path() const { return folder.path / "settings.db"; }

  TempFolder folder;
};

TEST_F(PlayerPrefsBatchTest, ABatchAcrossASequenceWaitIsLoggedAndCommittedThere) {
  auto* saver = GameObject::Create("saver")->AddComponent<Saver>();
  saver->StartCoroutine(saver->PayAcrossAWait());
  // The first segment suspended with the scope open: what it held is in the file already.
  EXPECT_EQ(Log::CountContaining("prefs: a write scope was left open across a wait (a sequence waited"), 1u);
  EXPECT_EQ(FileValue(Path(), "Gold"), "110");
  RunFrames(2);
  EXPECT_EQ(FileValue(Path(), "Cookie"), "12");
  EXPECT_EQ(PlayerPrefs::Store().ScopeDepth(), 0);
  EXPECT_EQ(Log::CountContaining("left open across a wait"), 1u);

  // A batch kept past the frame's end is caught there.
  auto kept = std::make_unique<PlayerPrefs::Batch>();
  PlayerPrefs::SetInt("Diamond", 3);
  RunFrames(1);
  EXPECT_EQ(Log::CountContaining("(the frame ended with it open)"), 1u);
  EXPECT_EQ(FileValue(Path(), "Diamond"), "3");
  kept.reset();
  EXPECT_EQ(PlayerPrefs::Store().ScopeDepth(), 0);
}

TEST_F(PlayerPrefsBatchTest, WritesBehindALockGoInAtALaterFrameAndAtQuit) {
  PlayerPrefs::SetInt("Gold", 10);
  {
    Lock lock(Path());
    PlayerPrefs::SetMany({{"Gold", 110}, {"Fragment", std::string("hero 3")}});
    EXPECT_TRUE(PlayerPrefs::Store().HasPendingWrites());
    RunFrames(3);
    EXPECT_EQ(FileValue(Path(), "Gold"), "10");
  }
  RunFrames(1);
  EXPECT_FALSE(PlayerPrefs::Store().HasPendingWrites());
  EXPECT_EQ(FileValue(Path(), "Gold"), "110");
  EXPECT_EQ(FileValue(Path(), "Fragment"), "hero 3");

  // At quit the game waits for a lock that is let go soon.
  auto lock = std::make_unique<Lock>(Path());
  PlayerPrefs::SetInt("MissionCount", 3);
  ASSERT_TRUE(PlayerPrefs::Store().HasPendingWrites());
  std::thread releaser([&] {
    std::this_thread::sleep_for(300ms);
    lock.reset();
  });
  Application::Quit();
  releaser.join();
  EXPECT_FALSE(PlayerPrefs::Store().HasPendingWrites());
  EXPECT_EQ(FileValue(Path(), "MissionCount"), "3");
}

}  // namespace
}  // namespace engine
