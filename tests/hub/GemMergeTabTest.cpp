// The merge tab: filling the merge slots and their refusals, emptying them, kind tabs, the merge
// itself and its guard against a bag changed under the tab.
#include "GemTabsFixture.h"
#include "engine/core/Log.h"
#include "hub/ButtonBackControl.h"

namespace {

// Taps the entries at `positions` of the shown list, in order.
void Pick(PanelMerge& merge, const std::vector<int>& positions) {
  // Calls the click handler directly, without a tap. Positions count from 0 and are not checked,
  // so each must lie within the nine entries.
  for (int pos : positions) merge.lstItem[static_cast<std::size_t>(pos)]->ButtonClick();
}

// The bag positions in merge slots 1 to 3, -1 for an empty slot.
std::vector<int> SlotPositions(const PanelMerge& merge) {
  std::vector<int> positions;
  // A merge slot refers to a list entry, not a copy of the gem, so its idPos tells which of
  // several equal gems was taken.
  for (const auto& slot : merge.lstMerge) positions.push_back(slot ? slot->idPos : -1);
  return positions;
}

}  // namespace

TEST_F(GemTabsTest, TheMergeTabOpensOnKindOneWithNothingPicked) {
  PanelMerge& merge = OpenMerge(BagOf({8, 9}, {}, {}));
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 19);
  EXPECT_EQ(Panel().TempResourceObject.Get(), merge.GetGameObject());
  // The merge tab replaces the bag tab in the same holder; the two are not alive together.
  EXPECT_EQ(LiveNamed("PanelBag"), 0);
  EXPECT_EQ(ChosenKind(merge), 0);
  EXPECT_EQ(ShownIds(merge.lstItem), (Ids{8, 9, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(merge.lstItem[1]->levelItem, 2);
  EXPECT_EQ(merge.lstItem[1]->typeItem, 0);
  EXPECT_EQ(merge.ReturnNumberSlotMerge(), 0);
  // With all slots empty there is no gem to compare a pick with, hence kNone, while the first free
  // merge slot is index 0.
  EXPECT_EQ(merge.ReturnPos(), PanelMerge::kNone);
  EXPECT_EQ(merge.ReturnPosSlotMerge(), 0);
  for (const auto& image : merge.slotMergeImage) EXPECT_FALSE(ShownImage(image));
}

TEST_F(GemTabsTest, MergeSlotsTakeOnlyEqualGemsOfLevelOneOrTwo) {
  struct Case {
    const char* name;
    Ids damage;
    std::vector<int> picks;
    std::vector<int> slots;  // bag positions in merge slots 1 to 3
  };
  // In the third case the picks are 11, 12, 11: the 12 is refused without using up a slot, so the
  // second 11 lands in slot 2. In the last, positions 5 and 6 lie past the only gem and are
  // ignored.
  const Case cases[] = {
      {"level-3 gems are never placed", {13, 13, 13}, {0, 1, 2}, {-1, -1, -1}},
      {"a different gem after 11 is refused", {11, 12, 11}, {0, 1}, {0, -1, -1}},
      {"another 11 goes to slot 2", {11, 12, 11}, {0, 1, 2}, {0, 2, -1}},
      {"the same entry twice", {11, 11}, {0, 0}, {0, -1, -1}},
      {"a fourth gem", {11, 11, 11, 11}, {0, 1, 2, 3}, {0, 1, 2}},
      {"empty entries", {11}, {5, 0, 6}, {0, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelMerge& merge = OpenMerge(BagOf({}, c.damage, {}));
    // The tab opens on kind one, but the cases fill only the damage list.
    merge.ButtonBag2();
    Pick(merge, c.picks);
    EXPECT_EQ(SlotPositions(merge), c.slots);
    for (std::size_t k = 0; k < 3; ++k) {
      const int pos = c.slots[k];
      EXPECT_EQ(ShownImage(merge.slotMergeImage[k]), pos >= 0) << k;
      if (pos >= 0) {
        // A picked gem hides its picture but its entry stays in the list, so the positions of the
        // other gems do not shift.
        EXPECT_FALSE(ShownImage(merge.lstItem[static_cast<std::size_t>(pos)]->itemImage));
      }
    }
    // Refused picks are silent.
    EXPECT_EQ(Toasts("Notification/notifi_fail"), 0);
  }
}

TEST_F(GemTabsTest, EmptyingMergeSlotOneComparesTheNextPickWithSlotTwo) {
  PanelMerge& merge = OpenMerge(BagOf({9, 9, 9, 8, 9}, {}, {}));
  Pick(merge, {0, 1, 2});
  // Slots 2 and 3 do not move up. The gap stays, so the next comparison has to use slot 2's gem.
  merge.ButtonSlotMerge1();
  EXPECT_EQ(SlotPositions(merge), (std::vector<int>{-1, 1, 2}));
  EXPECT_TRUE(ShownImage(merge.lstItem[0]->itemImage)) << "back in the bag";
  EXPECT_FALSE(ShownImage(merge.slotMergeImage[0]));
  EXPECT_EQ(merge.ReturnPos(), 1);
  EXPECT_EQ(merge.ReturnPosSlotMerge(), 0);
  Pick(merge, {3});  // an 8 against slot 2's 9
  EXPECT_EQ(SlotPositions(merge), (std::vector<int>{-1, 1, 2}));
  // The 9 at position 4 fills the gap, giving 4, 1, 2: slot order need not follow bag order.
  Pick(merge, {4});
  EXPECT_EQ(SlotPositions(merge), (std::vector<int>{4, 1, 2}));
  // With all three slots filled there is no free one to report.
  EXPECT_EQ(merge.ReturnPosSlotMerge(), PanelMerge::kNone);
  merge.ButtonSlotMerge1();
  merge.ButtonSlotMerge1();  // already empty
  EXPECT_EQ(SlotPositions(merge), (std::vector<int>{-1, 1, 2}));
}

TEST_F(GemTabsTest, AKindTabSwitchEmptiesTheMergeSlots) {
  PanelMerge& merge = OpenMerge(BagOf({8, 8}, {}, {15, 14}));
  Pick(merge, {0, 1});
  merge.ButtonBag3();
  EXPECT_EQ(ChosenKind(merge), 2);
  EXPECT_EQ(ShownIds(merge.lstItem), (Ids{15, 14, 0, 0, 0, 0, 0, 0, 0}));
  // Picks do not carry over, since their positions would point at other gems in the new list:
  // position 0 was an 8 and is now a 15.
  EXPECT_EQ(merge.ReturnNumberSlotMerge(), 0);
  for (const auto& image : merge.slotMergeImage) EXPECT_FALSE(ShownImage(image));
}

TEST_F(GemTabsTest, AMergeTurnsThreeNinesIntoATenAtTheEnd) {
  PanelMerge& merge = OpenMerge(BagOf({8, 10, 9, 8, 10, 9, 8, 9, 10}, {11}, {}));
  // The nines sit at 2, 5 and 7 and are picked out of order. Taking out position 2 first would
  // move the next nine from 5 to 4, so the result also shows that the removal copes with shifting
  // places.
  Pick(merge, {5, 2});
  merge.ButtonMerge();  // two slots: nothing
  EXPECT_EQ(SavedIds(0).size(), 9u);
  // A merge tried too early keeps the picks, so one more gem completes it.
  EXPECT_EQ(merge.ReturnNumberSlotMerge(), 2);
  Pick(merge, {7});
  merge.ButtonMerge();
  // The six gems that were not picked keep their order and the new 10 follows them.
  EXPECT_EQ(SavedIds(0), (Ids{8, 10, 8, 10, 8, 10, 10}));
  EXPECT_EQ(SavedIds(1), (Ids{11}));
  EXPECT_EQ(ShownIds(merge.lstItem), (Ids{8, 10, 8, 10, 8, 10, 10, 0, 0}));
  EXPECT_EQ(ChosenKind(merge), 0);
  EXPECT_EQ(merge.ReturnNumberSlotMerge(), 0);
  // Pictures hidden by the picks have to come back for the gems now in those places.
  for (const auto& entry : merge.lstItem) EXPECT_EQ(ShownImage(entry->itemImage), entry->idItem != 0);
}

TEST_F(GemTabsTest, AMergeChecksTheBagUnderTheTabFirst) {
  // Appended gems leave the chosen places as they were: the merge goes through.
  PanelMerge& merge = OpenMerge(BagOf({}, {12, 11, 12, 12}, {}));
  merge.ButtonBag2();
  Pick(merge, {0, 2, 3});
  // Changes the bag behind the tab's back: the 13 goes to the end, so places 0, 2 and 3 still hold
  // 12s.
  Store().SetItemBag(13);
  merge.ButtonMerge();
  EXPECT_EQ(SavedIds(1), (Ids{11, 13, 13}));

  // A removal shifts them: nothing is merged and the tab is rebuilt from the bag.
  Store().SetItemBag(11);
  Store().SetItemBag(11);
  merge.ButtonBag2();  // 11, 13, 13, 11, 11
  Pick(merge, {0, 3, 4});
  // Drops the 11 at the front. Place 0 now holds a 13, place 3 an 11, and place 4 no longer
  // exists, so the picks do not match the bag.
  Store().RemoveItemBag(11, 0);
  // Cleared so that the single line counted below comes from this merge.
  engine::Log::Clear();
  merge.ButtonMerge();
  EXPECT_EQ(SavedIds(1), (Ids{13, 13, 11, 11}));
  EXPECT_EQ(engine::Log::CountContaining("nothing merged"), 1u);
  EXPECT_EQ(ShownIds(merge.lstItem), (Ids{13, 13, 11, 11, 0, 0, 0, 0, 0}));
  EXPECT_EQ(merge.ReturnNumberSlotMerge(), 0);
}
