// The store's day test and daily reset, the PvP ticket shop, the missions and the other daily and
// one-time records.
#include <string>

#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "data/SavedInt.h"
#include "data/SavedRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/MainManager.h"

using engine::PlayerPrefs;

namespace {

// Must not exceed kHeroes: RefreshShopPvP draws this many different heroes and repeats a draw
// until it finds a new one, so a larger number would never finish.
constexpr int kShopOffers = 6;
constexpr int kShopStock = 10;

// Both bounds are inclusive. Callers return on false before they read or write their record.
bool InRange(int value, int low, int high, const char* operation, const char* what) {
  if (value >= low && value <= high) return true;
  engine::Log::Error(std::string("data: ") + operation + ": " + what + " " + std::to_string(value) +
                     " is out of range; nothing changed");
  return false;
}

// Reads without writing back, unlike the load step's readers; the caller writes the record once it
// has made its change.
template <class T>
void ReadInto(std::string_view key, T& field) {
  field = SavedRecords::Read<T>(key).value_or(T{});
}

}  // namespace

// ---- Day change --------------------------------------------------------------------------------

bool DataManager::CheckNextDay(engine::DateTime preTime, engine::DateTime curTime) {
  // Local calendar dates are compared, not elapsed hours: 23:59 to 00:01 is a new day, 00:01 to
  // 23:59 is not.
  const engine::LocalParts pre = preTime.ToLocal();
  const engine::LocalParts cur = curTime.ToLocal();
  // The first part that differs decides. From 31 December to 1 January the year settles it,
  // although month and day got smaller. A clock set back to an earlier date gives false.
  if (cur.year != pre.year) return cur.year > pre.year;
  if (cur.month != pre.month) return cur.month > pre.month;
  return cur.day > pre.day;
}

// Answers true once per local day: a true answer also stores now as the new stamp, so a second
// call on the same date returns false.
bool DataManager::NextDay() {
  PlayerPrefs::Batch batch;  // the day stamp and the sign-in week together
  const engine::DateTime now = engine::Clock::Now();
  std::optional<std::int64_t> stamp;
  {
    // A damaged stamp is kept and replaced by the first start's stamp in one scope.
    PlayerPrefs::Batch batch;
    stamp = SavedRecords::ReadStamp(SaveKeys::kNextDay);
    if (!stamp) {
      // A first start counts as the day after a new day "yesterday": the same wall time on the
      // previous local date, since a day across a clock change is 23 or 25 hours long.
      const engine::LocalParts today = now.ToLocal();
      // On the first of a month this passes day 0, so it relies on FromLocal carrying back into
      // the month before.
      stamp = engine::DateTime::FromLocal(today.year, today.month, today.day - 1, today.hour, today.minute,
                                          today.second)
                  .ToBinary();
      SavedRecords::WriteStamp(SaveKeys::kNextDay, *stamp);
    }
  }
  const engine::DateTime lastNewDay = engine::DateTime::FromBinary(*stamp);
  // After a first start the stamp is yesterday's, so this test passes at once and the sign-in
  // count begins on that day.
  if (!CheckNextDay(lastNewDay, now)) {
    engine::Log::Debug("Khong duoc Reset Day");
    return false;
  }
  // Runs before SetNextDay adds its 1. A tickDay of 6 therefore becomes 7, and on the next new day
  // 7 is reset to 0 and then raised to 1. The test uses the copy that the load step read in Awake.
  if (signRewardSave.tickDay > 6) ResetSignReward();
  engine::Log::Debug("Reset Day");
  SavedRecords::WriteStamp(SaveKeys::kNextDay, now.ToBinary());
  return true;
}

