// The hero screen and the collection played through the real hub scene by taps, as a player would.
#include "HeroScreenFixture.h"
#include "hub/ButtonBackControl.h"
#include "hub/ButtonBinding.h"
#include "hub/ButtonSpecialSkill.h"
#include "hub/GroupHero.h"
#include "hub/PanelInfoHero.h"

// Plays the hero screen and the collection through named buttons in the loaded hub, checking the
// saved hero after each purchase. The roster is edited before the load so that the hero can afford
// every step. Waits follow each opening because a panel has to settle before its buttons can be
// tapped, and a single frame follows each closing before the panel is counted as gone.
TEST_F(HeroScreenTest, AVisitToTheHeroScreenByTaps) {
  LoadEditedHub([](HeroInfo_Save& roster) {
    HeroInfo& hero = roster.heroInfo[4];  // Copper Fang
    hero.level = 6;
    hero.star = 1;
    hero.numberFragment = 15;
    hero.isUnlockSkill = true;
    // Nothing bought yet, so the 1 found later can only come from the purchase in this test.
    hero.buySkill = {0, 0, 0, 0, 0};
  });
  const int gold = Gold();
  // The buttons this walk depends on must be bound to real screens and not marked as still to
  // come.
  EXPECT_FALSE(ButtonBinding::IsComing(Find("ButtonHero")->GetComponent<engine::Button>()));
  EXPECT_FALSE(ButtonBinding::IsComing(Find("ButtonGroupHero")->GetComponent<engine::Button>()));
  ASSERT_TRUE(Press("ButtonHero"));
  RunFrames(1);
  PanelHero& panel = Panel();
  EXPECT_TRUE(Shown(Main().panelTopMap));
  EXPECT_FALSE(ButtonBinding::IsComing(Find("ButtonTabBag")->GetComponent<engine::Button>()));
  RunSeconds(0.5f);
  ASSERT_TRUE(Press("HeroCard_5"));
  EXPECT_EQ(panel.idHeroNow, 5);
  ASSERT_TRUE(Press("ButtonOpenStats"));
  RunSeconds(0.5f);
  ASSERT_TRUE(Press("ButtonLevelUp"));
  EXPECT_EQ(SavedHero(5).level, 7);
  ASSERT_TRUE(Press("ButtonStarUp"));
  // The first tap only asks; stars, fragments and gold are checked after the confirmation.
  ASSERT_TRUE(Press("ButtonConfirmStarUp"));
  EXPECT_EQ(SavedHero(5).star, 2);
  EXPECT_EQ(SavedHero(5).numberFragment, 5);
  // The level-up and the star-up cost 2442 gold together, and the star took ten of the 15
  // fragments. Gold is compared before the skill is bought, so that price plays no part here.
  EXPECT_EQ(Gold(), gold - 442 - 2000);
  ASSERT_TRUE(Press("ButtonTabSpecialSkill"));
  RunSeconds(0.5f);
  ASSERT_TRUE(Press("ButtonBuy_2"));
  // The button's number counts from 1 and the saved flags from 0.
  EXPECT_EQ(SavedHero(5).buySkill[1], 1);
  ASSERT_TRUE(Press("ButtonUse_2"));
  // The save keeps the skill's own id, 7, not the number of the button.
  EXPECT_EQ(SavedHero(5).idSkill_Lw, 7);
  ASSERT_TRUE(Press("ButtonBack"));
  RunFrames(1);
  EXPECT_FALSE(Main().TempPanelBot);
  EXPECT_EQ(LiveNamed("PanelHero"), 0);
  EXPECT_FALSE(Shown(Main().panelTopMap));
}

TEST_F(HeroScreenTest, AReturnWithNextLevelTwoOpensTheStatsTabOfTeamSlotOnesHero) {
  LoadEditedHub({}, {.nextLevel = 2});
  // Nothing is tapped: the hub has to open the screen by itself within this time.
  RunSeconds(0.2f);
  ASSERT_TRUE(Main().TempPanelBot);
  PanelHero& panel = Panel();
  ASSERT_TRUE(panel.TempResourceObject);
  EXPECT_EQ(panel.TempResourceObject->Tag(), PanelHero::kStatsTag);
  // The hero comes from the saved team, not from a default such as the first hero.
  EXPECT_EQ(panel.idHeroNow, 4) << "team slot 1 of the full save";
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 11);
}

TEST_F(HeroScreenTest, TheCollectionByTapsWithAPortraitsPopup) {
  LoadEditedHub();
  ASSERT_TRUE(Press("ButtonGroupHero"));
  RunSeconds(0.5f);
  auto* collection = Main().TempPanelBot->GetComponent<GroupHero>();
  ASSERT_NE(collection, nullptr);
  ASSERT_TRUE(Press("ButtonPage2"));
  RunFrames(1);  // the page lays its portraits out once shown
  EXPECT_TRUE(collection->panelGroup[1]->ActiveSelf());
  // This portrait lies on the second page, so it can be tapped only after the page switch.
  ASSERT_TRUE(Press("Portrait_5"));
  PanelInfoHero& popup = *collection->_panelHeroInfo;
  ASSERT_TRUE(popup.GetGameObject()->ActiveSelf());
  EXPECT_EQ(popup.nameHero->GetText(), engine::Localization::Get("Hero/hero_name_5"));
  // Page 1's button is still there but lies under the popup, so the press must fail until the
  // popup is closed.
  EXPECT_FALSE(Press("ButtonPage1")) << "the popup takes every tap";
  ASSERT_TRUE(Press("ButtonCloseInfo"));
  EXPECT_FALSE(popup.GetGameObject()->ActiveSelf());
  ASSERT_TRUE(Press("ButtonBack"));
  RunFrames(1);
  EXPECT_EQ(LiveNamed("PanelGroupHero"), 0);
}
