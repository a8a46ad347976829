// The saved records' JSON form, their repair when read from an old or foreign save, and the date
// stamps kept as text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/Challenge_Save.h"
#include "data/FragmentRewardGamePlay_Save.h"
#include "data/FriendZone_Save.h"
#include "data/HeroInfo_Save.h"
#include "data/ItemBags_Save.h"
#include "data/ItemCookies_Save.h"
#include "data/Kitchen_Save.h"
#include "data/Mission_Save.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "data/SelectedHero.h"
#include "data/ShopRewardPvP.h"
#include "data/UnlockPackage_Save.h"
#include "engine/core/Clock.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "StoreFixture.h"

using engine::Json;
using engine::PlayerPrefs;

namespace {

// Compared as text, so the order of the keys and the lack of spaces count as much as the values. A
// field added to the hero record, or moved in it, has to be changed here too.
const char* const kDefaultHero =
    R"({"level":1,"star":0,"idSkill_Lw":-1,"numberFragment":0,"maxFragment":20,"isUnlock":false,)"
    R"("slot":[0,0,0],"isUnlockSkill":false,"buySkill":[0,0,0,0,0]})";

}  // namespace

TEST(SavedRecords, DefaultRosterIsThirtyDefaultHeroesInKeyOrder) {
  std::string expected = R"({"heroInfo":[)";
  // The comma goes before each hero but the first, so the list has 30 entries and no trailing
  // comma.
  for (int i = 0; i < 30; ++i) expected += std::string(i ? "," : "") + kDefaultHero;
  expected += R"(],"idAvatar":1,"nameUser":"","pointPvP":0})";
  EXPECT_EQ(Json::Write(HeroInfo_Save{}), expected);
}

TEST(SavedRecords, JsonFormOfTheOtherRecords) {
  // The shop lists isRefresh first although its constructor takes the offers first.
  EXPECT_EQ(Json::Write(ShopRewardPvP({ShopPvP(7, 400, 10), ShopPvP(12, 100, 9)}, true)),
            R"({"isRefresh":true,"shopPvP":[{"idHero":7,"price":400,"number":10},)"
            R"({"idHero":12,"price":100,"number":9}]})");
  // The empty shop still writes both keys, with the list as [] and not left out.
  EXPECT_EQ(Json::Write(ShopRewardPvP{}), R"({"isRefresh":false,"shopPvP":[]})");
  // Kitchen stamps are JSON numbers, negative because of the local-time mark.
  const std::int64_t stamp = engine::DateTime::FromLocal(2026, 3, 15, 10).ToBinary();
  // Stops the test if the stamp isn't negative, as the line below would then no longer show that a
  // signed 64-bit number is written in full.
  ASSERT_LT(stamp, 0);
  EXPECT_EQ(Json::Write(Kitchen_Save({stamp, 0, 0}, 1)),
            R"({"timeKitchen":[)" + std::to_string(stamp) + R"(,0,0],"idCooking":1})");
  EXPECT_EQ(Json::Write(Mission_Save{}), R"({"mission":[0,0,0,0,0,0],"isReceived":[false,false,false,false,false,false]})");
  EXPECT_EQ(Json::Write(ItemBags_Save({Item(9, "Gem", 300, 0, 0)}, {}, {})),
            R"({"lstItem1":[{"id":9,"name":"Gem","health":300,"damage":0,"crit":0}],"lstItem2":[],"lstItem3":[]})");
  EXPECT_EQ(Json::Write(SignReward_Save(3, true, 1)), R"({"tickDay":3,"isTicked":true,"numberWeek":1})");
  EXPECT_EQ(Json::Write(SelectedHero{}), R"({"selected":[0,0,0]})");
}

class SavedRecordsStore : public StoreTest {};