// Raises the sign-in day. The record is read again first, so a week just closed by ResetSignReward
// is counted from 0.
void DataManager::SetNextDay() {
  PlayerPrefs::Batch batch;
  SavedRecords::WriteStamp(SaveKeys::kNextDay, engine::Clock::Now().ToBinary());
  ReadInto(SaveKeys::kSignReward, signRewardSave);
  signRewardSave.tickDay = SavedInt::Add(signRewardSave.tickDay, 1, "sign-in day");
  SavedRecords::Write(SaveKeys::kSignReward, signRewardSave);
  engine::Log::Debug("Reset TickDay = " + std::to_string(signRewardSave.tickDay));
}

void DataManager::ResetNextDay() {
  // The whole new day is saved at once: a cut never leaves the day stamped with the missions,
  // challenges or energy of the day before.
  PlayerPrefs::Batch batch;
  // Has to come before SetNextDay: both stamp today, so in the other order the day test would find
  // no new day and the reset would not run.
  if (!NextDay()) return;
  SetNextDay();
  // The first new day after install only starts the sign-in count.
  if (PlayerPrefs::GetInt(SaveKeys::kFirstResetMission) != 1) {
    PlayerPrefs::SetInt(SaveKeys::kFirstResetMission, 1);
    return;
  }
  ResetMission();
  // Clears only the mark that today's reward was taken; the day count has already moved on in
  // SetNextDay.
  ResetDaySignReward();
  CheckEnergy();
  ResetAllChallenge();
  RefreshShopPvP();
  // Comes last, so the panel opens on records that are already reset. Without a hub controller the
  // reset still counts.
  if (MainManager* hub = MainManager::Instance.Value().get()) hub->ButtonOpenPanelSignReward();
}

// Nothing is read first, since no part of the old record is carried over. The sign-in resets below
// do read, because they keep the other fields.
void DataManager::ResetMission() {
  missionSave = Mission_Save{};
  SavedRecords::Write(SaveKeys::kMission, missionSave);
}

void DataManager::ResetAllChallenge() {
  challengeSave = Challenge_Save{};
  SavedRecords::Write(SaveKeys::kChallenge, challengeSave);
}

// ResetNextDay does not call this, so cooking times carry over a day change.
void DataManager::ResetKitchen() {
  kitchenSave = Kitchen_Save{};
  SavedRecords::Write(SaveKeys::kKitchen, kitchenSave);
}

void DataManager::ResetDaySignReward() {
  ReadInto(SaveKeys::kSignReward, signRewardSave);
  signRewardSave.isTicked = false;
  SavedRecords::Write(SaveKeys::kSignReward, signRewardSave);
}

// Closes a sign-in week: the week count goes up by 1 and the day count returns to 0.
void DataManager::ResetSignReward() {
  ReadInto(SaveKeys::kSignReward, signRewardSave);
  signRewardSave.isTicked = false;
  signRewardSave.numberWeek = SavedInt::Add(signRewardSave.numberWeek, 1, "sign-in weeks");
  signRewardSave.tickDay = 0;
  SavedRecords::Write(SaveKeys::kSignReward, signRewardSave);
}

// ---- PvP ticket shop ---------------------------------------------------------------------------

void DataManager::CheckRefreshShopPvP() {
  ReadInto(SaveKeys::kShopPvP, shopRewardPvP);
  // RefreshShopPvP sets isRefresh, so a stored shop keeps its offers and remaining stock from one
  // hub load to the next. The daily reset calls RefreshShopPvP directly and replaces them.
  if (!shopRewardPvP.isRefresh) RefreshShopPvP();
  SavedRecords::Write(SaveKeys::kShopPvP, shopRewardPvP);
}

// Makes one draw. False means that the hero was already in the list, which is then unchanged, and
// the caller draws again.
bool DataManager::ReturnIDHeroInShopPvP(std::vector<int>& lstIDHero) {
  // The upper bound is exclusive, hence the + 1: ids run from 1 to 30.
  const int idHero = engine::Random::RangeInt(1, kHeroes + 1);
  for (int id : lstIDHero) {
    if (id == idHero) return false;
  }
  lstIDHero.push_back(idHero);
  return true;
}

