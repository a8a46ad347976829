// The hub's saving actions cut at each of their file writes in turn: the hero screen's level-up,
// diamond jump, star-up, slot unlock and special-skill buy, the gem merge, the team slots emptied
// together and the energy point are saved whole or not at all.
#include <functional>
#include <string>
#include <vector>

#include "GemTabsFixture.h"
#include "data/SelectedHero.h"
#include "hub/ButtonSpecialSkill.h"
#include "hub/SelectHeroManager.h"
#include "support/SaveCut.h"

namespace {

// Each test hands ExpectAllOrNone a setup and an action. The setup rebuilds its whole starting
// state, so that a run with one cut does not inherit anything from the run before.
class HubActionCutsTest : public SaveCutTest<GemTabsTest> {
 protected:
  // A key without a row reads as "absent", so a record that does not exist can be compared like
  // any other value.
  static std::string Row(const save_cut::Rows& rows, std::string_view key) {
    auto found = rows.find(std::string(key));
    return found == rows.end() ? "absent" : found->second;
  }
};

TEST_F(HubActionCutsTest, TheHeroScreensPurchases) {
  struct Case {
    const char* what;
    std::function<void(HeroInfo_Save&)> roster;  // hero 5's state before
    std::function<void()> open;                  // the screen and dialog the action is confirmed in
    // Looks its objects up when it runs instead of capturing them, because the screen is built by
    // the setup and a pointer from an earlier run would be stale.
    std::function<void()> act;
  };
  const Case cases[] = {
      {"a level-up: the level, its gold and cookies, the mission count",
       [](HeroInfo_Save& r) { r.heroInfo[4].level = 24; },
       [] {
         // Level 24 asks for 24 first and 5 second cookies, so 99 of each kind is enough for the
         // level-up to go through.
         SetCookies(99, 99, 99);
         OpenStats(5);
       },
       [] { Panel().TempResourceObject->GetComponent<PanelStats>()->ButtonLevelUp(); }},
      {"the diamond jump: the diamonds, level 30, the mission count", [](HeroInfo_Save& r) { r.heroInfo[4].level = 3; },
       [] { OpenStats(5).ButtonMaxLevel(); },
       [] { Panel().TempResourceObject->GetComponent<PanelStats>()->ButtonUpgradeMaxLevel(); }},
      {"a star-up: the star, its gold and its fragments",
       [](HeroInfo_Save& r) {
         r.heroInfo[4].star = 1;
         r.heroInfo[4].numberFragment = 40;
       },
       [] {
         OpenStats(5);
         Panel().ButtonOpenPanelStarUp();
       },
       [] { Panel().ButtonUpgradeStar(); }},
      {"the special-skill slot: its gold and the open slot",
       [](HeroInfo_Save& r) { r.heroInfo[4].isUnlockSkill = false; },
       [] {
         OpenStats(5);
         Panel().ButtonOpenPanelActiveSkill();
       },
       [] { Panel().ButtonActiveSkill(); }},
      {"a special skill bought: the skill and its gold",
       [](HeroInfo_Save& r) {
         r.heroInfo[4].isUnlockSkill = true;
         // An open slot with nothing bought puts the first entry in its buy state, the one in
         // which ButtonBuy has something to sell.
         r.heroInfo[4].buySkill = {0, 0, 0, 0, 0};
       },
       [] { OpenSpecialSkills(5); },
       [] {
         auto* tab = Panel().TempResourceObject->GetComponent<PanelSpecialSkill>();
         tab->lstSkill[0]->GetComponent<ButtonSpecialSkill>()->ButtonBuy();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const save_cut::Whole whole = ExpectAllOrNone({[&] {
                                                     OpenHeroScreen(c.roster);
                                                     // Plenty of both currencies, so no case is refused
                                                     // for its price. A refused action would write
                                                     // nothing and pass the all-or-none check without
                                                     // testing it.
                                                     SetGold(900000);
                                                     SetDiamond(5000);
                                                     c.open();
                                                   },
                                                   c.act});
    // Guards against an empty success: hero 5's record must really differ between the state before
    // and the state after the uncut action.
    EXPECT_NE(Row(whole.before, SaveKeys::kHeroInfo), Row(whole.after, SaveKeys::kHeroInfo));
    // With a single write there would be no point between payment and purchase at which a cut
    // could split them.
    EXPECT_GE(whole.writes, 2) << "a price and what it buys";
  }
}

TEST_F(HubActionCutsTest, TheGemMerge) {
  // Assigned inside the setup and captured by reference, so the action works on the merge tab of
  // the latest run.
  PanelMerge* merge = nullptr;
  const save_cut::Whole whole = ExpectAllOrNone({[&] {
                                                   merge = &OpenMerge(BagOf({8, 9, 8, 8}, {12}, {}));
                                                   // Positions 0, 2 and 3 hold the three gems of id 8;
                                                   // the 9 at position 1 is left out. The merge turns
                                                   // the three into one 9, so the first bag ends as 9
                                                   // and 9.
                                                   for (int pos : {0, 2, 3})
                                                     merge->lstItem[static_cast<std::size_t>(pos)]->ButtonClick();
                                                 },
                                                 [&] { merge->ButtonMerge(); }});
  Ids health;
  for (const Item& gem : Store().itemBags.lstItem1) health.push_back(gem.id);
  EXPECT_EQ(health, (Ids{9, 9}));
  EXPECT_GE(whole.writes, 2) << "three gems out and one in";
}

TEST_F(HubActionCutsTest, TheTeamSlotsEmptiedTogether) {
  const save_cut::Whole whole =
      ExpectAllOrNone({[&] {
                         full_save::Write();
                         // Written after the full save, which would otherwise replace it, and
                         // before the scene loads, so that the hub reads it. Opening the team
                         // screen turns 31 and -2 into 0 and keeps 7, which takes two changes.
                         SavedRecords::Write(SaveKeys::kSelectedHero, SelectedHero(std::vector<int>{31, 7, -2}));
                         LoadNow(hub_content::kMain);
                         RunFrames(1);
                       },
                       [&] { Main().ButtonOpenSelectHero(); }});
  EXPECT_EQ(Store().selectedHero.selected, (std::vector<int>{0, 7, 0}));
  EXPECT_GE(whole.writes, 2) << "two slots emptied";
}

TEST_F(HubActionCutsTest, TheEnergyPoint) {
  for (int energy : {50, 99}) {
    SCOPED_TRACE(energy);
    const save_cut::Whole whole = ExpectAllOrNone({[&] {
                                                     // The stamp is an hour old, yet the action adds a
                                                     // single point: 50 becomes 51 and 99 becomes 100.
                                                     LoadHub({.energy = energy, .energyStampSecondsAgo = 3600.});
                                                     RunFrames(1);
                                                   },
                                                   [&] { Main().CoolDownTimeEnergy(); }});
    // The row's text carries the stored type before the value, so this also fails if the energy is
    // saved as something other than an integer.
    EXPECT_EQ(Row(whole.after, SaveKeys::kEnergy), "integer " + std::to_string(energy + 1));
  }
}

}  // namespace
