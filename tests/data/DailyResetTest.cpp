// The daily reset at hub start, the sign-in week, the PvP ticket shop, missions and the other
// daily and one-time records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "battle/modes/TutManager.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "StoreFixture.h"

using engine::DateTime;
using engine::PlayerPrefs;

namespace {

// The process's time zone for one scope; the zone before it comes back even when a check fails.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    const char* before = std::getenv("TZ");
    hadZone = before != nullptr;
    // The text is copied because the pointer from getenv may no longer be valid once the
    // environment changes.
    if (hadZone) previous = before;
    testing_world::SetTimeZone(zone);
  }
  ~ZoneScope() {
    if (hadZone) {
      testing_world::SetTimeZone(previous);
    } else {
      // A variable that was absent has to be removed, not set to some text, for the system's
      // default zone to apply again. tzset makes the C library take up the change.
      unsetenv("TZ");
      tzset();
    }
  }
  // A copy would restore the zone a second time, possibly in the middle of another scope.
  ZoneScope(const ZoneScope&) = delete;
  ZoneScope& operator=(const ZoneScope&) = delete;

 private:
  bool hadZone = false;
  std::string previous;
};

}  // namespace

class DailyResetTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    engine::Engine::RegisterScene("DailyResetTest/Elsewhere", [] {});
  }

  // A hub load: the previous scene closes, a tutorial state at `tutIndex` and a store are made,
  // and the first frame runs the store's start.
  DataManager* HubStart(int tutIndex = 4) {
    // A store left by an earlier call is closed by leaving its scene. Pointers returned before
    // this are then stale, so tests take the store afresh from each call.
    if (DataManager::Instance.Value()) {
      engine::Engine::Get().LoadScene("DailyResetTest/Elsewhere");
      RunFrames(1);
    }
    {
      engine::CreationScope scope;
      auto* object = engine::GameObject::Create("TutManager");
      TutManager* tut = object->AddComponent<TutManager>();
      // The index must be in place before the frame below, because the store's start decides by
      // it: with 4 the daily reset can run, with 3 it does not.
      tut->TutIndex = tutIndex;
      TutManager::Instance = object->Share(tut);
    }
    DataManager* store = CreateStore();
    RunFrames(1);
    return store;
  }

  static void SetNow(int year, int month, int day, int hour = 10, int minute = 0) {
    engine::Clock::SetFixed(DateTime::FromLocal(year, month, day, hour, minute));
  }
  static void SetLastNewDay(DateTime when) { SavedRecords::WriteStamp(SaveKeys::kNextDay, when.ToBinary()); }
  // "NextDay" holds the time of the hub start (the fixed clock moves on with the frames).
  static bool StampedAtStart() {
    auto stamp = SavedRecords::ReadStamp(SaveKeys::kNextDay);
    if (!stamp) return false;
    const DateTime when = DateTime::FromBinary(*stamp);
    return when >= StartTime() && when <= engine::Clock::Now();
  }
  // Reads the saved record and not the store's copy, so a change that was never written shows up.
  // The result is dereferenced at once, so the record must exist and be readable.
  static SignReward_Save Sign() { return *SavedRecords::Read<SignReward_Save>(SaveKeys::kSignReward); }
  // Joins the raw saved texts, so two equal snapshots mean that none of these records, the day
  // stamp included, was rewritten with other content.
  static std::string Snapshot() {
    std::string all;
    for (auto key : {SaveKeys::kNextDay, SaveKeys::kSignReward, SaveKeys::kMission, SaveKeys::kChallenge,
                     SaveKeys::kShopPvP}) {
      all += PlayerPrefs::GetString(key) + "\n";
    }
    return all + std::to_string(PlayerPrefs::GetInt(SaveKeys::kEnergy));
  }
};

