/*
 * Checks the static PlayerPrefs interface: use before a store is opened, persistence through a
 * file, repeated opens and the choice of default path. The open store is shared by the whole
 * process, so the fixture closes it after each test to keep one test's keys out of the next. File
 * tests write under a temporary folder and open the same path again, so what they then read must
 * have come from the file.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "TempFolder.h"

namespace engine {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied before setenv runs, because that call may invalidate the pointer
  // getenv returned. A null value removes the variable, which is not the same as setting it to
  // empty.
  ScopedEnv(const char* name, const char* value) : name(name) {
    if (const char* old = getenv(name)) previous = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

 private:
  const char* name;
  std::optional<std::string> previous;
};

class PlayerPrefsTest : public testing::Test {
 protected:
  void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(PlayerPrefsTest, WorksBeforeAnyStoreIsOpened) {
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 0);
  PlayerPrefs::SetInt("Gold", 7);
  EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 7);
  PlayerPrefs::OpenInMemory();
  EXPECT_FALSE(PlayerPrefs::HasKey("Gold")) << "each in-memory store starts empty";
}

TEST_F(PlayerPrefsTest, FileStoreKeepsValuesAcrossRuns) {
  TempFolder folder;
  const auto path = folder.path / "cats" / "settings.db";
  PlayerPrefs::Open(path);
  PlayerPrefs::SetInt("Gold", 500);
  PlayerPrefs::SetString("UserName", "Mèo");
  PlayerPrefs::SetInt("Diamond", 3);
  PlayerPrefs::DeleteKey("Diamond");
  PlayerPrefs::Close();

  PlayerPrefs::Open(path);
  EXPECT_EQ(PlayerPrefs::Store().FilePath(), path);
  EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 500);
  EXPECT_EQ(PlayerPrefs::GetString("UserName"), "Mèo");
  EXPECT_FALSE(PlayerPrefs::HasKey("Diamond"));
  PlayerPrefs::DeleteAll();
  // Opens over the still open store: DeleteAll must have reached the file, not just the values
  // held in memory.
  PlayerPrefs::Open(path);
  EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
}

// Opening and closing in odd orders: twice, the same file again, an empty path in between.
TEST_F(PlayerPrefsTest, RepeatedOpenAndCloseKeepTheFile) {
  TempFolder folder;
  const auto path = folder.path / "cats" / "settings.db";
  PlayerPrefs::Close();
  PlayerPrefs::Close();
  PlayerPrefs::Open(path);
  PlayerPrefs::Open(path);
  PlayerPrefs::SetInt("Gold", 9);
  PlayerPrefs::Open({});
  EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
  PlayerPrefs::SetInt("Gold", 1);  // memory only
  PlayerPrefs::Open(path);
  PlayerPrefs::Close();
  PlayerPrefs::Open(path);
  EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 9);
}

TEST_F(PlayerPrefsTest, DefaultPathFollowsTheDataFolder) {
  {
    ScopedEnv data("XDG_DATA_HOME", "/data/home");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(PlayerPrefs::DefaultPath(), std::filesystem::path("/data/home/cats/settings.db"));
  }
  {
    // A set but empty XDG_DATA_HOME counts as unset, so the path is built from HOME.
    ScopedEnv data("XDG_DATA_HOME", "");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(PlayerPrefs::DefaultPath(), std::filesystem::path("/home/player/.local/share/cats/settings.db"));
  }
  ScopedEnv data("XDG_DATA_HOME", nullptr);
  ScopedEnv home("HOME", nullptr);
  // With neither variable the path is empty, and opening it still gives a usable store.
  EXPECT_TRUE(PlayerPrefs::DefaultPath().empty());
  PlayerPrefs::Open(PlayerPrefs::DefaultPath());
  PlayerPrefs::SetInt("Gold", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 1);
}

}  // namespace
}  // namespace engine
