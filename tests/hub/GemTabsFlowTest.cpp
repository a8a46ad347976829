// The gem bag and merge tabs played through the real hub scene by taps, as a player would.
#include "GemTabsFixture.h"
#include "hub/ButtonBackControl.h"

// Walks one visit from the hub to the gem tabs and back out, pressing buttons by name so that
// covered or unreachable ones fail the test. Each step builds on the bag left by the one before,
// so the order of taps matters. The half-second waits let a newly opened tab start and slide in
// before it is tapped.
TEST_F(GemTabsTest, AVisitToTheGemTabsByTaps) {
  LoadEditedHub();  // the full save: nine gems 8, 9, 10, 8, 9, 10, ... of each kind; hero 5 has none
  ASSERT_TRUE(Press("ButtonHero"));
  RunSeconds(0.5f);
  ASSERT_TRUE(Press("HeroCard_5"));
  ASSERT_TRUE(Press("ButtonOpenStats"));
  RunSeconds(0.5f);
  ASSERT_TRUE(Press("ButtonTabBag"));
  RunSeconds(0.5f);
  ASSERT_TRUE(Panel().TempResourceObject);
  EXPECT_EQ(Panel().TempResourceObject->Tag(), PanelHero::kBagTag);
  ASSERT_TRUE(Press("ButtonItem_2"));
  ASSERT_TRUE(Press("ButtonAdd"));
  EXPECT_EQ(SavedHero(5).slot, (Ids{9, 0, 0}));
  // Kind one began full with nine gems; the Add above freed the place this gem returns to.
  ASSERT_TRUE(Press("ButtonSlot1"));
  EXPECT_EQ(SavedHero(5).slot, (Ids{0, 0, 0}));
  EXPECT_EQ(SavedIds(0), (Ids{8, 10, 8, 9, 10, 8, 9, 10, 9}));

  ASSERT_TRUE(Press("ButtonMerge"));
  RunSeconds(0.5f);
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 19);
  // Names count from 1, so these are places 0, 2 and 5, the three 8s. They become one 9 at the
  // end.
  for (const char* entry : {"ButtonItemMerge_1", "ButtonItemMerge_3", "ButtonItemMerge_6"}) ASSERT_TRUE(Press(entry));
  ASSERT_TRUE(Press("ButtonMerge"));
  EXPECT_EQ(SavedIds(0), (Ids{10, 9, 10, 9, 10, 9, 9}));

  ASSERT_TRUE(Press("ButtonBack"));
  RunFrames(1);
  EXPECT_EQ(LiveNamed("PanelMerge"), 0);
  ASSERT_TRUE(Panel().TempResourceObject);
  EXPECT_EQ(Panel().TempResourceObject->Tag(), PanelHero::kBagTag) << "back to the bag tab";
  // Back steps out one level at a time: 19 led from the merge tab to the bag tab, and 11 closes
  // the hero screen.
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 11);
  RunSeconds(0.5f);
  ASSERT_TRUE(Press("ButtonBack"));
  RunFrames(1);
  EXPECT_FALSE(Main().TempPanelBot);
  EXPECT_EQ(LiveNamed("PanelHero") + LiveNamed("PanelBag"), 0);
}