TEST_F(DailyResetTest, FirstDayOnlyStartsTheSignInCountThenDaysResetAtMidnight) {
  // These three values differ from what a reset leaves, so the same numbers show both that the
  // first start keeps them and that the start on March 16 clears them.
  PlayerPrefs::SetString(SaveKeys::kMission, R"({"mission":[3,0,0,0,0,0]})");
  PlayerPrefs::SetString(SaveKeys::kChallenge, R"({"challenge":[1,2,0,0,0,0]})");
  PlayerPrefs::SetInt(SaveKeys::kEnergy, 40);

  // The first hub start after the tutorial, "NextDay" absent: a new day that only counts.
  DataManager* store = HubStart();
  EXPECT_EQ(Sign().tickDay, 1);
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::kFirstResetMission), 1);
  EXPECT_TRUE(StampedAtStart());
  EXPECT_EQ(store->missionSave.mission[0], 3) << "missions are not reset on the first day";
  EXPECT_EQ(store->GetEnergy(), 40);
  EXPECT_EQ(store->challengeSave.challenge[1], 2);

  // Later the same calendar day: nothing changes.
  SetNow(2026, 3, 15, 23, 59);
  const std::string sameDay = Snapshot();
  HubStart();
  EXPECT_EQ(Snapshot(), sameDay);
  EXPECT_TRUE(engine::Log::Contains("Khong duoc Reset Day"));

  // Just after midnight: the day's records are reset.
  SetNow(2026, 3, 16, 0, 1);
  // The reward is marked as taken so that the reset has something to clear: tickDay goes from 1 to
  // 2 and isTicked returns to false.
  PlayerPrefs::SetString(SaveKeys::kSignReward, R"({"tickDay":1,"isTicked":true,"numberWeek":0})");
  const auto shopBefore = PlayerPrefs::GetString(SaveKeys::kShopPvP);
  store = HubStart();
  EXPECT_EQ(Sign().tickDay, 2);
  EXPECT_FALSE(Sign().isTicked);
  EXPECT_EQ(store->missionSave.mission, std::vector<int>(6, 0));
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kMission), engine::Json::Write(Mission_Save{}));
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kChallenge), engine::Json::Write(Challenge_Save{}));
  // The new day's energy is a floor: 40 is lifted to 100 here, while 130 stays as it is below.
  EXPECT_EQ(store->GetEnergy(), 100);
  EXPECT_NE(PlayerPrefs::GetString(SaveKeys::kShopPvP), shopBefore) << "a new shop draw";
  EXPECT_TRUE(store->shopRewardPvP.isRefresh);
  EXPECT_TRUE(engine::Log::Contains("Reset TickDay = 2"));

  // Energy above 100 is kept on a new day.
  SetNow(2026, 3, 17);
  PlayerPrefs::SetInt(SaveKeys::kEnergy, 130);
  store = HubStart();
  EXPECT_EQ(store->GetEnergy(), 130);
}

TEST_F(DailyResetTest, NewDayIsALaterCalendarDate) {
  struct Case {
    DateTime last, now;
    bool newDay;
  };
  // The cases rule out comparing days or months on their own. March 31 to April 1 is new although
  // the day number falls, April 30 to March 31 is not although the day number rises, and May 2 to
  // January 1 of the next year is new although both numbers fall.
  const Case cases[] = {
      {DateTime::FromLocal(2025, 12, 31, 23, 59), DateTime::FromLocal(2026, 1, 1, 0, 0), true},
      {DateTime::FromLocal(2026, 3, 15, 0, 1), DateTime::FromLocal(2026, 3, 15, 23, 59), false},
      {DateTime::FromLocal(2026, 3, 15, 10, 0), DateTime::FromLocal(2026, 3, 14, 11, 0), false},
      {DateTime::FromLocal(2026, 3, 31, 10, 0), DateTime::FromLocal(2026, 4, 1, 9, 0), true},
      {DateTime::FromLocal(2026, 4, 30, 10, 0), DateTime::FromLocal(2026, 3, 31, 9, 0), false},
      {DateTime::FromLocal(2026, 5, 2, 10, 0), DateTime::FromLocal(2027, 1, 1, 9, 0), true},
  };
  DataManager* store = CreateStore();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last.ToString() + " -> " + c.now.ToString());
    EXPECT_EQ(store->CheckNextDay(c.last, c.now), c.newDay);
  }
}