// Each case puts a partial or overlong text under its key, lets the store load it, then reads the
// key again. What `check` sees has therefore been through the repair, the write back and a second
// read.
TEST_F(SavedRecordsStore, RecordsFromOldOrForeignSavesComeBackWhole) {
  struct Case {
    std::string_view key;
    std::string stored;
    // Returns void because the ASSERT macros need it. A failed ASSERT leaves only that lambda, so
    // the loop still goes on to the next case.
    std::function<void()> check;
  };
  const Case cases[] = {
      {SaveKeys::kHeroInfo, R"({"heroInfo":[{"level":7,"isUnlock":true},{"star":2}],"nameUser":"Ann"})",
       [] {
         auto r = SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo);
         // An empty result has to stop the check here, since the lines after it dereference `r`.
         ASSERT_TRUE(r);
         // The text holds two heroes and the other 28 are filled in. The size is asserted first
         // because index 29 is read below.
         ASSERT_EQ(r->heroInfo.size(), 30u);
         EXPECT_EQ(r->heroInfo[0].level, 7);
         EXPECT_TRUE(r->heroInfo[0].isUnlock);
         EXPECT_EQ(r->heroInfo[0].maxFragment, 20) << "missing fields take the record's defaults";
         EXPECT_EQ(r->heroInfo[0].idSkill_Lw, -1);
         // The second hero has only a star in the text, which shows that entries are filled field
         // by field and not replaced as a whole.
         EXPECT_EQ(r->heroInfo[1].star, 2);
         EXPECT_EQ(r->heroInfo[29].level, 1);
         EXPECT_EQ(r->idAvatar, 1);
         EXPECT_EQ(r->nameUser, "Ann");
       }},
      {SaveKeys::kHeroInfo, R"({"heroInfo":[{"slot":[11],"buySkill":[1,1,0,0,0,1,1]}]})",
       [] {
         auto r = SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo);
         ASSERT_TRUE(r);
         // The lists inside a hero are repaired too: one slot is padded to three, and seven
         // buySkill entries are cut to the first five.
         EXPECT_EQ(r->heroInfo[0].slot, (std::vector<int>{11, 0, 0}));
         EXPECT_EQ(r->heroInfo[0].buySkill, (std::vector<int>{1, 1, 0, 0, 0}));
         // Hero 5 isn't in the text at all, yet its inner lists have their full length.
         EXPECT_EQ(r->heroInfo[5].slot.size(), 3u);
       }},
      {SaveKeys::kSelectedHero, R"({"selected":[4]})",
       [] { EXPECT_EQ(SavedRecords::Read<SelectedHero>(SaveKeys::kSelectedHero)->selected, (std::vector<int>{4, 0, 0})); }},
      {SaveKeys::kItemCookies, R"({})",
       [] { EXPECT_EQ(SavedRecords::Read<ItemCookies_Save>(SaveKeys::kItemCookies)->cookies, (std::vector<int>{0, 0, 0})); }},
      {SaveKeys::kKitchen, R"({"timeKitchen":[5,6,7,8]})",
       [] {
         auto r = SavedRecords::Read<Kitchen_Save>(SaveKeys::kKitchen);
         // The fourth stamp is dropped and the first three keep their places, so each stamp stays
         // with its stove. The absent idCooking reads 0, which is idle.
         EXPECT_EQ(r->timeKitchen, (std::vector<std::int64_t>{5, 6, 7}));
         EXPECT_EQ(r->idCooking, 0);
       }},
      {SaveKeys::kChallenge, R"({"challenge":[1,2,3,4,5,6,7,8]})",
       [] { EXPECT_EQ(SavedRecords::Read<Challenge_Save>(SaveKeys::kChallenge)->challenge.size(), 6u); }},
      {SaveKeys::kMission, R"({"mission":[1,2]})",
       [] {
         auto r = SavedRecords::Read<Mission_Save>(SaveKeys::kMission);
         // One key is short and the other absent. Both end at six entries, so a mission's index is
         // valid in either list.
         EXPECT_EQ(r->mission, (std::vector<int>{1, 2, 0, 0, 0, 0}));
         EXPECT_EQ(r->isReceived, std::vector<bool>(6, false));
       }},
      {SaveKeys::kUnlockPackage, R"({"package":[true]})",
       [] {
         EXPECT_EQ(SavedRecords::Read<UnlockPackage_Save>(SaveKeys::kUnlockPackage)->package,
                   (std::vector<bool>{true, false, false, false, false, false, false}));
       }},
      {SaveKeys::kFragmentRewardGamePlay, R"({"fragmentReward":[1,1]})",
       [] {
         auto r = SavedRecords::Read<FragmentRewardGamePlay_Save>(SaveKeys::kFragmentRewardGamePlay);
         // Sixty entries have to be there before index 59 is read. The two paid entries stay at
         // the front and the padding follows them.
         ASSERT_EQ(r->fragmentReward.size(), 60u);
         EXPECT_EQ(r->fragmentReward[1], 1);
         EXPECT_EQ(r->fragmentReward[59], 0);
       }},
      {SaveKeys::kFriendZone, R"({"isReceive":[]})",
       [] { EXPECT_EQ(SavedRecords::Read<FriendZone_Save>(SaveKeys::kFriendZone)->isReceive, std::vector<bool>(5, false)); }},
      // Lists without a fixed length keep what they hold: nothing the player has is dropped.
      {SaveKeys::kItemBags, [] {
         std::string gems;
         // Ten items without damage or crit. No comma precedes the first, so the text is valid
         // JSON and only fields are missing.
         for (int i = 0; i < 10; ++i) gems += std::string(i ? "," : "") + R"({"id":8,"name":"g","health":100})";
         return R"({"lstItem1":[)" + gems + "]}";
       }(),
       [] {
         auto r = SavedRecords::Read<ItemBags_Save>(SaveKeys::kItemBags);
         EXPECT_EQ(r->lstItem1.size(), 10u);
         EXPECT_TRUE(r->lstItem2.empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
    // The cases share one test body, so the engine, the statics and the prefs are renewed for
    // each; otherwise a store or a record from the case before could answer for this one. The text
    // has to be in the prefs before CreateStore, whose load does the repair.
    engine::Engine::Reset();
    engine::GameStatics::ResetAll();
    PlayerPrefs::OpenInMemory();
    PlayerPrefs::SetString(c.key, c.stored);
    CreateStore();
    // The store wrote the repaired record back, so the stored text reads whole from now on.
    c.check();
  }
}

// One text is JSON cut off midway and the other was never JSON. Both keys end up holding the
// default record's text.
TEST_F(SavedRecordsStore, TextThatIsNotJsonCountsAsAbsentAndNamesItsKey) {
  PlayerPrefs::SetString(SaveKeys::kFriendZone, "{\"isReceive\":[true,");
  PlayerPrefs::SetString(SaveKeys::kSelectedHero, "not json");
  DataManager* store = CreateStore();
  EXPECT_EQ(store->friendZoneSave.isReceive, std::vector<bool>(5, false));
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kFriendZone), Json::Write(FriendZone_Save{}));
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kSelectedHero), Json::Write(SelectedHero{}));
  // Exactly one line for each key: the defaults written over the damaged text are whole, so a
  // later read has nothing to report.
  EXPECT_EQ(engine::Log::CountContaining("data: \"FriendZone\" held"), 1u);
  EXPECT_EQ(engine::Log::CountContaining("data: \"Selected_Hero\" held"), 1u);
}

