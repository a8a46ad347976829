#include "engine/prefs/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "TempFolder.h"

namespace engine {
namespace {

class SettingsStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // With an empty folder path DbPath would be relative, and the tests would write into the
    // working directory.
    ASSERT_FALSE(folder.path.empty());
    Log::Clear();
  }
  // Nothing in the fixture creates the "data" folder, so a store opened here has to make it.
  std::filesystem::path DbPath() const { return folder.path / "data" / "settings.db"; }

  TempFolder folder;
};

// Shaped like the saved hero roster: about 30 entries of a few fields each, a few KB in all.
std::string RosterText() {
  std::ostringstream text;
  text << "{\"heroInfo\":[";
  for (int i = 0; i < 30; ++i) {
    text << (i ? "," : "") << "{\"level\":" << i + 1
         << ",\"star\":2,\"idSkill_Lw\":-1,\"numberFragment\":7,\"maxFragment\":20,\"isUnlock\":true,"
            "\"slot\":[8,0,14],\"isUnlockSkill\":false,\"buySkill\":[1,0,0,1,0]}";
  }
  text << "],\"idAvatar\":4,\"nameUser\":\"Mèo \\\"Boss\\\"\",\"pointPvP\":0}";
  return text.str();
}

TEST_F(SettingsStoreTest, AbsentKeysReadDefaultsAndKindsDoNotMix) {
  SettingsStore store;
  EXPECT_EQ(store.GetInt("Gold"), 0);
  EXPECT_EQ(store.GetString("UserName"), "");
  EXPECT_FALSE(store.HasKey("Gold"));

  // A text whose number is far outside int range: GetInt gives the default 0, not a cut-down
  // value.
  store.SetString("NextDay", "-8585000000000000000");
  store.SetInt("Gold", 250);
  EXPECT_EQ(store.GetInt("NextDay"), 0);
  EXPECT_EQ(store.GetString("Gold"), "");
  EXPECT_TRUE(store.HasKey("NextDay"));

  // A key rewritten with the other kind takes the new kind.
  store.SetInt("NextDay", 3);
  EXPECT_EQ(store.GetInt("NextDay"), 3);
  EXPECT_EQ(store.GetString("NextDay"), "");
}

TEST_F(SettingsStoreTest, ValuesRoundTripThroughTheFile) {
  struct TextCase {
    std::string key;
    std::string value;
  };
  // The explicit length 12 (6 + 1 + 5) keeps the bytes after the NUL, where a plain literal would
  // end at "before". The key with SQL in it would damage the table if keys were pasted into
  // statements instead of being bound as parameters.
  const std::vector<TextCase> texts = {
      {"HeroInfo", RosterText()},
      {"UserName", "Nguyễn Văn Mèo 🐱"},
      {"quotes", "it's \"quoted\"\nsecond line\r\n\ttab, comma; semicolon"},
      {"x'); DELETE FROM prefs; --", "a key that looks like SQL"},
      {"nul", std::string("before\0after", 12)},
      {"empty", ""},
      {"big", std::string(200000, 'z')},
  };
  const std::vector<std::pair<std::string, int>> ints = {{"Gold", 123456}, {"min", INT_MIN}, {"max", INT_MAX},
                                                         {"neg", -1}};
  {
    SettingsStore store(DbPath());
    ASSERT_EQ(store.FilePath(), DbPath());
    for (const auto& [key, value] : texts) store.SetString(key, value);
    for (const auto& [key, value] : ints) store.SetInt(key, value);
    // Read back while still open first, so a failure here points at the live store and one further
    // down at the file.
    for (const auto& [key, value] : texts) EXPECT_EQ(store.GetString(key), value) << key;
  }
  SettingsStore reopened(DbPath());
  for (const auto& [key, value] : texts) {
    EXPECT_TRUE(reopened.HasKey(key)) << key;
    EXPECT_EQ(reopened.GetString(key), value) << key;
  }
  for (const auto& [key, value] : ints) EXPECT_EQ(reopened.GetInt(key), value) << key;
  EXPECT_FALSE(Log::Contains("prefs:")) << "no errors expected";
}