// A first start counts "yesterday" as the previous local date, not 24 hours back: on the 25-hour
// day when the clocks go back, 24 hours before 23:30 is still the same date.
TEST_F(DailyResetTest, FirstStartAcrossAClockChangeIsANewDay) {
  // The zone must be set before any local time is built, since FromLocal converts by the zone in
  // force.
  ZoneScope zone("America/New_York");
  // Without the zone's rules this day would have 24 hours and the rows below would pass without
  // testing the clock change, so the test stops here.
  ASSERT_EQ((DateTime::FromLocal(2026, 11, 2) - DateTime::FromLocal(2026, 11, 1)).TotalHours(), 25.0)
      << "the zone's rules are missing (tzdata, /usr/share/zoneinfo/America/New_York)";
  struct Case {
    int month, day, hour, minute;
  };
  // Going back 24 hours from 23:30 on November 1 lands on 00:30 of the same date, which would not
  // count as a new day. From 22:30 it lands on 23:30 of October 31, so only the last row tells the
  // two ways of finding yesterday apart.
  const Case firstStarts[] = {
      {3, 9, 2, 30},    // yesterday's 02:30 fell in the gap when the clocks went forward
      {11, 2, 0, 30},   // the hour after the long day
      {11, 1, 22, 30},  // the long day, before its 24th hour
      {11, 1, 23, 30},  // the long day's last hour: 24 hours back is the same date
  };
  for (const Case& c : firstStarts) {
    SCOPED_TRACE(std::to_string(c.month) + "-" + std::to_string(c.day) + " " + std::to_string(c.hour) + ":" +
                 std::to_string(c.minute));
    // Each row needs empty storage; otherwise the stamp and the first-reset flag of the row before
    // would make it an ordinary start.
    PlayerPrefs::OpenInMemory();  // a fresh install
    SetNow(2026, c.month, c.day, c.hour, c.minute);
    HubStart();
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::kFirstResetMission), 1);
    EXPECT_EQ(Sign().tickDay, 1);
  }

  // With "NextDay" saved at the last start (11-01 23:30), the same date is not a new day, the
  // next one is.
  SetNow(2026, 11, 1, 23, 59);
  HubStart();
  EXPECT_EQ(Sign().tickDay, 1);
  SetNow(2026, 11, 2, 0, 30);
  HubStart();
  EXPECT_EQ(Sign().tickDay, 2);
}

TEST_F(DailyResetTest, ClockSetBackWaitsUntilTheStoredDatePasses) {
  PlayerPrefs::SetInt(SaveKeys::kFirstResetMission, 1);
  // The start on March 15 lies before the stamp and 23:00 on March 16 shares its date, so neither
  // counts. The first start on March 17 does: the reset comes late but is not lost.
  SetLastNewDay(DateTime::FromLocal(2026, 3, 16, 8, 0));  // set on a clock a day ahead
  HubStart();
  EXPECT_EQ(Sign().tickDay, 0);
  SetNow(2026, 3, 16, 23, 0);
  HubStart();
  EXPECT_EQ(Sign().tickDay, 0);
  SetNow(2026, 3, 17, 0, 30);
  HubStart();
  EXPECT_EQ(Sign().tickDay, 1);
}

TEST_F(DailyResetTest, SeveralDaysAwayCountOneNewDay) {
  PlayerPrefs::SetInt(SaveKeys::kFirstResetMission, 1);
  PlayerPrefs::SetString(SaveKeys::kSignReward, R"({"tickDay":2,"isTicked":true,"numberWeek":0})");
  // Five dates have passed by the start on March 15, yet tickDay goes from 2 to 3 and not to 7.
  SetLastNewDay(DateTime::FromLocal(2026, 3, 10, 9, 0));
  HubStart();
  EXPECT_EQ(Sign().tickDay, 3);
  EXPECT_FALSE(Sign().isTicked);
}

TEST_F(DailyResetTest, NewDayAfterTheSeventhStartsANewWeek) {
  PlayerPrefs::SetInt(SaveKeys::kFirstResetMission, 1);
  // After day 7 the count goes back to 1 instead of 8, and numberWeek rises from 2 to 3.
  PlayerPrefs::SetString(SaveKeys::kSignReward, R"({"tickDay":7,"isTicked":true,"numberWeek":2})");
  SetLastNewDay(StartTime().AddDays(-1));
  HubStart();
  const SignReward_Save sign = Sign();
  EXPECT_EQ(sign.numberWeek, 3);
  EXPECT_EQ(sign.tickDay, 1);
  EXPECT_FALSE(sign.isTicked);
}

