// The store's roster operations and the sorted roster views.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Log.h"
#include "StoreFixture.h"

using engine::PlayerPrefs;

// Checks the store through two windows: the saved text, read back through SavedRecords, and the
// sorted views the store holds in memory. The base fixture is set up first, then the store is
// created on top of it, so a test begins with a created store. The helpers take hero ids counted
// from 1, while the roster list counts from 0, so hero 10 sits at index 9. A test that edits the
// save directly has to make the store load and sort again, which SetFragments does.
class HeroRosterTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store = CreateStore();
  }
  // Reads the saved text instead of the store's own copy, so a change that was made in memory but
  // not written fails the test. The record has to exist, and idHero has to start at 1: an id of 0
  // would turn into a huge index.
  HeroInfo Saved(int idHero) {
    return SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo)->heroInfo[static_cast<std::size_t>(idHero - 1)];
  }
  // Edits the record behind the store's back, so the store must load it again and then rebuild its
  // views; otherwise the next operation would work on the roster from before the edit.
  void SetFragments(int idHero, int fragments, bool unlocked) {
    HeroInfo_Save roster = *SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo);
    roster.heroInfo[static_cast<std::size_t>(idHero - 1)].numberFragment = fragments;
    roster.heroInfo[static_cast<std::size_t>(idHero - 1)].isUnlock = unlocked;
    SavedRecords::Write(SaveKeys::kHeroInfo, roster);
    store->GetHeroInfo();
    store->SortHero();
  }
  // Entry 0 of lstIDHero holds the unlocked heroes and entry 1 the locked ones. The views must
  // have been built, or there is no entry 0 to look at.
  bool InUnlockedView(int idHero) {
    const auto& all = store->sortHero.lstIDHero[0].lstAllHero;
    return std::find(all.begin(), all.end(), idHero) != all.end();
  }
  DataManager* store = nullptr;
};

TEST_F(HeroRosterTest, FragmentsUnlockOnceAtTwenty) {
  // An unlock costs 20 fragments: 15 + 10 = 25 leaves 5, while 15 + 30 = 45 leaves 25, although
  // that would pay a second time.
  struct Case {
    int held, added;
    bool unlocked;
    int leftAfter;
    bool unlockedAfter;
  };
  const Case cases[] = {
      {15, 10, false, 5, true},   // unlocks and keeps the rest
      {15, 30, false, 25, true},  // once per call, whatever the total
      {15, 10, true, 25, true},   // an unlocked hero only adds
      {15, 4, false, 19, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.held << " + " << c.added << (c.unlocked ? " unlocked" : " locked"));
    // Sets both the fragments and the lock again, so no row depends on the one before it.
    SetFragments(10, c.held, c.unlocked);
    store->AddFragment(10, c.added);
    EXPECT_EQ(Saved(10).numberFragment, c.leftAfter);
    EXPECT_EQ(Saved(10).isUnlock, c.unlockedAfter);
    EXPECT_EQ(InUnlockedView(10), c.unlockedAfter) << "the views are rebuilt on an unlock";
  }
  // Continues from the last row, which left 19 fragments: 19 - 40 = -21. Reordering the rows
  // changes this number.
  store->SubFragment(10, 40);
  EXPECT_EQ(Saved(10).numberFragment, -21) << "no lower bound";
}

TEST_F(HeroRosterTest, LevelsStarsAndSkills) {
  store->StarUp(4);
  store->StarUp(4);
  store->StarUp(4);
  // The fourth call is the one that meets the cap; the first three take the star from 0 to 3.
  store->StarUp(4);
  EXPECT_EQ(Saved(4).star, 3) << "stars stop at 3";
  store->SetMaxLevelHero(4);
  // One step beyond what SetMaxLevelHero gives: 30 + 1 = 31.
  store->SetLevelHeroInfo(4);
  EXPECT_EQ(Saved(4).level, 31) << "the store sets no upper bound";
  store->SetUnlockSpecialSkill(4);
  // The skill number counts from 1, so 5 marks the last entry of buySkill and 1 the first.
  store->SetBuySpecialSkill(4, 5);
  store->SetBuySpecialSkill(4, 1);
  store->SetSkillLwHero(4, 12);
  const HeroInfo hero = Saved(4);
  EXPECT_TRUE(hero.isUnlockSkill);
  EXPECT_EQ(hero.buySkill, (std::vector<int>{1, 0, 0, 0, 1}));
  EXPECT_EQ(hero.idSkill_Lw, 12);
  EXPECT_EQ(store->heroInfoSave.heroInfo[3].idSkill_Lw, 12) << "the store keeps the copy it wrote";

  store->ChangeIDAvatar(7);
  // The 99 neither blocks the new name nor replaces the avatar, which still reads 7 below.
  store->ChageNameUser(99, "Ann");
  auto roster = SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo);
  EXPECT_EQ(roster->idAvatar, 7);
  EXPECT_EQ(roster->nameUser, "Ann");
}

