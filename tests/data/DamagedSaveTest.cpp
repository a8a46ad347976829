// Damaged saved values: what each key reads, what is written back over it, and that the damaged
// value is kept under a key of its own first, never over an earlier copy.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/Challenge_Save.h"
#include "data/DamagedSave.h"
#include "data/FragmentRewardGamePlay_Save.h"
#include "data/FriendZone_Save.h"
#include "data/HeroInfo_Save.h"
#include "data/ItemBags_Save.h"
#include "data/ItemCookies_Save.h"
#include "data/Kitchen_Save.h"
#include "data/Mission_Save.h"
#include "data/SaveKeys.h"
#include "data/SavedProgress.h"
#include "data/SavedRecords.h"
#include "data/SelectedHero.h"
#include "data/SignReward_Save.h"
#include "data/UnlockPackage_Save.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/MapManager.h"
#include "StoreFixture.h"

using engine::Json;
using engine::PlayerPrefs;

namespace {

using Stored = std::variant<int, std::string>;

void Store(std::string_view key, const Stored& value) {
  if (const int* number = std::get_if<int>(&value)) {
    PlayerPrefs::SetInt(key, *number);
  } else {
    PlayerPrefs::SetString(key, std::get<std::string>(value));
  }
}

// What `key` holds, in the same form.
Stored Held(std::string_view key) {
  const std::string text = PlayerPrefs::GetString(key);
  if (!text.empty()) return text;
  return PlayerPrefs::GetInt(key);
}

std::string Describe(const Stored& value) {
  if (const int* number = std::get_if<int>(&value)) return "integer " + std::to_string(*number);
  return "'" + std::get<std::string>(value) + "'";
}

// The copy the test clock's instant gives (the clock stands still between frames).
std::string CopyOf(std::string_view key) { return DamagedSave::CopyKeyNow(key); }

// A record case: the damaged value, and the record a read gives and writes back over it.
struct RecordCase {
  std::string_view key;
  Stored damaged;
  std::function<std::string()> read;  // reads the key and gives the record read, as JSON
  std::string writtenBack;
};

template <class T>
RecordCase Record(std::string_view key, Stored damaged, const T& expected) {
  return {key, std::move(damaged),
          [key] { return Json::Write(SavedRecords::Read<T>(key).value_or(T{})); }, Json::Write(expected)};
}

HeroInfo_Save RosterNamed(const std::string& name) {
  HeroInfo_Save roster;
  roster.nameUser = name;
  return roster;
}

// A whole roster's text, cut where a kill during its write would leave it.
std::string CutRoster() {
  HeroInfo_Save roster;
  roster.heroInfo[4].level = 9;
  const std::string text = Json::Write(roster);
  return text.substr(0, text.size() / 2);
}

}  // namespace

class DamagedSaveTest : public StoreTest {};

TEST_F(DamagedSaveTest, DamagedRecordsAreKeptThenReadAsFarAsTheyCanBe) {
  const RecordCase cases[] = {
      Record(SaveKeys::kHeroInfo, "abc", HeroInfo_Save{}),
      Record(SaveKeys::kHeroInfo, R"({"heroInfo":[]})", HeroInfo_Save{}),
      Record(SaveKeys::kHeroInfo, CutRoster(), HeroInfo_Save{}),
      Record(SaveKeys::kHeroInfo, 7, HeroInfo_Save{}),
      // A value of the wrong type is lost from the record read; the copy still has it.
      Record(SaveKeys::kHeroInfo, R"({"idAvatar":"five","nameUser":"Ann"})", RosterNamed("Ann")),
      Record(SaveKeys::kSelectedHero, "[1,2,3]", SelectedHero{}),
      Record(SaveKeys::kItemBags, R"({"lstItem1":[{"id":9,"na)", ItemBags_Save{}),
      Record(SaveKeys::kItemCookies, R"({"cookies":[1,"two",3]})", ItemCookies_Save({1, 0, 3})),
      Record(SaveKeys::kKitchen, "null", Kitchen_Save{}),
      Record(SaveKeys::kSignReward, R"({"tickDay":3}})", SignReward_Save{}),
      // A fixed list cut to its length (the two extra entries are lost) or padded to it.
      Record(SaveKeys::kChallenge, R"({"challenge":[1,2,3,4,5,6,7,8]})", Challenge_Save({1, 2, 3, 4, 5, 6})),
      Record(SaveKeys::kFragmentRewardGamePlay, R"({"fragmentReward":[1,1]})",
             FragmentRewardGamePlay_Save([] {
               std::vector<int> paid(60, 0);
               paid[0] = paid[1] = 1;
               return paid;
             }())),
      Record(SaveKeys::kMission, "abc", Mission_Save{}),
      Record(SaveKeys::kUnlockPackage, "{\"package\":[tru", UnlockPackage_Save{}),
      Record(SaveKeys::kFriendZone, "{\"isReceive\":[true,", FriendZone_Save{}),
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + Describe(c.damaged));
    PlayerPrefs::OpenInMemory();
    engine::Log::Clear();
    Store(c.key, c.damaged);
    EXPECT_EQ(c.read(), c.writtenBack) << "what is read";
    EXPECT_EQ(PlayerPrefs::GetString(c.key), c.writtenBack) << "what is written back";
    EXPECT_EQ(Held(CopyOf(c.key)), c.damaged) << "the damaged value is kept";
    EXPECT_EQ(engine::Log::CountContaining("data: \"" + std::string(c.key) + "\" held"), 1u);
    EXPECT_TRUE(engine::Log::Contains("kept under \"" + CopyOf(c.key) + "\""));

    // Read again: the record is whole now, so no second copy is made.
    EXPECT_EQ(c.read(), c.writtenBack);
    EXPECT_FALSE(PlayerPrefs::HasKey(CopyOf(c.key) + "-2"));
  }
}

