// The hero collection: greying at open, the page tabs, the portraits' popups and their bars.
#include <string>

#include "HeroScreenFixture.h"
#include "data/HeroRecipe.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "hub/ButtonBackControl.h"
#include "hub/GroupHero.h"
#include "hub/PanelInfoHero.h"

// Opens the hero collection from the hub and checks what it shows against the roster and the hero
// table. Opening edits the save first, loads the hub, presses the collection's handler and runs
// one frame so that the panel has started before it is read. The reference handed out belongs to
// the panel in the main slot and is valid only while that panel is open. Portraits are indexed
// from 0, hero ids from 1.
class HeroCollectionTest : public HeroScreenTest {
 protected:
  GroupHero& OpenCollection(const RosterEdit& edit = {}) {
    LoadEditedHub(edit).ButtonOpenPanelGroupHero();
    RunFrames(1);
    return *Main().TempPanelBot->GetComponent<GroupHero>();
  }
};

TEST_F(HeroCollectionTest, LockedHeroesAreGreyedOnceAtOpen) {
  GroupHero& collection = OpenCollection([](HeroInfo_Save& roster) {
    for (std::size_t i = 0; i < roster.heroInfo.size(); ++i) roster.heroInfo[i].isUnlock = i < 3;
  });
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 13);
  EXPECT_TRUE(Shown(Main().panelTopMap));
  int grey = 0;
  for (int k = 0; k < GroupHero::kHeroes; ++k) {
    // Grey is one shared material, so comparing addresses is enough to recognise it.
    const bool isGrey = collection.heroImage[static_cast<std::size_t>(k)]->GetMaterial() == &engine::Material::Gray();
    grey += isGrey;
    EXPECT_EQ(isGrey, k >= 3) << k;
  }
  // Thirty heroes less the three unlocked ones.
  EXPECT_EQ(grey, 27);
  // Greying happens at opening, so an unlock while the collection is open leaves portrait 9, hero
  // 10, as it was.
  Store().UnlockHero(10);
  RunFrames(1);
  EXPECT_EQ(collection.heroImage[9]->GetMaterial(), &engine::Material::Gray()) << "grey until opened again";
}

TEST_F(HeroCollectionTest, PagesHoldTheirGroupsAndTheTabsSwitchThem) {
  GroupHero& collection = OpenCollection();
  EXPECT_TRUE(collection.panelGroup[0]->ActiveSelf());
  EXPECT_FALSE(collection.panelGroup[1]->ActiveSelf());
  EXPECT_EQ(collection.btnGroup[0]->SpritePath(), collection.imageActive[1]);
  for (const Hero_Get& row : Store().heroDataGet.lstHeroGet) {
    // Types 1 and 2 have the first two pages; every other type falls to the third.
    const int page = row.typeHero1 == 1 ? 0 : row.typeHero1 == 2 ? 1 : 2;
    engine::Transform* t = collection.heroImage[static_cast<std::size_t>(row.id - 1)]->GetTransform();
    EXPECT_TRUE(t->IsChildOf(collection.panelGroup[static_cast<std::size_t>(page)]->GetTransform())) << row.id;
  }
  // Going to the third page and back means its panel has to be hidden and its tab sprite reset
  // again. Sprite 1 marks the chosen tab, sprite 0 the others.
  collection.ButtonGroup3();
  collection.ButtonGroup1();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(collection.panelGroup[static_cast<std::size_t>(k)]->ActiveSelf(), k == 0);
    EXPECT_EQ(collection.btnGroup[static_cast<std::size_t>(k)]->SpritePath(), collection.imageActive[k == 0 ? 1 : 0]);
  }
}

TEST_F(HeroCollectionTest, ThePopupShowsBaseStatsWhateverThePlayersProgress) {
  GroupHero& collection = OpenCollection([](HeroInfo_Save& roster) {
    // Progress far from the start, so a popup that read the saved hero would show other bars than
    // the base stats expected below.
    roster.heroInfo[0].level = 30;
    roster.heroInfo[0].star = 3;
  });
  PanelInfoHero& popup = *collection._panelHeroInfo;
  EXPECT_FALSE(popup.GetGameObject()->ActiveSelf());
  // Takes the portrait index, so 0 opens hero 1, whereas SetUI further down takes the hero id.
  collection.ShowInfoHero(0);
  ASSERT_TRUE(popup.GetGameObject()->ActiveSelf());
  EXPECT_EQ(popup.nameHero->GetText(), engine::Localization::Get("Hero/hero_name_1"));
  EXPECT_EQ(popup.originHero->GetText(), engine::Localization::Get("Hero Story/hero_story_1"));
  EXPECT_EQ(popup.skillDesText->GetText(), engine::Localization::Get("Skill/skill_des_1"));
  EXPECT_EQ(popup.animFragmentHero->DataName(), "HeroUI/hero_1_lh/hero_1_lh_SkeletonData");
  const int noGems[3] = {0, 0, 0};
  // The expected values come from the game's own formula with level and star at 1 and no gems, not
  // from fixed numbers that a change of balance would break.
  const HeroRecipe::Stats base = HeroRecipe::Instance->GetHeroProperty(1, 1, 1, noGems);
  for (std::size_t i = 0; i < 5; ++i) {
    // The casts keep the division from dropping the fraction, and the cap matches a bar that
    // cannot be more than full.
    const float expected = std::min(1.f, static_cast<float>(base[i]) / static_cast<float>(popup.valueStatsMaxLevel[i]));
    EXPECT_FLOAT_EQ(popup.statsBarImage[i]->FillAmount(), expected) << i;
  }
  // A health of exactly the maximum fills the bar, half of it half, more than it all of it.
  for (const auto& [maximum, fill] :
       {std::pair{base[0], 1.f}, std::pair{base[0] * 2, 0.5f}, std::pair{base[0] / 2, 1.f}}) {
    // The maximum is read when the popup is filled in, so SetUI has to run again after each
    // change. Half the health as maximum gives a ratio of about 2, which is capped at 1.
    popup.valueStatsMaxLevel[0] = maximum;
    popup.SetUI(1);
    EXPECT_FLOAT_EQ(popup.statsBarImage[0]->FillAmount(), fill) << maximum;
  }
  popup.Close();
  EXPECT_FALSE(popup.GetGameObject()->ActiveSelf());
  // One popup serves all portraits; reopening it on the last one must replace hero 1's texts.
  collection.ShowInfoHero(29);
  EXPECT_EQ(popup.nameHero->GetText(), engine::Localization::Get("Hero/hero_name_30"));
}