TEST_F(DailyResetTest, NextDayThatIsNotANumberCountsAsAbsent) {
  PlayerPrefs::SetInt(SaveKeys::kFirstResetMission, 1);
  // Text that does not parse as a stamp is set aside under another key, then the start goes on as
  // if there were none: the day counts and a valid stamp is written.
  PlayerPrefs::SetString(SaveKeys::kNextDay, "16/03/2026");
  HubStart();
  EXPECT_EQ(Sign().tickDay, 1);
  EXPECT_TRUE(StampedAtStart());
  EXPECT_TRUE(engine::Log::Contains("\"NextDay\" held '16/03/2026' (not a date stamp); kept under \"NextDay.broken-"));
}

TEST_F(DailyResetTest, NoResetDuringTheTutorial) {
  HubStart(3);
  // No stamp may be left during the tutorial, so that the first start after it still finds the key
  // absent and counts as a new day.
  EXPECT_FALSE(PlayerPrefs::HasKey(SaveKeys::kNextDay));
  EXPECT_EQ(Sign().tickDay, 0);
  EXPECT_TRUE(SavedRecords::Read<ShopRewardPvP>(SaveKeys::kShopPvP)->isRefresh) << "the shop is checked always";
}

TEST_F(DailyResetTest, ShopDrawsSixDifferentHeroesPricedByClass) {
  DataManager* store = CreateStore();
  // Many seeds are tried because a single draw could have six different heroes by luck.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    store->RefreshShopPvP();
    const auto& offers = store->shopRewardPvP.shopPvP;
    ASSERT_EQ(offers.size(), 6u);
    std::set<int> heroes;
    for (const ShopPvP& offer : offers) {
      ASSERT_GE(offer.idHero, 1);
      ASSERT_LE(offer.idHero, 30);
      heroes.insert(offer.idHero);
      EXPECT_EQ(offer.number, 10);
      // Hero ids start at 1 and the list at 0, so hero 30 is entry 29. The range checks above must
      // come first, as they protect this index.
      const int type = store->heroDataGet.lstHeroGet[static_cast<std::size_t>(offer.idHero - 1)].typeHero2;
      EXPECT_EQ(offer.price, type == 1 ? 400 : type == 2 ? 200 : 100);
    }
    EXPECT_EQ(heroes.size(), 6u);
  }
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kShopPvP), engine::Json::Write(store->shopRewardPvP));

  store->SubBuyNumber(2);
  store->SubBuyNumber(2);
  EXPECT_EQ(SavedRecords::Read<ShopRewardPvP>(SaveKeys::kShopPvP)->shopPvP[2].number, 8);
  const std::string before = PlayerPrefs::GetString(SaveKeys::kShopPvP);
  // The offers are 0 to 5, so 6 and -1 are the nearest values outside. Each must leave the saved
  // shop alone and log one line.
  store->SubBuyNumber(6);
  store->SubBuyNumber(-1);
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kShopPvP), before);
  EXPECT_EQ(engine::Log::CountContaining("SubBuyNumber: shop offer"), 2u);
}

TEST_F(DailyResetTest, BoughtStockStaysBoughtWithinTheDay) {
  // One offer with a stock of 3 cannot come from a draw, which gives six offers of 10, so a redraw
  // would be noticed. Starting with index 3 keeps the daily reset, which draws a new shop, out of
  // the way.
  const std::string drawn = R"({"isRefresh":true,"shopPvP":[{"idHero":4,"price":100,"number":3}]})";
  PlayerPrefs::SetString(SaveKeys::kShopPvP, drawn);
  DataManager* store = HubStart(3);
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kShopPvP), drawn);
  EXPECT_EQ(store->shopRewardPvP.shopPvP.size(), 1u);
  PlayerPrefs::SetString(SaveKeys::kShopPvP, R"({"isRefresh":false,"shopPvP":[]})");
  store = HubStart(3);
  EXPECT_EQ(store->shopRewardPvP.shopPvP.size(), 6u) << "a shop not yet drawn is drawn";
}