// Keys are whatever bytes the game passes: a NUL inside a key, a key that is another's prefix up to
// the NUL, and very long keys stay distinct, survive a reopen and delete one by one.
TEST_F(SettingsStoreTest, OddKeysStayDistinctAcrossReopen) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {std::string("a\0b", 3), "nul inside"},
      {std::string("a\0c", 3), "same prefix, other tail"},
      {"a", "prefix alone"},
      {std::string("\0", 1), "only a nul"},
      {"", "empty key"},
      {std::string(100000, 'k'), "long key"},
      {std::string(100000, 'k') + "2", "long key, one more byte"},
      {std::string("\xFF\xFE bad utf-8", 13), std::string("\xC3\x28", 2)},
  };
  {
    SettingsStore store(DbPath());
    for (const auto& [key, value] : cases) store.SetString(key, value);
    store.SetInt(std::string("n\0", 2), 5);
  }
  {
    SettingsStore store(DbPath());
    for (const auto& [key, value] : cases) EXPECT_EQ(store.GetString(key), value) << value;
    EXPECT_EQ(store.GetInt(std::string("n\0", 2)), 5);
    // Only "n" followed by a NUL was stored; finding "n" would mean the key had been cut at the
    // NUL somewhere.
    EXPECT_FALSE(store.HasKey("n"));
    store.DeleteKey(std::string("a\0b", 3));
    store.DeleteKey(std::string(100000, 'k'));
  }
  SettingsStore store(DbPath());
  EXPECT_FALSE(store.HasKey(std::string("a\0b", 3)));
  EXPECT_FALSE(store.HasKey(std::string(100000, 'k')));
  EXPECT_EQ(store.GetString(std::string("a\0c", 3)), "same prefix, other tail");
  EXPECT_EQ(store.GetString("a"), "prefix alone");
  EXPECT_EQ(store.GetString(std::string(100000, 'k') + "2"), "long key, one more byte");
  EXPECT_FALSE(Log::Contains("prefs:")) << "no errors expected";
}

// Two stores on one file (a store left open while the game opens it again): both keep working and
// the later one's writes are what a fresh open reads.
TEST_F(SettingsStoreTest, TwoStoresOnOneFileBothWrite) {
  // Held by pointer so that the test decides when each one closes: first goes while second is
  // open, and second must still be able to write.
  auto first = std::make_unique<SettingsStore>(DbPath());
  first->SetInt("Gold", 1);
  auto second = std::make_unique<SettingsStore>(DbPath());
  EXPECT_EQ(second->GetInt("Gold"), 1);
  second->SetInt("Gold", 2);
  // Written after second has changed Gold: this write must add its own key without putting first's
  // older Gold of 1 back.
  first->SetInt("Diamond", 7);
  first.reset();
  second->SetInt("Energy", 3);
  second.reset();
  SettingsStore store(DbPath());
  EXPECT_EQ(store.GetInt("Gold"), 2);
  EXPECT_EQ(store.GetInt("Diamond"), 7);
  EXPECT_EQ(store.GetInt("Energy"), 3);
  EXPECT_FALSE(Log::Contains("prefs:")) << "no errors expected";
}

TEST_F(SettingsStoreTest, OverwritesAndDeletesPersist) {
  {
    SettingsStore store(DbPath());
    store.SetInt("Gold", 1);
    store.SetInt("Gold", 2);
    store.SetString("HeroInfo", "long text");
    store.SetString("HeroInfo", "short");
    store.SetInt("Diamond", 5);
    store.SetInt("Energy", 9);
    store.DeleteKey("Diamond");
    // Deleting a key that was never set does nothing and leaves the other keys alone.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("Diamond"));
  }
  {
    SettingsStore store(DbPath());
    EXPECT_EQ(store.GetInt("Gold"), 2);
    EXPECT_EQ(store.GetString("HeroInfo"), "short");
    EXPECT_FALSE(store.HasKey("Diamond"));
    EXPECT_EQ(store.GetInt("Energy"), 9);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Gold"));
  }
  // A third open shows that DeleteAll emptied the file as well as the store it was called on.
  SettingsStore store(DbPath());
  EXPECT_FALSE(store.HasKey("Gold"));
  EXPECT_FALSE(store.HasKey("Energy"));
}

// Text of write i: long enough to span several database pages, so a torn write would show.
std::string KillText(int i) { return std::to_string(i) + ":" + std::string(3000 + (i % 7) * 700, char('a' + i % 26)); }

