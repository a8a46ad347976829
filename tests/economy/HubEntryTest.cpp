// The hub's kitchen and dial buttons open their screens (no longer "Soon"), the dial hands over to
// the kitchen and the back button brings it back, and the kitchen's help panel opens and closes.
#include "EconomyFixture.h"
#include "hub/ButtonBackControl.h"
#include "hub/ButtonBinding.h"

class HubEntryTest : public EconomyTest {};

TEST_F(HubEntryTest, TheKitchenAndDialButtonsOpenTheirScreensAndTheDialHandsOverToTheKitchen) {
  MainManager& main = StartHub();
  for (const char* name : {"ButtonKitchen", "ButtonDial"}) {
    EXPECT_FALSE(ButtonBinding::IsComing(Find(name)->GetComponent<engine::Button>())) << name;
  }
  ASSERT_TRUE(Press("ButtonKitchen"));
  // The ASSERT stops the test here if no kitchen opened, which is what allows the unchecked
  // dereference further down.
  ASSERT_TRUE(main.TempPanelBot && main.TempPanelBot->GetComponent<PanelKitchen>());
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 17);
  EXPECT_TRUE(Shown(main.panelTopMap));
  ASSERT_TRUE(Press("ButtonShowHelp"));
  PanelKitchen& kitchen = *main.TempPanelBot->GetComponent<PanelKitchen>();
  EXPECT_TRUE(Shown(kitchen._dialogHelp));
  ASSERT_TRUE(Press("ButtonCloseHelp"));
  EXPECT_FALSE(Shown(kitchen._dialogHelp));
  ASSERT_TRUE(Press("ButtonBack"));
  // The frame lets the closed screen go before the hub's reference to it is read as empty.
  RunFrames(1);
  EXPECT_FALSE(main.TempPanelBot);

  ASSERT_TRUE(Press("ButtonDial"));
  ASSERT_TRUE(main.TempPanelBot && main.TempPanelBot->GetComponent<PanelDial>());
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 16);
  ASSERT_TRUE(Press("ButtonOpenPanelKitchen"));
  RunFrames(1);
  ASSERT_TRUE(main.TempPanelBot && main.TempPanelBot->GetComponent<PanelKitchen>());
  // The same kitchen carries 21 when it comes from the dial and 17 when it comes from the hub.
  // With 21 the back button leads to the dial, with 17 to the bare hub.
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 21);
  EXPECT_TRUE(Live<PanelDial>().empty()) << "the kitchen replaced the dial";
  ASSERT_TRUE(Press("ButtonBack"));
  RunFrames(1);
  ASSERT_TRUE(main.TempPanelBot && main.TempPanelBot->GetComponent<PanelDial>()) << "back to the dial";
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_FALSE(main.TempPanelBot);
  // Back on the bare hub the id returns to 0 and the top bar hides, so no screen's back step is
  // left over.
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 0);
  EXPECT_FALSE(Shown(main.panelTopMap));
}
