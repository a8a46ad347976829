// The bundle built from the settings store, and a downloaded bundle written back into it.
#include <filesystem>
#include <string>

#include "OnlineFixture.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/CloudAnswers.h"
#include "support/save/FullSave.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks the cloud bundle in both directions: DataToJson builds it from the settings store, and
// SyncToLocal writes the one held in SyncController::standardData back, so that static is set
// before each restore that should work. The names here are the store's keys; in the bundle's text
// Selected_Hero appears as SelectedHero and Shop_PvP as ShopRewardPvP. The tests on real files
// close and reopen the store before they judge a file, because after a failed write the running
// store still answers with the new values.
const char* const kBundleKeys[] = {"Ticket",  "Energy",        "Gold",
                                   "Diamond", "LevelGamePlay", "NextLevel",
                                   "Tut",     "HeroInfo",      "Selected_Hero",
                                   "ItemBags", "ItemCookies",  "Kitchen",
                                   "SignReward", "Challenge",  "Mission",
                                   "UnlockPackage", "FragmentRewardGamePlay", "FriendZone",
                                   "Shop_PvP"};

// Compared as text, so the order of the fields counts as much as their values.
std::string DefaultHero() {
  return R"({"level":1,"star":0,"idSkill_Lw":-1,"numberFragment":0,"maxFragment":20,"isUnlock":false,)"
         R"("slot":[0,0,0],"isUnlockSkill":false,"buySkill":[0,0,0,0,0]})";
}

}  // namespace

class BundleTest : public OnlineTest {};

TEST_F(BundleTest, AnEmptyStoreGivesZerosAndEveryDefaultRecordInBundleOrder) {
  std::string heroes;
  // The bundle carries 30 heroes even when the store has none; the comma goes before each one but
  // the first.
  for (int i = 0; i < 30; ++i) heroes += (i ? "," : "") + DefaultHero();
  const std::string zeros60 = [] {
    std::string z;
    for (int i = 0; i < 60; ++i) z += i ? ",0" : "0";
    return z;
  }();
  const std::string expected =
      R"({"Ticket":0,"Energy":0,"Gold":0,"Diamond":0,"LevelGamePlay":0,"NextLevel":0,"Tut":0,)"
      R"("HeroInfo":{"heroInfo":[)" + heroes + R"(],"idAvatar":1,"nameUser":"","pointPvP":0},)"
      R"("SelectedHero":{"selected":[0,0,0]},"ItemBags":{"lstItem1":[],"lstItem2":[],"lstItem3":[]},)"
      R"("ItemCookies":{"cookies":[0,0,0]},"Kitchen":{"timeKitchen":[0,0,0],"idCooking":0},)"
      R"("SignReward":{"tickDay":0,"isTicked":false,"numberWeek":0},"Challenge":{"challenge":[0,0,0,0,0,0]},)"
      R"("Mission":{"mission":[0,0,0,0,0,0],"isReceived":[false,false,false,false,false,false]},)"
      R"("UnlockPackage":{"package":[false,false,false,false,false,false,false]},)"
      R"("FragmentRewardGamePlay":{"fragmentReward":[)" + zeros60 + R"(]},)"
      R"("FriendZone":{"isReceive":[false,false,false,false,false]},"ShopRewardPvP":{"isRefresh":false,"shopPvP":[]}})";
  // An exact comparison: a renamed, moved or added field fails here, as does a default that
  // changes.
  EXPECT_EQ(SyncController::DataToJson(), expected);
}

// A damaged record goes up as its default, with one line naming its key; the rest as saved.
TEST_F(BundleTest, ADamagedRecordGoesUpAsItsDefault) {
  full_save::Write();
  // Written over the good record of the full save, so Kitchen is the one damaged key and the
  // hero's name can show that the rest came through.
  engine::PlayerPrefs::SetString(SaveKeys::kKitchen, "{broken");
  engine::Log::Clear();
  auto bundle = engine::Json::Read<StandardData>(SyncController::DataToJson());
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Kitchen.timeKitchen, (std::vector<std::int64_t>{0, 0, 0}));
  EXPECT_TRUE(engine::Log::Contains("Kitchen"));
  EXPECT_EQ(bundle->HeroInfo.nameUser, "Captain Whiskers");
}