TEST_F(DamagedSaveTest, RecordsReadWholeOrAbsentKeepNoCopy) {
  HeroInfo_Save levelled;
  levelled.heroInfo[2].level = 12;
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {SaveKeys::kHeroInfo, std::nullopt},
      {SaveKeys::kHeroInfo, ""},
      {SaveKeys::kHeroInfo, Json::Write(levelled)},
      {SaveKeys::kItemCookies, "{}"},  // an old save without the key: nothing in it is lost
      {SaveKeys::kSelectedHero, R"({"selected":[4,5,6],"unknown":1})"},
  };
  for (const auto& [key, stored] : cases) {
    SCOPED_TRACE(std::string(key) + " = " + stored.value_or("<absent>"));
    PlayerPrefs::OpenInMemory();
    engine::Log::Clear();
    if (stored) PlayerPrefs::SetString(key, *stored);
    SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo);
    SavedRecords::Read<ItemCookies_Save>(SaveKeys::kItemCookies);
    SavedRecords::Read<SelectedHero>(SaveKeys::kSelectedHero);
    EXPECT_FALSE(PlayerPrefs::HasKey(CopyOf(key)));
    EXPECT_EQ(PlayerPrefs::GetString(key), stored.value_or("")) << "a read alone writes nothing over it";
    EXPECT_FALSE(engine::Log::Contains("kept under"));
  }
}

TEST_F(DamagedSaveTest, AnEarlierCopyIsNeverOverwritten) {
  PlayerPrefs::SetString(CopyOf(SaveKeys::kHeroInfo), "an older copy");
  PlayerPrefs::SetString(SaveKeys::kHeroInfo, "abc");
  SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo);
  PlayerPrefs::SetString(SaveKeys::kHeroInfo, "def");  // damaged again within the same second
  SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo);
  EXPECT_EQ(PlayerPrefs::GetString(CopyOf(SaveKeys::kHeroInfo)), "an older copy");
  EXPECT_EQ(PlayerPrefs::GetString(CopyOf(SaveKeys::kHeroInfo) + "-2"), "abc");
  EXPECT_EQ(PlayerPrefs::GetString(CopyOf(SaveKeys::kHeroInfo) + "-3"), "def");
  EXPECT_EQ(CopyOf(SaveKeys::kHeroInfo), "HeroInfo.broken-20260315-100000") << "the store's form for a moved file";
}

TEST_F(DamagedSaveTest, TheStoreLoadKeepsADamagedRosterAndStampBeforeItsDefaults) {
  PlayerPrefs::SetString(SaveKeys::kHeroInfo, CutRoster());
  PlayerPrefs::SetString(SaveKeys::kTimeEnergy, "yesterday");
  DataManager* store = CreateStore();
  EXPECT_EQ(PlayerPrefs::GetString(CopyOf(SaveKeys::kHeroInfo)), CutRoster());
  EXPECT_EQ(PlayerPrefs::GetString(CopyOf(SaveKeys::kTimeEnergy)), "yesterday");
  // The defaults as a fresh install has them: the first three heroes, the energy clock from now.
  EXPECT_TRUE(store->heroInfoSave.heroInfo[2].isUnlock);
  EXPECT_EQ(store->heroInfoSave.heroInfo[4].level, 1);
  EXPECT_EQ(SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo)->heroInfo[2].isUnlock, true);
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kTimeEnergy), std::to_string(TestWorld::StartTime().ToBinary()));
}

