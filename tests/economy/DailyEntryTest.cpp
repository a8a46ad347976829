// The hub's buttons of the daily, profile and settings screens: live (no "Soon" badge), each
// opening its screen where the hub keeps it, with the back id and top bar its opener sets.
#include <string>

#include "ScreensFixture.h"
#include "hub/ButtonBackControl.h"
#include "hub/ButtonBinding.h"

namespace {

class DailyEntryTest : public ScreensTest {};

TEST_F(DailyEntryTest, EachButtonIsLiveAndOpensItsScreen) {
  struct Case {
    const char* button;
    const char* screen;
    bool mainSlot;
    int backId;
    bool topBar;
  };
  const Case cases[] = {{"ButtonMission", "PanelMission", true, 18, true},
                        {"ButtonSignReward", "PanelSignReward", true, 0, false},
                        {"ButtonFriendZone", "PanelFriendZone", true, 0, false},
                        {"ButtonChallenge", "PanelChallenge", false, 0, false},
                        {"ButtonAvatar", "PanelSetAvatar", false, 0, false},
                        {"ButtonSetting", "PanelSetting", false, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    MainManager& main = LoadHub();
    RunFrames(1);
    EXPECT_FALSE(ButtonBinding::IsComing(Find(c.button)->GetComponent<engine::Button>()));
    ButtonBackControl::idButton = 0;  // a static: the previous case's screen set it
    ASSERT_TRUE(Press(c.button));
    RunFrames(1);
    EXPECT_EQ(LiveNamed(c.screen), 1);
    EXPECT_EQ(main.TempPanelBot && main.TempPanelBot->Name() == c.screen, c.mainSlot);
    EXPECT_EQ(ButtonBackControl::idButton.Value(), c.backId);
    EXPECT_EQ(Shown(main.panelTopMap), c.topBar);
  }
}

}  // namespace