// A full save up to the cloud and back: exactly the 19 keys, 64-bit stamps exact, nothing else.
TEST_F(BundleTest, ARoundTripRestoresExactlyTheNineteenKeys) {
  full_save::Write();
  // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. A reader or writer
  // that went through a double would give back ...992.
  engine::PlayerPrefs::SetString(SaveKeys::kKitchen, R"({"timeKitchen":[9007199254740993,0,-1],"idCooking":1})");
  StandardData bundle;
  std::string reason;
  ASSERT_TRUE(CloudAnswers::ReadBundle(SyncController::DataToJson(), bundle, reason)) << reason;
  const std::string text = SyncController::DataToJson();

  // Starts from an empty store, so a bundle key found later must have come from the restore. The
  // two keys set next are outside the bundle and have to survive it.
  engine::PlayerPrefs::OpenInMemory();
  engine::PlayerPrefs::SetInt(SaveKeys::kTypeLogin, 1);
  engine::PlayerPrefs::SetString(SaveKeys::kNextDay, "12345");
  SyncController::standardData = std::optional<StandardData>(bundle);
  EXPECT_TRUE(SyncController::SyncToLocal());
  // Building the bundle again from the restored store must give the same text, which covers all
  // the records at once.
  EXPECT_EQ(SyncController::DataToJson(), text);
  EXPECT_EQ(engine::PlayerPrefs::GetString(SaveKeys::kKitchen), R"({"timeKitchen":[9007199254740993,0,-1],"idCooking":1})");
  for (const char* key : kBundleKeys) EXPECT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kTypeLogin), 1) << "the sign-in keys are not the cloud's";
  EXPECT_EQ(engine::PlayerPrefs::GetString(SaveKeys::kNextDay), "12345");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(SaveKeys::kTimeEnergy));
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].message, "Data has been loaded successfully.");
  EXPECT_EQ(Alerts()[0].title, platform::Services::Device().ProductName());
}

TEST_F(BundleTest, WithoutABundleOrAWritableFileNothingIsWritten) {
  // standardData holds nothing yet at this point, so the refusal comes before the question of
  // whether the file can be written.
  EXPECT_FALSE(SyncController::SyncToLocal());
  EXPECT_TRUE(Alerts().empty()) << "no bundle: no alert";

  StandardData bundle;
  bundle.Gold = 777;
  SyncController::standardData = std::optional<StandardData>(bundle);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("cats_ro_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "settings.db";
  // The file is made and closed while the folder still allows it; the permissions are taken away
  // afterwards.
  engine::PlayerPrefs::Open(file);
  engine::PlayerPrefs::SetInt(SaveKeys::kGold, 5);
  engine::PlayerPrefs::Close();

  // The memory fallback after a file could not be used (here a folder where the file should be),
  // and, where this user cannot write a read-only file, that file.
  struct Case {
    const char* name;
    std::filesystem::path path;
  };
  ::chmod(file.c_str(), 0444);
  ::chmod(folder.c_str(), 0555);
  for (const Case& c : {Case{"a folder", folder}, Case{"a read-only file", file}}) {
    SCOPED_TRACE(c.name);
    // Cleared for each case because exactly one alert is expected below.
    platform::Services::Simulated().alerts.Clear();
    engine::PlayerPrefs::Open(c.path);
    // Permissions do not hold root back, so in a run as root the read-only case has nothing to
    // show and is left out.
    if (engine::PlayerPrefs::Store().WritesReachFile()) {
      EXPECT_EQ(::geteuid(), 0u) << "only root writes a read-only file";
      continue;
    }
    // Read and not assumed to be 5, because the two cases may open with different contents. What
    // matters is that the refused restore leaves it as it was.
    const int goldBefore = engine::PlayerPrefs::GetInt(SaveKeys::kGold);
    EXPECT_FALSE(SyncController::SyncToLocal());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kGold), goldBefore);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SaveKeys::kHeroInfo));
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0], (platform::Alert{"Error", SyncController::kNotWritable}));
  }
  // Lets go of the file before the clean-up. The folder needs its write permission back first,
  // since removing an entry writes to the folder.
  engine::PlayerPrefs::OpenInMemory();
  ::chmod(folder.c_str(), 0755);
  ::chmod(file.c_str(), 0644);
  std::filesystem::remove_all(folder);
}