// Needs the hero table for the prices, so BuildTables must have run; Awake does that before Start
// checks the shop.
void DataManager::RefreshShopPvP() {
  shopRewardPvP = ShopRewardPvP{};
  std::vector<int> drawn;
  for (int offer = 0; offer < kShopOffers; ++offer) {
    while (!ReturnIDHeroInShopPvP(drawn)) {
    }
  }
  for (int idHero : drawn) {
    // Rows follow hero ids from 1, so hero 12 is row 11. A missing row leaves type at 0, which
    // falls through to the lowest price.
    const auto row = static_cast<std::size_t>(idHero - 1);
    int type = 0;
    if (row < heroDataGet.lstHeroGet.size()) {
      type = heroDataGet.lstHeroGet[row].typeHero2;
    } else {
      engine::Log::Error("data: RefreshShopPvP: the heroes table has no row for hero " + std::to_string(idHero) +
                         "; priced as class 3");
    }
    const int price = type == 1 ? 400 : type == 2 ? 200 : 100;
    shopRewardPvP.shopPvP.emplace_back(idHero, price, kShopStock);
  }
  shopRewardPvP.isRefresh = true;
  SavedRecords::Write(SaveKeys::kShopPvP, shopRewardPvP);
}

void DataManager::SubBuyNumber(int idPos) {
  ReadInto(SaveKeys::kShopPvP, shopRewardPvP);
  // Tested against the stored list, not kShopOffers, because a saved record can hold fewer offers.
  // The negative test comes first, since a negative int cast to size_t would become huge.
  if (idPos < 0 || static_cast<std::size_t>(idPos) >= shopRewardPvP.shopPvP.size()) {
    engine::Log::Error("data: SubBuyNumber: shop offer " + std::to_string(idPos) + " of " +
                       std::to_string(shopRewardPvP.shopPvP.size()) + " is out of range; nothing changed");
    return;
  }
  int& stock = shopRewardPvP.shopPvP[static_cast<std::size_t>(idPos)].number;
  // Takes one off, 10 to 9, without testing for 0; the caller checks the stock before it sells.
  stock = SavedInt::Add(stock, -1, "shop stock");
  SavedRecords::Write(SaveKeys::kShopPvP, shopRewardPvP);
}

// ---- Missions ----------------------------------------------------------------------------------

bool DataManager::CheckShowRedPointMission() {
  for (std::size_t i = 0; i < maxTimesRewardMission.size(); ++i) {
    // A mission asks for the dot when its target is reached and its reward is not yet taken. With
    // a target of 5, a count of 4 does not show it, and 5 does until SetReceiveMission marks it.
    if (!missionSave.isReceived[i] && missionSave.mission[i] >= maxTimesRewardMission[i]) return true;
  }
  return false;
}

// Works from missionSave as it stands, so callers update that field first. Without a hub
// controller there is no dot to change.
void DataManager::UpdateRedPointMission() {
  MainManager* hub = MainManager::Instance.Value().get();
  if (!hub) return;
  if (CheckShowRedPointMission()) {
    hub->ShowRedPoint();
  } else {
    hub->HideRedPointMission();
  }
}

void DataManager::SetMission(int idMission) {
  if (!InRange(idMission, 0, Mission_Save::kMissions - 1, "SetMission", "mission")) return;
  ReadInto(SaveKeys::kMission, missionSave);
  int& count = missionSave.mission[static_cast<std::size_t>(idMission)];
  // The count is not capped at the target: a sixth play on a target of 5 is stored as 6 and still
  // counts as reached.
  count = SavedInt::Add(count, 1, "mission count");
  SavedRecords::Write(SaveKeys::kMission, missionSave);
  UpdateRedPointMission();
}

void DataManager::SetReceiveMission(int idMission) {
  if (!InRange(idMission, 0, Mission_Save::kMissions - 1, "SetReceiveMission", "mission")) return;
  ReadInto(SaveKeys::kMission, missionSave);
  // Only marks the reward as taken; paying it out is up to the caller. The dot stays on while
  // another finished mission waits.
  missionSave.isReceived[static_cast<std::size_t>(idMission)] = true;
  SavedRecords::Write(SaveKeys::kMission, missionSave);
  UpdateRedPointMission();
}