TEST_F(DamagedSaveTest, LevelGamePlayBelowOneReadsOne) {
  struct Case {
    std::optional<Stored> stored;  // none: absent
    int read;
    Stored writtenBack;
    bool kept;
  };
  const Case cases[] = {
      {std::nullopt, 1, 1, false},  // a fresh install
      {0, 1, 1, false},
      {-5, 1, 1, true},
      {INT_MIN, 1, 1, true},
      {"abc", 1, 1, true},
      {"-2", 1, 1, true},
      {"12", 12, "12", false},  // a hand-edited text that is a plain integer reads as one
      {9, 9, 9, false},
      {61, 61, 61, false},  // every level won
      {75, 75, 75, false},  // as the map has always read it: every map open
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? Describe(*c.stored) : std::string("absent"));
    PlayerPrefs::OpenInMemory();
    engine::Log::Clear();
    if (c.stored) Store(SaveKeys::kLevelGamePlay, *c.stored);
    EXPECT_EQ(SavedProgress::ReadLevelGamePlay(), c.read);
    EXPECT_EQ(Held(SaveKeys::kLevelGamePlay), c.writtenBack);
    if (c.kept) {
      EXPECT_EQ(Held(CopyOf(SaveKeys::kLevelGamePlay)), *c.stored);
    } else {
      EXPECT_FALSE(PlayerPrefs::HasKey(CopyOf(SaveKeys::kLevelGamePlay)));
    }
    EXPECT_EQ(engine::Log::Lines().size(), c.kept ? 1u : 0u) << "one line, and only for a damaged value";
  }
  // A win on level 1 with a negative value opens level 2.
  PlayerPrefs::SetInt(SaveKeys::kLevelGamePlay, -3);
  DataManager* store = CreateStore();
  MapManager::LevelNow = 1;
  store->SetLevelGamePlay();
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::kLevelGamePlay), 2);
}

TEST_F(DamagedSaveTest, TutThatIsNotAnIntegerReadsDoneOnlyWhenTheSaveShowsProgress) {
  struct Case {
    const char* what;
    Stored stored;
    int levelGamePlay;  // 0: absent
    int heroLevel;      // of hero 3; 0: no roster saved
    int read;
    Stored writtenBack;
    bool kept;
  };
  const Case cases[] = {
      {"a text, a fresh save", "x", 0, 0, 0, 0, true},
      {"a text, level 1 open, heroes at level 1", "x", 1, 1, 0, 0, true},
      {"a text, a level won", "x", 2, 0, 4, 4, true},
      {"a text, a hero levelled up", "x", 1, 2, 4, 4, true},
      {"a real", "2.5", 14, 0, 4, 4, true},
      {"a text past int range", "99999999999", 0, 0, 0, 0, true},
      // Integers, also as a plain integer text, read as they are and are left alone.
      {"a stage as text", "3", 30, 0, 3, "3", false},
      {"a stage", 2, 30, 0, 2, 2, false},
      {"above the last stage", 7, 30, 0, 7, 7, false},
      {"below the first stage", -1, 0, 0, -1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::OpenInMemory();
    Store(SaveKeys::kTut, c.stored);
    if (c.levelGamePlay) PlayerPrefs::SetInt(SaveKeys::kLevelGamePlay, c.levelGamePlay);
    if (c.heroLevel) {
      HeroInfo_Save roster;
      roster.heroInfo[2].level = c.heroLevel;
      SavedRecords::Write(SaveKeys::kHeroInfo, roster);
    }
    engine::Log::Clear();
    EXPECT_EQ(SavedProgress::ReadTut(), c.read);
    EXPECT_EQ(Held(SaveKeys::kTut), c.writtenBack);
    if (c.kept) {
      EXPECT_EQ(Held(CopyOf(SaveKeys::kTut)), c.stored);
      EXPECT_EQ(engine::Log::Lines().size(), 1u) << "one line, the store's own not-an-integer line left out";
      EXPECT_TRUE(engine::Log::Contains(c.read == 4 ? "reads 4" : "reads 0"));
    } else {
      EXPECT_FALSE(PlayerPrefs::HasKey(CopyOf(SaveKeys::kTut)));
      EXPECT_TRUE(engine::Log::Lines().empty());
    }
    EXPECT_EQ(SavedProgress::ReadTut(), c.read) << "the value written back reads the same";
  }
}