TEST_F(SettingsStoreTest, KilledWriterKeepsEveryAcknowledgedWrite) {
  // The child reports each finished write through this pipe, so the parent knows which ones must
  // survive the kill.
  int acks[2];
  ASSERT_EQ(pipe(acks), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child stays in this endless loop until it is killed, so it never returns into the test
  // runner.
  if (child == 0) {
    close(acks[0]);
    SettingsStore store(DbPath());
    for (int i = 0;; ++i) {
      store.SetString("k" + std::to_string(i), KillText(i));
      store.SetInt("last", i);
      // Sent only after both writes have returned, so a received i vouches for "k<i>" and for
      // "last". _exit skips destructors, which keeps the child from removing the temporary folder
      // the parent still needs.
      if (write(acks[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  // The parent must drop its own write end, or the draining loop below would never see the end of
  // the pipe and would block for good.
  close(acks[1]);
  int acknowledged = -1;
  int received = 0;
  while (acknowledged < 150 && read(acks[0], &received, sizeof received) == sizeof received) acknowledged = received;
  // SIGKILL can't be caught, so no destructor or closing flush runs in the child.
  kill(child, SIGKILL);
  int status = 0;
  // Waiting makes sure the child is gone, with its end of the pipe and its hold on the database,
  // before either is read.
  waitpid(child, &status, 0);
  // Acks sent between our last read and the kill count too.
  while (read(acks[0], &received, sizeof received) == sizeof received) acknowledged = received;
  close(acks[0]);
  // Tells the kill apart from the child's own _exit(1) after a failed ack.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";
  ASSERT_GE(acknowledged, 150);

  SettingsStore store(DbPath());
  ASSERT_EQ(store.FilePath(), DbPath()) << "the store must open after a kill";
  // Each text has its own number in front, and its length and letter vary with i: for i = 10 it is
  // "10:" and 3000 + 3 * 700 = 5100 times 'k'. A cut or swapped text can't compare equal.
  for (int i = 0; i <= acknowledged; ++i) ASSERT_EQ(store.GetString("k" + std::to_string(i)), KillText(i)) << i;
  // May be one ahead: with 163 acknowledged, the child can have saved "last" as 164 and been
  // killed before sending that ack.
  EXPECT_GE(store.GetInt("last"), acknowledged);
  // A write in flight at the kill is either complete or absent.
  std::string next = "k" + std::to_string(acknowledged + 1);
  if (store.HasKey(next)) {
    EXPECT_EQ(store.GetString(next), KillText(acknowledged + 1));
  }
}

TEST_F(SettingsStoreTest, BrokenFileIsMovedAsideAndAFreshStoreUsed) {
  // Neither content starts with the SQLite file header. An empty file would not do as a case,
  // since SQLite accepts one as a new database.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"text", std::string("this is not a database, just a player's note\n") + std::string(5000, 'x')},
      {"zeros", std::string(8192, '\0')},
  };
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    // Each case starts with an empty folder, so the count of files moved aside below belongs to
    // this case alone.
    std::filesystem::remove_all(DbPath().parent_path());
    std::filesystem::create_directories(DbPath().parent_path());
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the store opens it.
    std::ofstream(DbPath(), std::ios::binary) << content;
    Log::Clear();
    {
      SettingsStore store(DbPath());
      // The path is unchanged: the fresh store takes the place of the broken file and does not
      // fall back to memory.
      EXPECT_EQ(store.FilePath(), DbPath());
      EXPECT_EQ(store.GetInt("Gold"), 0);
      store.SetInt("Gold", 40);
    }
    EXPECT_TRUE(Log::Contains("moved aside"));
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(DbPath().parent_path())) {
      if (entry.path().filename().string().starts_with("settings.db.broken-")) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, content) << "the broken file is kept untouched";
    EXPECT_EQ(SettingsStore(DbPath()).GetInt("Gold"), 40);
  }
}

// Saves edited by hand or by an older copy hold numbers of integer keys as texts or reals. A plain
// decimal integer text and a whole real in int range read as that integer; anything else reads 0
// and says so once for its key. " 7" counts as not plain: the game never writes spaces.
TEST_F(SettingsStoreTest, IntegerKeysReadNumbersStoredAsTextOrReal) {
  struct Case {
    const char* key;
    const char* stored;  // as an SQL literal
    int reads;
    bool logged;
  };
  // The limits are tried from both sides: 2147483647.0 is exact as a real and reads as INT_MAX,
  // while the text '2147483648' is one too many and reads 0. The empty text also gives 0 but is
  // logged, unlike an absent key.
  const std::vector<Case> cases = {
      {"LevelGamePlay", "'30'", 30, false},     {"Negative", "'-30'", -30, false},
      {"Zeros", "'007'", 7, false},             {"Lowest", "'-2147483648'", INT_MIN, false},
      {"Spaces", "'  7'", 0, true},             {"Plus", "'+7'", 0, true},
      {"Exponent", "'1e3'", 0, true},           {"TooBig", "'99999999999'", 0, true},
      {"PastMax", "'2147483648'", 0, true},     {"Empty", "''", 0, true},
      {"Gold", "12345.0", 12345, false},        {"NegativeReal", "-3.0", -3, false},
      {"HighestReal", "2147483647.0", INT_MAX, false}, {"Half", "2.5", 0, true},
      {"BigReal", "1e10", 0, true},
  };
  { SettingsStore store(DbPath()); }
  // The short-lived store above has created the prefs table, so rows can be inserted here behind
  // the store's back.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
  for (const Case& c : cases) {
    // The value is pasted in as a literal so that its spelling picks the stored type: '30' goes in
    // as a text, 12345.0 as a real.
    std::string insert = "INSERT INTO prefs VALUES('" + std::string(c.key) + "', " + c.stored + ")";
    ASSERT_EQ(sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << insert;
  }
  sqlite3_close(db);

  Log::Clear();
  SettingsStore store(DbPath());
  EXPECT_FALSE(Log::Contains("prefs:")) << "opening says nothing; a read of the key does";
  std::size_t loggedCases = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
    EXPECT_EQ(store.GetInt(c.key), c.reads);
    // The second read must give the same result and, as the count below shows, add no second log
    // line.
    EXPECT_EQ(store.GetInt(c.key), c.reads);
    // The quotes make the match exact: a line about NegativeReal would not count for Negative.
    EXPECT_EQ(Log::CountContaining("'" + std::string(c.key) + "'"), c.logged ? 1u : 0u) << "one line per key";
    loggedCases += c.logged;
  }
  // Eight of the cases are logged; an equal total means that no other "prefs:" line slipped in.
  EXPECT_EQ(Log::CountContaining("prefs:"), loggedCases);
  EXPECT_EQ(store.GetString("LevelGamePlay"), "30") << "a text stays a text";

  // Writing keeps the kinds the game writes: integers as integers, texts as texts.
  store.SetInt("LevelGamePlay", 31);
  store.SetInt("Gold", 12346);
  store.SetString("Spaces", "  8");
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, typeof(value) FROM prefs WHERE key IN ('LevelGamePlay', 'Gold', 'Spaces')",
                               -1, &query, nullptr),
            SQLITE_OK);
  std::map<std::string, std::string> kinds;
  while (sqlite3_step(query) == SQLITE_ROW) {
    // Copied into strings at once, because SQLite's text pointers are valid only until the next
    // step.
    kinds[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))] =
        reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
  }
  // The statement has to be finalized first, or sqlite3_close would refuse to close the
  // connection.
  sqlite3_finalize(query);
  sqlite3_close(db);
  // LevelGamePlay was stored as a text and Gold as a real, so both rows have changed type to
  // integer.
  EXPECT_EQ(kinds, (std::map<std::string, std::string>{{"Gold", "integer"}, {"LevelGamePlay", "integer"}, {"Spaces", "text"}}));
}

