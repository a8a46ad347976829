// Saved numbers at an int's limits (an edited or broken save): every sum the store makes on them
// is held at the limit with a log line, instead of overflowing or wrapping the player's goods away.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"
#include "StoreFixture.h"

using engine::PlayerPrefs;

namespace {

// The cases below start at or near these values, where a plain int sum would overflow, which is
// undefined behaviour in C++ and not a dependable wrap.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// A roster whose hero 4 holds the given level and fragments.
std::string RosterWith(int level, int fragments, bool unlocked) {
  HeroInfo_Save roster;
  // Hero 4 is at index 3, since ids count from 1. The other 29 heroes and the remaining fields
  // keep their defaults.
  HeroInfo& hero = roster.heroInfo[3];
  hero.level = level;
  hero.numberFragment = fragments;
  hero.isUnlock = unlocked;
  // Returned as text, so the store loads it just as it would load a real save.
  return engine::Json::Write(roster);
}

// Looks at the written record, so a value held at the limit in memory but saved differently would
// be noticed.
HeroInfo SavedHero4() { return SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo)->heroInfo[3]; }

}  // namespace

class SavedNumbersTest : public StoreTest {};

TEST_F(SavedNumbersTest, SumsOnSavedValuesAreHeldAtAnIntsLimits) {
  // The functions run in the order they are declared: saved prepares the preferences before a
  // store exists, change makes the one call under test, and read fetches the result.
  struct Case {
    const char* what;
    std::function<void()> saved;
    std::function<void(DataManager&)> change;
    std::function<long long(DataManager&)> read;
    long long expected;
    bool logged;
  };
  // The sum is held first and spent afterwards: kMax + 5 becomes kMax, and the unlock then takes
  // 20, leaving kMax - 20. SubTicket(kMin) on kMin gives exactly 0 and logs nothing, although kMin
  // cannot be negated within an int. Cookie ids 5 and 6 are entries 0 and 1, and challenge 6 is
  // entry 5, while missions count from 0.
  const Case cases[] = {
      {"gold at the top", [] { PlayerPrefs::SetInt(SaveKeys::kGold, kMax); }, [](DataManager& s) { s.AddGold(1); },
       [](DataManager& s) { return s.GetGold(); }, kMax, true},
      {"gold at the bottom", [] { PlayerPrefs::SetInt(SaveKeys::kGold, kMin); },
       [](DataManager& s) { s.SubGold(kMax); }, [](DataManager& s) { return s.GetGold(); }, kMin, true},
      {"diamonds at the bottom, tutorial grant", [] { PlayerPrefs::SetInt(SaveKeys::kDiamond, kMin); },
       [](DataManager& s) { s.SetDiamondTut(); }, [](DataManager& s) { return s.GetDiamond(); }, 300, false},
      {"energy at the bottom", [] { PlayerPrefs::SetInt(SaveKeys::kEnergy, kMin); },
       [](DataManager& s) { s.SubEnergy(5); }, [](DataManager& s) { return s.GetEnergy(); }, kMin, true},
      {"energy at the top", [] { PlayerPrefs::SetInt(SaveKeys::kEnergy, kMax - 2); },
       [](DataManager& s) { s.AddEnergy(5); }, [](DataManager& s) { return s.GetEnergy(); }, kMax, true},
      {"tickets at the top", [] { PlayerPrefs::SetInt(SaveKeys::kTicket, kMax); },
       [](DataManager& s) { s.AddTicket(3); }, [](DataManager& s) { return s.GetTicket(); }, kMax, true},
      {"tickets at the bottom", [] { PlayerPrefs::SetInt(SaveKeys::kTicket, kMin); },
       [](DataManager& s) { s.SubTicket(kMin); }, [](DataManager& s) { return s.GetTicket(); }, 0, false},
      {"cookies at the top", [] { PlayerPrefs::SetString(SaveKeys::kItemCookies, R"({"cookies":[0,2147483647,0]})"); },
       [](DataManager& s) { s.SetItemCookies(6, 10); }, [](DataManager& s) { return s.itemCookies.cookies[1]; }, kMax,
       true},
      {"cookies at the bottom",
       [] { PlayerPrefs::SetString(SaveKeys::kItemCookies, R"({"cookies":[-2147483648,0,0]})"); },
       [](DataManager& s) { s.SubItemCookies(5, 1); }, [](DataManager& s) { return s.itemCookies.cookies[0]; }, kMin,
       true},
      {"hero level at the top", [] { PlayerPrefs::SetString(SaveKeys::kHeroInfo, RosterWith(kMax, 0, true)); },
       [](DataManager& s) { s.SetLevelHeroInfo(4); }, [](DataManager&) { return SavedHero4().level; }, kMax, true},
      {"fragments at the top", [] { PlayerPrefs::SetString(SaveKeys::kHeroInfo, RosterWith(1, kMax, true)); },
       [](DataManager& s) { s.AddFragment(4, 5); }, [](DataManager&) { return SavedHero4().numberFragment; }, kMax,
       true},
      {"fragments at the top unlock a locked hero",
       [] { PlayerPrefs::SetString(SaveKeys::kHeroInfo, RosterWith(1, kMax, false)); },
       [](DataManager& s) { s.AddFragment(4, 5); }, [](DataManager&) { return SavedHero4().numberFragment; }, kMax - 20,
       true},
      {"fragments at the bottom", [] { PlayerPrefs::SetString(SaveKeys::kHeroInfo, RosterWith(1, kMin, true)); },
       [](DataManager& s) { s.SubFragment(4, 1); }, [](DataManager&) { return SavedHero4().numberFragment; }, kMin,
       true},
      {"mission count at the top",
       [] { PlayerPrefs::SetString(SaveKeys::kMission, R"({"mission":[2147483647,0,0,0,0,0]})"); },
       [](DataManager& s) { s.SetMission(0); }, [](DataManager& s) { return s.missionSave.mission[0]; }, kMax, true},
      {"challenge plays at the top",
       [] { PlayerPrefs::SetString(SaveKeys::kChallenge, R"({"challenge":[0,0,0,0,0,2147483647]})"); },
       [](DataManager& s) { s.SetChallenge(6); }, [](DataManager& s) { return s.challengeSave.challenge[5]; }, kMax,
       true},
      {"shop stock at the bottom",
       [] {
         // The offer list needs one entry, because SubBuyNumber(0) picks the offer by its index,
         // from 0.
         PlayerPrefs::SetString(SaveKeys::kShopPvP,
                                R"({"isRefresh":true,"shopPvP":[{"idHero":4,"price":100,"number":-2147483648}]})");
       },
       [](DataManager& s) { s.SubBuyNumber(0); }, [](DataManager& s) { return s.shopRewardPvP.shopPvP[0].number; },
       kMin, true},
      {"sign-in weeks at the top",
       [] {
         // The reset adds a week to the count, so a full count has to stay where it is.
         PlayerPrefs::SetString(SaveKeys::kSignReward, R"({"tickDay":7,"isTicked":true,"numberWeek":2147483647})");
       },
       [](DataManager& s) { s.ResetSignReward(); }, [](DataManager& s) { return s.signRewardSave.numberWeek; }, kMax,
       true},
      {"sign-in day at the top",
       [] {
         // Here the day itself is at the limit, and the step to the next day must not turn it
         // negative.
         PlayerPrefs::SetString(SaveKeys::kSignReward, R"({"tickDay":2147483647,"isTicked":false,"numberWeek":0})");
       },
       [](DataManager& s) { s.SetNextDay(); }, [](DataManager& s) { return s.signRewardSave.tickDay; }, kMax, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture's set-up runs once for the whole test, so each row clears the engine, the
    // statics and the preferences itself; otherwise one row's values would leak into the next.
    engine::Engine::Reset();
    engine::GameStatics::ResetAll();
    PlayerPrefs::OpenInMemory();
    c.saved();
    // Has to come after c.saved(), because the store takes in the saved values when it is created.
    DataManager* store = CreateStore();
    // Cleared after the store is created, so only the call under test can supply the log line.
    engine::Log::Clear();
    c.change(*store);
    EXPECT_EQ(c.read(*store), c.expected);
    // Checked in both directions: the rows marked false must stay without this message.
    EXPECT_EQ(engine::Log::Contains("passes an int's limit"), c.logged);
  }
}
