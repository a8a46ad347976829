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

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kBundleKeys[] = {"Ticket",  "Energy",        "Gold",
                                   "Diamond", "LevelGamePlay", "NextLevel",
                                   "Tut",     "HeroInfo",      "Selected_Hero",
                                   "ItemBags", "ItemCookies",  "Kitchen",
                                   "SignReward", "Challenge",  "Mission",
                                   "UnlockPackage", "FragmentRewardGamePlay", "FriendZone",
                                   "Shop_PvP"};

std::string DefaultHero() {
  return R"({"level":1,"star":0,"idSkill_Lw":-1,"numberFragment":0,"maxFragment":20,"isUnlock":false,)"
         R"("slot":[0,0,0],"isUnlockSkill":false,"buySkill":[0,0,0,0,0]})";
}

}  // namespace

class BundleTest : public OnlineTest {};

TEST_F(BundleTest, AnEmptyStoreGivesZerosAndEveryDefaultRecordInBundleOrder) {
  std::string heroes;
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
  EXPECT_EQ(SyncController::DataToJson(), expected);
}

// A damaged record goes up as its default, with one line naming its key; the rest as saved.
TEST_F(BundleTest, ADamagedRecordGoesUpAsItsDefault) {
  full_save::Write();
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
  engine::PlayerPrefs::SetString(SaveKeys::kKitchen, R"({"timeKitchen":[9007199254740993,0,-1],"idCooking":1})");
  StandardData bundle;
  std::string reason;
  ASSERT_TRUE(CloudAnswers::ReadBundle(SyncController::DataToJson(), bundle, reason)) << reason;
  const std::string text = SyncController::DataToJson();

  engine::PlayerPrefs::OpenInMemory();
  engine::PlayerPrefs::SetInt(SaveKeys::kTypeLogin, 1);
  engine::PlayerPrefs::SetString(SaveKeys::kNextDay, "12345");
  SyncController::standardData = std::optional<StandardData>(bundle);
  EXPECT_TRUE(SyncController::SyncToLocal());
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
  EXPECT_FALSE(SyncController::SyncToLocal());
  EXPECT_TRUE(Alerts().empty()) << "no bundle: no alert";

  StandardData bundle;
  bundle.Gold = 777;
  SyncController::standardData = std::optional<StandardData>(bundle);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("cats_ro_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "settings.db";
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
    platform::Services::Simulated().alerts.Clear();
    engine::PlayerPrefs::Open(c.path);
    if (engine::PlayerPrefs::Store().WritesReachFile()) {
      EXPECT_EQ(::geteuid(), 0u) << "only root writes a read-only file";
      continue;
    }
    const int goldBefore = engine::PlayerPrefs::GetInt(SaveKeys::kGold);
    EXPECT_FALSE(SyncController::SyncToLocal());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kGold), goldBefore);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SaveKeys::kHeroInfo));
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0], (platform::Alert{"Error", SyncController::kNotWritable}));
  }
  engine::PlayerPrefs::OpenInMemory();
  ::chmod(folder.c_str(), 0755);
  ::chmod(file.c_str(), 0644);
  std::filesystem::remove_all(folder);
}