TEST_F(HeroRosterTest, OutOfRangeIdsChangeNothingAndLog) {
  // Whole texts are compared, so a change to any saved field of the roster or the team would show.
  const std::string before = PlayerPrefs::GetString(SaveKeys::kHeroInfo);
  const std::string team = PlayerPrefs::GetString(SaveKeys::kSelectedHero);
  // The calls step just outside each range: heroes 1 to 30, skills 1 to 5, team slots 0 to 2.
  store->UnlockHero(0);
  store->SetLevelHeroInfo(31);
  store->AddFragment(-1, 20);
  store->StarUp(100);
  store->SetBuySpecialSkill(4, 0);
  store->SetBuySpecialSkill(4, 6);
  store->ChangeIDAvatar(31);
  store->SetSelectHero(3, 5);
  store->SetSelectHero(0, 31);
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kHeroInfo), before);
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kSelectedHero), team);
  // One line for each of the nine calls. The log is not cleared here, so set-up must not have
  // written this message either.
  EXPECT_EQ(engine::Log::CountContaining("is out of range; nothing changed"), 9u);
}

TEST_F(HeroRosterTest, TeamSlotsAndTheTutorialsReset) {
  store->SetSelectHero(2, 9);
  store->SetSelectHero(0, 4);
  // Hero 0 is accepted for a slot and empties it, which is why slot 2 loses hero 9.
  store->SetSelectHero(2, 0);
  EXPECT_EQ(SavedRecords::Read<SelectedHero>(SaveKeys::kSelectedHero)->selected, (std::vector<int>{4, 0, 0}));

  // Gives the old roster a star and an avatar that the reset has to wipe.
  store->StarUp(2);
  store->ChangeIDAvatar(5);
  store->ResetHero("Mochi");
  HeroInfo_Save expected;
  expected.nameUser = "Mochi";
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kHeroInfo), engine::Json::Write(expected))
      << "nothing of the old roster is kept but the name given";
}

TEST_F(HeroRosterTest, UnlockingAnUnlockedHeroStillRebuildsTheViews) {
  const std::string before = PlayerPrefs::GetString(SaveKeys::kHeroInfo);
  // Emptied by hand, so only a rebuild inside UnlockHero can fill the views again.
  store->sortHero = ::SortHero{};
  store->UnlockHero(2);
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kHeroInfo), before);
  ASSERT_EQ(store->sortHero.lstIDHero.size(), 2u);
  EXPECT_TRUE(InUnlockedView(2));
}

TEST_F(HeroRosterTest, ViewsOrderByClassThenGroupThenTable) {
  // hero: group (typeHero1), class (typeHero2)
  store->heroDataGet.lstHeroGet.clear();
  const int types[][2] = {{2, 1}, {1, 2}, {5, 1}, {1, 4}, {1, 1}, {2, 3}, {3, 2}, {1, 1}};
  // Ids follow the row order from 1, so the third pair, {5, 1}, is hero 3.
  for (int i = 0; i < 8; ++i) store->heroDataGet.lstHeroGet.push_back(MakeHero(i + 1, types[i][0], types[i][1]));
  store->heroInfoSave = HeroInfo_Save{};
  // A default roster has every hero locked, so heroes 7 and 8 stay behind for the second view.
  for (int id : {1, 2, 3, 4, 5, 6}) store->heroInfoSave.heroInfo[static_cast<std::size_t>(id - 1)].isUnlock = true;
  store->SortHero();

  ASSERT_EQ(store->sortHero.lstIDHero.size(), 2u);
  const Sort& unlocked = store->sortHero.lstIDHero[0];
  // Groups in table order: 1 -> {2, 4, 5}, 2 -> {1, 6}, other -> {3}; all = 2 4 5 1 6 3, then by
  // class: class 1 (5, 1, 3), class 2 (2), class 3 (6); hero 4 (class 4) is in no list.
  EXPECT_EQ(unlocked.lstAllHero, (std::vector<int>{5, 1, 3, 2, 6}));
  // Group 1 starts as {2, 4, 5}; ordering by class puts 5 (class 1) before 2 (class 2) and drops
  // 4.
  EXPECT_EQ(unlocked.lstGroup1, (std::vector<int>{5, 2}));
  EXPECT_EQ(unlocked.lstGroup2, (std::vector<int>{1, 6}));
  EXPECT_EQ(unlocked.lstGroup3, (std::vector<int>{3}));
  const Sort& locked = store->sortHero.lstIDHero[1];
  // Hero 8 is group 1, class 1 and hero 7 is group 3, class 2, so 8 comes first in spite of its
  // later table row.
  EXPECT_EQ(locked.lstAllHero, (std::vector<int>{8, 7}));
  EXPECT_EQ(locked.lstGroup1, (std::vector<int>{8}));
  EXPECT_TRUE(locked.lstGroup2.empty());
  EXPECT_EQ(locked.lstGroup3, (std::vector<int>{7}));
}