TEST_F(SettingsStoreTest, WritesThatMeetALockWaitAndAreRetried) {
  SettingsStore store(DbPath());
  store.SetInt("Gold", 10);

  // Another connection holding the write lock makes our writes wait.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.SetInt("Gold", 99);
  store.SetString("UserName", "Tom");
  EXPECT_EQ(Log::CountContaining("prefs: saving waits"), 1u);
  EXPECT_EQ(store.GetInt("Gold"), 99);
  EXPECT_EQ(store.GetString("UserName"), "Tom");
  EXPECT_TRUE(store.HasPendingWrites());
  store.RetryPending();
  EXPECT_TRUE(store.HasPendingWrites());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Once the file is writable again, the frame's retry writes them, and later writes follow.
  store.RetryPending();
  EXPECT_FALSE(store.HasPendingWrites());
  EXPECT_EQ(Log::CountContaining("prefs: the waiting writes went through"), 1u);
  store.SetInt("Diamond", 3);
  SettingsStore reopened(DbPath());
  EXPECT_EQ(reopened.GetInt("Gold"), 99);
  EXPECT_EQ(reopened.GetString("UserName"), "Tom");
  EXPECT_EQ(reopened.GetInt("Diamond"), 3);
}

TEST_F(SettingsStoreTest, UnusablePathFallsBackToMemory) {
  // A regular file stands where a folder is needed, so the path can't be created whatever rights
  // the test runs with.
  std::ofstream(folder.path / "plain-file") << "x";
  SettingsStore store(folder.path / "plain-file" / "settings.db");
  // An empty FilePath is how a caller can tell that nothing will be kept after this run.
  EXPECT_TRUE(store.FilePath().empty());
  EXPECT_TRUE(Log::Contains("kept in memory"));
  store.SetString("UserName", "Tom");
  EXPECT_EQ(store.GetString("UserName"), "Tom");
}

}  // namespace
}  // namespace engine
