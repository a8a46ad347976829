// The store's own actions that write several keys, cut at each of their file writes in turn: the
// gem moves between bag and slot, the daily reset, the tutorial's diamonds and the energy spend
// are saved whole or not at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Clock.h"
#include "support/SaveCut.h"

using engine::PlayerPrefs;

namespace {

class StoreActionCutsTest : public SaveCutTest<StoreTest> {
 protected:
  // The store of a hub load, with hero 5 unlocked, its first gem slot holding `slotted` and the
  // health list of the bag holding `bag`.
  void GemState(int slotted, const std::vector<int>& bag) {
    store = CreateStore();
    HeroInfo_Save roster = store->heroInfoSave;
    roster.heroInfo[4].isUnlock = true;
    roster.heroInfo[4].slot = {slotted, 0, 0};
    SavedRecords::Write(SaveKeys::kHeroInfo, roster);
    ItemBags_Save bags;
    for (int id : bag) bags.lstItem1.emplace_back(id, "", 0, 0, 0);
    SavedRecords::Write(SaveKeys::kItemBags, bags);
    store->GetItemBags();
  }

  // A player whose last new day was yesterday, with the day's counts used up.
  void DayState(int tickDay) {
    store = CreateStore();
    const engine::DateTime now = engine::Clock::Now();
    SavedRecords::WriteStamp(SaveKeys::kNextDay, now.AddSeconds(-86400.).ToBinary());
    PlayerPrefs::SetInt(SaveKeys::kFirstResetMission, 1);
    PlayerPrefs::SetInt(SaveKeys::kEnergy, 20);
    for (int mission = 0; mission < Mission_Save::kMissions; ++mission) store->SetMission(mission);
    store->SetReceiveMission(0);
    for (int challenge = 1; challenge <= Challenge_Save::kChallenges; ++challenge) store->SetChallenge(challenge);
    store->SetSignReward();
    SignReward_Save sign = *SavedRecords::Read<SignReward_Save>(SaveKeys::kSignReward);
    sign.tickDay = tickDay;
    SavedRecords::Write(SaveKeys::kSignReward, sign);
    store->GetSignReward();
  }

  DataManager* store = nullptr;
};

TEST_F(StoreActionCutsTest, GemMovesBetweenBagAndSlot) {
  struct Case {
    const char* what;
    int slotted;  // hero 5's first gem slot before
    std::vector<int> bag;
    std::function<void(DataManager&)> act;
  };
  const Case cases[] = {
      {"a gem into the slot", 0, {9, 8}, [](DataManager& s) { s.AddSlotGemStone(5, 9, 0); }},
      {"a gem out of the slot", 10, {8}, [](DataManager& s) { s.RemoveSlotGemStone(5, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const save_cut::Whole whole = ExpectAllOrNone({[&] { GemState(c.slotted, c.bag); }, [&] { c.act(*store); }});
    EXPECT_NE(whole.before.at(std::string(SaveKeys::kItemBags)), whole.after.at(std::string(SaveKeys::kItemBags)));
    EXPECT_NE(whole.before.at(std::string(SaveKeys::kHeroInfo)), whole.after.at(std::string(SaveKeys::kHeroInfo)));
  }
}

TEST_F(StoreActionCutsTest, TheDailyReset) {
  struct Case {
    const char* what;
    int tickDay;
    bool firstNewDay;
  };
  const Case cases[] = {
      {"the first new day after install", 2, true},
      {"a new day inside the sign-in week", 3, false},
      {"a new day after the week's seventh sign-in", 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const save_cut::Whole whole = ExpectAllOrNone({[&] {
                                                     DayState(c.tickDay);
                                                     if (c.firstNewDay)
                                                       PlayerPrefs::DeleteKey(SaveKeys::kFirstResetMission);
                                                   },
                                                   [&] { store->ResetNextDay(); }});
    EXPECT_NE(whole.before.at(std::string(SaveKeys::kNextDay)), whole.after.at(std::string(SaveKeys::kNextDay)));
    EXPECT_EQ(whole.before.at(std::string(SaveKeys::kMission)) != whole.after.at(std::string(SaveKeys::kMission)),
              !c.firstNewDay);
  }
}

TEST_F(StoreActionCutsTest, TheTutorialsDiamondsAndAnEnergySpend) {
  struct Case {
    const char* what;
    std::function<void(DataManager&)> act;
  };
  const Case cases[] = {
      {"diamonds set to 300 and 10000 gold added", [](DataManager& s) { s.SetDiamondTut(); }},
      {"5 energy spent, the countdown restarted", [](DataManager& s) { s.SubEnergy(5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectAllOrNone({[&] {
                       store = CreateStore();
                       store->AddGold(700);
                       store->AddDiamond(45);
                       PlayerPrefs::SetInt(SaveKeys::kEnergy, 60);
                       engine::Clock::SetFixed(engine::Clock::Now().AddSeconds(90.));
                     },
                     [&] { c.act(*store); }});
  }
}

}  // namespace
