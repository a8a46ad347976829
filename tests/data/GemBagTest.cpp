// The gem bag and the heroes' gem slots: no gem is ever duplicated or lost.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Log.h"
#include "StoreFixture.h"

using engine::PlayerPrefs;

class GemBagTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store = CreateStore();
  }
  // Reads the saved record anew on each call, so the checks see what was written to the
  // preferences and not just the store's copy in memory.
  ItemBags_Save Bag() { return *SavedRecords::Read<ItemBags_Save>(SaveKeys::kItemBags); }
  std::vector<int> Ids(const std::vector<Item>& list) {
    std::vector<int> ids;
    for (const Item& item : list) ids.push_back(item.id);
    return ids;
  }
  std::vector<int> Slots(int idHero) {
    // Heroes are numbered from 1 and the list from 0, so idHero must be at least 1.
    return SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo)->heroInfo[static_cast<std::size_t>(idHero - 1)].slot;
  }
  DataManager* store = nullptr;
};

TEST_F(GemBagTest, NewGemCarriesItsNameAndStats) {
  store->SetItemBag(9);
  const ItemBags_Save bag = Bag();
  ASSERT_EQ(bag.lstItem1.size(), 1u);
  const Item& gem = bag.lstItem1[0];
  EXPECT_EQ(gem.id, 9);
  // Row 8 of the table belongs to id 9, as ids there start at 1.
  EXPECT_EQ(gem.name, store->produceDataGet.lstProduce[8].name);
  EXPECT_FALSE(gem.name.empty());
  EXPECT_EQ(gem.health, 300);
  EXPECT_EQ(gem.damage, 0);
  EXPECT_EQ(gem.crit, 0);
  store->SetItemBag(16);
  EXPECT_EQ(Bag().lstItem3[0].crit, 6);
  store->SetItemBag(7);  // not a gem
  store->SetItemBag(17);
  // Ids 8 to 16 are gems, so 7 and 17 lie just outside and add nothing: the two gems from before
  // are all there is.
  EXPECT_EQ(Bag().lstItem1.size() + Bag().lstItem2.size() + Bag().lstItem3.size(), 2u);
}

TEST_F(GemBagTest, AFullKindListTakesNoMoreButOtherKindsDo) {
  // The ids cycle through 8, 9 and 10, which share one kind. The list takes nine, so the tenth gem
  // is refused and logged once.
  for (int i = 0; i < 10; ++i) store->SetItemBag(8 + i % 3);
  store->SetItemBag(12);
  EXPECT_EQ(Bag().lstItem1.size(), 9u);
  EXPECT_EQ(Ids(Bag().lstItem2), (std::vector<int>{12}));
  EXPECT_EQ(engine::Log::CountContaining("Full Item"), 1u);
}

TEST_F(GemBagTest, RemovingMovesLaterGemsUpAndChecksThePosition) {
  for (int id : {11, 12, 13, 11}) store->SetItemBag(id);
  store->RemoveItemBag(12, 0);  // position 0 holds 11, not 12: refused
  EXPECT_EQ(Ids(Bag().lstItem2), (std::vector<int>{11, 12, 13, 11}));
  // The list holds 11 twice. Removing by position takes the first one and leaves the one at the
  // end.
  store->RemoveItemBag(11, 0);
  EXPECT_EQ(Ids(Bag().lstItem2), (std::vector<int>{12, 13, 11}));
  store->RemoveItemBag(12, 0);
  EXPECT_EQ(Ids(Bag().lstItem2), (std::vector<int>{13, 11}));
  // Together with the first refusal these make four: a position past the end, a negative one, and
  // an id that no gem has.
  store->RemoveItemBag(11, 5);
  store->RemoveItemBag(11, -1);
  store->RemoveItemBag(5, 0);
  EXPECT_EQ(Ids(Bag().lstItem2), (std::vector<int>{13, 11}));
  EXPECT_EQ(engine::Log::CountContaining("data: RemoveItemBag: no gem"), 4u);
}

TEST_F(GemBagTest, SlottingFillsTheFirstEmptySlotWhateverTheKind) {
  for (int id : {15, 8, 12, 10}) store->SetItemBag(id);
  store->AddSlotGemStone(1, 15, 0);  // a crit gem goes to slot 0
  EXPECT_EQ(Slots(1), (std::vector<int>{15, 0, 0}));
  // The gem leaves the bag in the same step that fills the slot, which keeps it from existing
  // twice.
  EXPECT_TRUE(Bag().lstItem3.empty());
  store->AddSlotGemStone(1, 12, 0);
  store->AddSlotGemStone(1, 8, 0);
  EXPECT_EQ(Slots(1), (std::vector<int>{15, 12, 8}));

  // No empty slot: the gem stays in the bag.
  store->AddSlotGemStone(1, 10, 0);
  EXPECT_EQ(Slots(1), (std::vector<int>{15, 12, 8}));
  EXPECT_EQ(Ids(Bag().lstItem1), (std::vector<int>{10}));

  // A gem that is not at the position given is not slotted (it would be duplicated).
  store->AddSlotGemStone(2, 9, 0);
  store->AddSlotGemStone(2, 10, 3);
  EXPECT_EQ(Slots(2), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Ids(Bag().lstItem1), (std::vector<int>{10}));
}

TEST_F(GemBagTest, UnslottingReturnsTheGemUnlessItsListIsFull) {
  store->SetItemBag(13);
  store->AddSlotGemStone(3, 13, 0);
  store->RemoveSlotGemStone(3, 1);  // an empty slot: nothing happens
  EXPECT_EQ(Slots(3), (std::vector<int>{13, 0, 0}));
  store->RemoveSlotGemStone(3, 0);
  EXPECT_EQ(Slots(3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Ids(Bag().lstItem2), (std::vector<int>{13}));
  // A slot keeps only the id, so the gem's stats are filled in again when it returns to the bag.
  EXPECT_EQ(Bag().lstItem2[0].damage, 50);

  // With nine damage gems in the bag the slotted one stays where it is.
  store->AddSlotGemStone(3, 13, 0);
  for (int i = 0; i < 9; ++i) store->SetItemBag(11);
  store->RemoveSlotGemStone(3, 0);
  // The slot is emptied only if the bag can take the gem; clearing it first would lose the gem
  // whenever its list is full.
  EXPECT_EQ(Slots(3), (std::vector<int>{13, 0, 0}));
  EXPECT_EQ(Bag().lstItem2.size(), 9u);
  EXPECT_TRUE(engine::Log::Contains("is full; the gem stays in its slot"));

  // Slots run from 0 to 2 and heroes from 1 to 30, so both calls point just past the end and must
  // change nothing.
  store->RemoveSlotGemStone(3, 3);
  store->RemoveSlotGemStone(31, 0);
  EXPECT_EQ(Slots(3), (std::vector<int>{13, 0, 0}));
}

TEST_F(GemBagTest, KindsAndLevelsOfItemIds) {
  // Both tables are indexed by id - 7. Gems come in three kinds of three levels each: id 12 sits
  // at index 5, which gives kind 2 and level 2.
  const int kinds[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0};   // ids 7 to 17
  const int levels[] = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 0};
  for (int id = 7; id <= 17; ++id) {
    EXPECT_EQ(store->CheckIdItem(id), kinds[id - 7]) << id;
    EXPECT_EQ(store->ReturnLevelItem(id), levels[id - 7]) << id;
  }
}