// 10:00 at UTC+7 is 03:00 UTC, which is 23:00 on the 14th at UTC-4. The local day and hour differ
// while the UTC ticks stay equal.
TEST_F(SavedRecordsStore, DateStampReadInAnotherZoneIsTheSameInstant) {
  const engine::DateTime written = engine::DateTime::FromLocal(2026, 3, 15, 10, 0, 0);  // UTC+7
  SavedRecords::WriteStamp(SaveKeys::kNextDay, written.ToBinary());
  // The stamp is kept as decimal text because its 64 bits don't fit an integer pref.
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kNextDay), std::to_string(written.ToBinary()));

  // The zone changes between the write and the read, so a stamp kept as bare local time would come
  // back 11 hours off.
  testing_world::SetTimeZone("America/New_York");  // UTC-4 on that date
  auto stamp = SavedRecords::ReadStamp(SaveKeys::kNextDay);
  ASSERT_TRUE(stamp);
  const engine::DateTime read = engine::DateTime::FromBinary(*stamp);
  EXPECT_EQ(read.UtcTicks(), written.UtcTicks());
  const engine::LocalParts local = read.ToLocal();
  EXPECT_EQ(local.day, 14);
  EXPECT_EQ(local.hour, 23);
}

TEST_F(SavedRecordsStore, StampTextThatIsNotANumberCountsAsAbsent) {
  // The whole text has to be a number: trailing letters and a leading space are refused, and so
  // are twenty nines, which exceed the 64-bit range.
  for (const char* text : {"abc", "12x", " 5", "99999999999999999999"}) {
    SCOPED_TRACE(text);
    PlayerPrefs::SetString(SaveKeys::kTimeEnergy, text);
    EXPECT_FALSE(SavedRecords::ReadStamp(SaveKeys::kTimeEnergy));
  }
  PlayerPrefs::SetString(SaveKeys::kTimeEnergy, "-42");
  // A minus sign is accepted, as it must be, since stamps with the local-time mark are negative.
  // The comparison also fails if no value comes back.
  EXPECT_EQ(SavedRecords::ReadStamp(SaveKeys::kTimeEnergy), -42);
  PlayerPrefs::SetString(SaveKeys::kTimeEnergy, "");
  // Clears what the reads above may have logged, so that the check below covers the empty text
  // alone.
  engine::Log::Clear();
  EXPECT_FALSE(SavedRecords::ReadStamp(SaveKeys::kTimeEnergy));
  EXPECT_TRUE(engine::Log::Lines().empty()) << "an absent stamp is not an error";

  // The store then writes its creation time, as for a fresh install.
  PlayerPrefs::SetString(SaveKeys::kTimeEnergy, "yesterday");
  // The unreadable stamp is replaced both in the store's field and under the key, and the two have
  // to agree.
  DataManager* store = CreateStore();
  EXPECT_EQ(store->timeEnergySave, TestWorld::StartTime().ToBinary());
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kTimeEnergy), std::to_string(store->timeEnergySave));
}