// ---- Other daily and one-time records ----------------------------------------------------------

void DataManager::SetSignReward() {
  ReadInto(SaveKeys::kSignReward, signRewardSave);
  // tickDay is left alone: the sign-in count moves with the calendar day, not with taking the
  // reward.
  signRewardSave.isTicked = true;
  SavedRecords::Write(SaveKeys::kSignReward, signRewardSave);
}

void DataManager::SetChallenge(int id) {
  if (!InRange(id, 1, Challenge_Save::kChallenges, "SetChallenge", "challenge")) return;
  ReadInto(SaveKeys::kChallenge, challengeSave);
  // Challenge ids start at 1 and the array at 0, so challenge 6 is entry 5.
  int& plays = challengeSave.challenge[static_cast<std::size_t>(id - 1)];
  plays = SavedInt::Add(plays, 1, "challenge plays");
  SavedRecords::Write(SaveKeys::kChallenge, challengeSave);
}

void DataManager::ResetOneMapChallenge(int id) {
  if (!InRange(id, 1, Challenge_Save::kChallenges, "ResetOneMapChallenge", "challenge")) return;
  ReadInto(SaveKeys::kChallenge, challengeSave);
  challengeSave.challenge[static_cast<std::size_t>(id - 1)] = 0;
  SavedRecords::Write(SaveKeys::kChallenge, challengeSave);
}

void DataManager::SetKitchen(int idStove) {
  if (!InRange(idStove, 1, Kitchen_Save::kStoves, "SetKitchen", "stove")) return;
  ReadInto(SaveKeys::kKitchen, kitchenSave);
  kitchenSave.timeKitchen[static_cast<std::size_t>(idStove - 1)] = engine::Clock::Now().ToBinary();
  // Holds one stove only, the last one started. Starting stove 2 after stove 1 sets this to 2,
  // while the start time of stove 1 stays in entry 0.
  kitchenSave.idCooking = idStove;
  SavedRecords::Write(SaveKeys::kKitchen, kitchenSave);
}

void DataManager::SetFragmentRewardGamePlay(int idLevel) {
  if (!InRange(idLevel, 1, FragmentRewardGamePlay_Save::kLevels, "SetFragmentRewardGamePlay", "level")) return;
  ReadInto(SaveKeys::kFragmentRewardGamePlay, fragmentRewardGamePlay);
  // A mark, not a count: setting the same level again changes nothing.
  fragmentRewardGamePlay.fragmentReward[static_cast<std::size_t>(idLevel - 1)] = 1;
  SavedRecords::Write(SaveKeys::kFragmentRewardGamePlay, fragmentRewardGamePlay);
}

// Package ids start at 0 and index the array directly, unlike levels, stoves and challenges.
void DataManager::SetUnlockPackage(int idPackage) {
  if (!InRange(idPackage, 0, UnlockPackage_Save::kPackages - 1, "SetUnlockPackage", "package")) return;
  ReadInto(SaveKeys::kUnlockPackage, unlockPackage);
  unlockPackage.package[static_cast<std::size_t>(idPackage)] = true;
  SavedRecords::Write(SaveKeys::kUnlockPackage, unlockPackage);
}

// Reward ids also start at 0. The daily reset does not touch this record, so a mark lasts beyond
// the day.
void DataManager::SetFriendZone(int id) {
  if (!InRange(id, 0, FriendZone_Save::kRewards - 1, "SetFriendZone", "friend-zone reward")) return;
  ReadInto(SaveKeys::kFriendZone, friendZoneSave);
  friendZoneSave.isReceive[static_cast<std::size_t>(id)] = true;
  SavedRecords::Write(SaveKeys::kFriendZone, friendZoneSave);
}