TEST_F(DailyResetTest, MissionsRedDotFollowsTargetsAndRewards) {
  DataManager* store = CreateStore();
  for (int i = 0; i < 4; ++i) store->SetMission(0);
  EXPECT_FALSE(store->CheckShowRedPointMission());
  store->SetMission(0);
  EXPECT_TRUE(store->CheckShowRedPointMission()) << "target 5 reached";
  store->SetMission(0);
  EXPECT_EQ(store->missionSave.mission[0], 6) << "no upper bound";
  // Reaching the target is not enough for the dot; the reward must also be waiting. Mission 0
  // stands at 6 against a target of 5, and the dot still goes out once the reward is received.
  store->SetReceiveMission(0);
  EXPECT_FALSE(store->CheckShowRedPointMission());
  store->SetMission(3);  // target 1
  EXPECT_TRUE(store->CheckShowRedPointMission());
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kMission), engine::Json::Write(store->missionSave));
  store->SetMission(6);
  store->SetReceiveMission(-1);
  EXPECT_EQ(engine::Log::CountContaining("is out of range; nothing changed"), 2u);
}

TEST_F(DailyResetTest, OneTimeRecordsByIdAndTheirRanges) {
  DataManager* store = CreateStore();
  // Ids map to entries in two ways. Challenges, fragments and kitchens count from 1, so challenge
  // 6 is entry 5 and fragment 60 is entry 59, while packages and friend zones use the id itself as
  // the index.
  store->SetChallenge(6);
  store->SetChallenge(6);
  store->SetChallenge(1);
  store->ResetOneMapChallenge(1);
  EXPECT_EQ(SavedRecords::Read<Challenge_Save>(SaveKeys::kChallenge)->challenge, (std::vector<int>{0, 0, 0, 0, 0, 2}));
  store->SetUnlockPackage(6);
  EXPECT_TRUE(SavedRecords::Read<UnlockPackage_Save>(SaveKeys::kUnlockPackage)->package[6]);
  store->SetFriendZone(4);
  EXPECT_TRUE(SavedRecords::Read<FriendZone_Save>(SaveKeys::kFriendZone)->isReceive[4]);
  store->SetFragmentRewardGamePlay(60);
  EXPECT_EQ(SavedRecords::Read<FragmentRewardGamePlay_Save>(SaveKeys::kFragmentRewardGamePlay)->fragmentReward[59], 1);
  store->SetSignReward();
  EXPECT_TRUE(Sign().isTicked);

  // Moving the clock on makes the kitchen's stamp differ from any written when the store was made.
  // No frame runs before the check, so the times can be compared exactly.
  engine::Clock::Advance(60.0);
  store->SetKitchen(2);
  auto kitchen = SavedRecords::Read<Kitchen_Save>(SaveKeys::kKitchen);
  EXPECT_EQ(kitchen->timeKitchen[1], engine::Clock::Now().ToBinary());
  EXPECT_EQ(kitchen->idCooking, 2);
  store->ResetKitchen();
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kKitchen), engine::Json::Write(Kitchen_Save{}));

  // Snapshot already covers the challenge record; the four records it lacks are added, so every
  // record the refused calls could touch is compared.
  const std::string before = Snapshot() + PlayerPrefs::GetString(SaveKeys::kUnlockPackage) +
                             PlayerPrefs::GetString(SaveKeys::kFriendZone) +
                             PlayerPrefs::GetString(SaveKeys::kFragmentRewardGamePlay) +
                             PlayerPrefs::GetString(SaveKeys::kKitchen);
  // Earlier lines are dropped so that the count at the end belongs to the nine calls below, each
  // with an id just outside its range.
  engine::Log::Clear();
  store->SetChallenge(0);
  store->SetChallenge(7);
  store->ResetOneMapChallenge(7);
  store->SetUnlockPackage(7);
  store->SetFriendZone(5);
  store->SetFragmentRewardGamePlay(0);
  store->SetFragmentRewardGamePlay(61);
  store->SetKitchen(0);
  store->SetKitchen(4);
  const std::string after = Snapshot() + PlayerPrefs::GetString(SaveKeys::kUnlockPackage) +
                            PlayerPrefs::GetString(SaveKeys::kFriendZone) +
                            PlayerPrefs::GetString(SaveKeys::kFragmentRewardGamePlay) +
                            PlayerPrefs::GetString(SaveKeys::kKitchen);
  EXPECT_EQ(after, before);
  EXPECT_EQ(engine::Log::CountContaining("is out of range; nothing changed"), 9u);
}
