// A new player's road through the economy's lessons, every step a tap on the real screens: after
// the first battle the profile lesson leads to the dial, whose popup points at Play; at stage 3
// the kitchen leads to the sign-in, whose opening ends the tutorial and whose day is then taken.
#include <string>

#include "ScreensFixture.h"
#include "battle/modes/TutManager.h"
#include "data/HeroInfo_Save.h"
#include "data/SignReward_Save.h"
#include "economy/PanelRewardDial100.h"
#include "economy/PanelSetAvatar.h"
#include "economy/PanelSignReward.h"

namespace {

class TutorialRoadTest : public ScreensTest {
 protected:
  static TutManager& Tut() { return *TutManager::Instance.Value(); }
  static std::string ArrowOn() {
    engine::GameObject* arrow = Tut().tempArrowTut.Get();
    return arrow ? arrow->GetTransform()->Parent()->GetGameObject()->Name() : std::string("<none>");
  }
};

TEST_F(TutorialRoadTest, AfterTheFirstBattleTheProfileLeadsToTheDialAndTheDialToPlay) {
  // What the first battle leaves: stage 1 saved, nothing else chosen yet.
  engine::PlayerPrefs::SetInt(SaveKeys::kTut, 1);
  LoadNow(hub_content::kMain);
  RunFrames(1);
  ASSERT_NE(Live<PanelSetAvatar>(), nullptr) << "the hub no longer stays dimmed with nothing to tap";
  const int third = Store().sortHero.lstIDHero[0].lstAllHero[2];
  const std::string avatar = "ButtonAvatar_" + std::to_string(third);
  EXPECT_EQ(ArrowOn(), avatar);
  ASSERT_TRUE(Press(avatar.c_str()));
  EXPECT_EQ(ArrowOn(), "ButtonRandomName");
  ASSERT_TRUE(Press("ButtonRandomName"));
  EXPECT_EQ(ArrowOn(), "ButtonOK");
  ASSERT_TRUE(Press("ButtonOK"));
  RunFrames(1);
  EXPECT_EQ(ArrowOn(), "ButtonDial");
  EXPECT_EQ(Saved<HeroInfo_Save>(SaveKeys::kHeroInfo).idAvatar, third);

  ASSERT_TRUE(Press("ButtonDial")) << "raised above the dimming layer";
  RunFrames(1);
  ASSERT_TRUE(Press("ButtonOpen100"));
  RunSeconds(2.85f);
  PanelRewardDial100* popup = Live<PanelRewardDial100>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->idHero, 1);
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_EQ(Tut().TutIndex, 1);
  EXPECT_EQ(Tut().countTut, 1);
  EXPECT_EQ(ArrowOn(), "ButtonPlay");
}

TEST_F(TutorialRoadTest, AtStageThreeTheKitchenLeadsToTheSignInWhichEndsTheTutorial) {
  full_save::Write({.tut = 3});
  SavedRecords::Write(SaveKeys::kSignReward, SignReward_Save{});  // no day reset has run yet
  LoadNow(hub_content::kMain);
  RunFrames(1);
  ASSERT_EQ(ArrowOn(), "ButtonKitchen");
  ASSERT_TRUE(Press("ButtonKitchen"));
  ASSERT_TRUE(Press("ButtonCook1"));
  ASSERT_TRUE(Press("ButtonBack"));
  RunFrames(1);
  EXPECT_EQ(ArrowOn(), "ButtonSignReward");
  ASSERT_TRUE(Press("ButtonSignReward"));
  RunFrames(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kTut), 4);
  EXPECT_EQ(Tut().TutIndex, 4);
  EXPECT_FALSE(MainHubTest::Shown(Tut().parentTut));
  PanelSignReward* panel = Live<PanelSignReward>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->bgMask[0]->ActiveSelf()) << "day 1 highlighted before the first day reset";
  ASSERT_TRUE(Press("ButtonDay7")) << "any day is taken on this first opening";
  PanelRewardDial100* popup = Live<PanelRewardDial100>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->idHero, 4);
  EXPECT_TRUE(Saved<SignReward_Save>(SaveKeys::kSignReward).isTicked);
}

}  // namespace