// Another program holds the file's write lock while the cloud copy is written: the game goes on
// with the copy, and the file ends with all 19 keys or none of them, never a part.
TEST_F(BundleTest, UnderAHeldLockTheFileGetsAllNineteenKeysOrNone) {
  // The process id in the name keeps test runs at the same time from sharing a file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("cats_lock_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  engine::PlayerPrefs::Open(file);
  // The old value: it tells an untouched file (5) from one that took the copy (777).
  engine::PlayerPrefs::SetInt(SaveKeys::kGold, 5);
  StandardData bundle;
  bundle.Gold = 777;
  bundle.HeroInfo.nameUser = "Cloud";
  SyncController::standardData = std::optional<StandardData>(bundle);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // While this second connection holds its exclusive transaction, SQLite lets no other connection
  // write to the file.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_TRUE(SyncController::SyncToLocal());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kGold), 777) << "this run goes on with the copy";
  for (const char* key : kBundleKeys) EXPECT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;
  // Gives up the lock without having written anything, so what the file holds afterwards came from
  // the game's store.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // The checks above were answered by the running store. Reopening makes the ones below read what
  // really reached the file.
  engine::PlayerPrefs::Close();
  engine::PlayerPrefs::Open(file);
  int present = 0;
  for (const char* key : kBundleKeys) present += engine::PlayerPrefs::HasKey(key) ? 1 : 0;
  // One key means just the Gold that was there before. Any count between 1 and 19 fails in the
  // other branch, as that would be a partly written copy.
  if (present == 1) {
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kGold), 5) << "none of the copy: the old gold alone";
  } else {
    EXPECT_EQ(present, static_cast<int>(std::size(kBundleKeys)));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kGold), 777);
  }
  engine::PlayerPrefs::OpenInMemory();
  std::filesystem::remove(file);
  // SQLite may keep these side files next to a database in write-ahead mode; remove does nothing
  // if they are not there.
  std::filesystem::remove(file.string() + "-wal");
  std::filesystem::remove(file.string() + "-shm");
}

// The store fails at each of the restore's writes in turn: this run has the whole copy, and the
// file, reopened, holds all 19 keys or none of them.
TEST_F(BundleTest, AFailureAtAnyWriteLeavesTheFileWithTheWholeCopyOrNone) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("cats_fail_" + std::to_string(::getpid()) + ".db");
  auto removeFile = [&] {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  };
  StandardData bundle;
  bundle.Gold = 777;
  // An odd number far above 2^53, so a rounded stamp would show in the final comparison.
  bundle.Kitchen.timeKitchen = {638000000000000001, 0, 0};
  SyncController::standardData = std::optional<StandardData>(bundle);
  // Leaves the file open as the current store, so the caller can go on to read Gold and Kitchen
  // from it.
  auto presentInFile = [&] {
    engine::PlayerPrefs::Open(file);
    int present = 0;
    for (const char* key : kBundleKeys) present += engine::PlayerPrefs::HasKey(key) ? 1 : 0;
    return present;
  };
  // Closes the store before deleting, so that no open connection keeps the old file, then starts
  // again with Gold as the one key.
  auto seed = [&] {
    engine::PlayerPrefs::Close();
    removeFile();
    engine::PlayerPrefs::Open(file);
    engine::PlayerPrefs::SetInt(SaveKeys::kGold, 5);
  };

  seed();
  // Taken after seed, so the write of the old Gold is not counted.
  const int before = engine::PlayerPrefs::Store().FileWriteCount();
  ASSERT_TRUE(SyncController::SyncToLocal());
  const int total = engine::PlayerPrefs::Store().FileWriteCount() - before;
  // The loop below relies on this number. A key added to the bundle changes it, and kBundleKeys
  // with it.
  ASSERT_EQ(total, 20) << "19 sets and one COMMIT";

  // 0 fails the first set, 19 lets the sets through and fails the COMMIT, and 20 lets everything
  // through, which is the round where the copy must be in the file.
  for (int n = 0; n <= total; ++n) {
    for (int code : {SQLITE_IOERR, SQLITE_BUSY, SQLITE_FULL}) {
      SCOPED_TRACE("failing after " + std::to_string(n) + " writes with " + sqlite3_errstr(code));
      seed();
      // Set after seed, so that n counts the writes of the restore alone.
      engine::PlayerPrefs::Store().FailWritesAfter(n, code);
      EXPECT_TRUE(SyncController::SyncToLocal());
      EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kGold), 777) << "this run has the copy";
      engine::PlayerPrefs::Close();
      const int present = presentInFile();
      if (n < total) {
        // The one key is the seeded Gold. Even with n = 19, when all the sets went through, the
        // missing COMMIT must leave none of them behind.
        EXPECT_EQ(present, 1) << "none of the copy reached the file";
        EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kGold), 5);
      } else {
        EXPECT_EQ(present, static_cast<int>(std::size(kBundleKeys)));
        EXPECT_EQ(engine::PlayerPrefs::GetString(SaveKeys::kKitchen),
                  R"({"timeKitchen":[638000000000000001,0,0],"idCooking":0})");
      }
    }
  }
  engine::PlayerPrefs::OpenInMemory();
  removeFile();
}
