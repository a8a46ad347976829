// The stats tab (costs, level-up, the level-30 jump) and the special-skill tab (entry states, buy,
// use) of the hero screen.
#include <string>

#include "HeroScreenFixture.h"
#include "data/HeroRecipe.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "hub/ButtonSpecialSkill.h"
#include "hub/HeroValues.h"

namespace {

// The owned-cookie count is tinted by comparison with the need: 19 owned against 20 shows red, 25
// against 20 shows green.
constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr engine::Color kGreen{0.f, 1.f, 0.f, 1.f};

}  // namespace

// Checks both the numbers the tab keeps and the texts it draws from them, so a stale label fails
// even when the price itself is right.
TEST_F(HeroScreenTest, TheCostRowFollowsTheLevel) {
  struct Case {
    int level;
    int gold;
    int cookies5;
    // An item id, not a cookie number: 6 and 7 are the second and third cookie, while the first
    // cookie has id 5.
    int material2;  // 0 none
    int cookies2;
  };
  // The rows sit on both sides of each change: at 20 the second cookie appears, at 25 it switches
  // from id 6 to id 7 and its count starts over at 1. In these rows the first cookie's count
  // equals the level.
  const Case cases[] = {
      {19, 2722, 19, 0, 0}, {20, 3131, 20, 6, 1}, {24, 5476, 24, 6, 5}, {25, 6298, 25, 7, 1}, {29, 11014, 29, 7, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Roster entries are stored at hero id minus one, so entry 4 is hero 5, the one whose tab is
    // opened next.
    OpenHeroScreen([&c](HeroInfo_Save& roster) { roster.heroInfo[4].level = c.level; });
    PanelStats& stats = OpenStats(5);
    EXPECT_EQ(stats.PriceGoldUpgrade, c.gold);
    EXPECT_EQ(stats.priceUpgradeText->GetText(), std::to_string(c.gold));
    EXPECT_EQ(stats.idMaterial1, 5);
    EXPECT_EQ(stats.MaxNumberMaterial1, c.cookies5);
    EXPECT_EQ(stats.maxNumberMaterialText1->GetText(), "/" + std::to_string(c.cookies5));
    EXPECT_EQ(stats.idMaterial2, c.material2);
    EXPECT_EQ(stats.MaxNumberMaterial2, c.cookies2);
    EXPECT_TRUE(stats.parentMaterial->ActiveSelf());
    EXPECT_EQ(stats.materialObject2->ActiveSelf(), c.material2 != 0);
    if (c.material2) {
      // The sprite number is the id minus 4, so id 6 gives cookie_2 and id 7 gives cookie_3.
      EXPECT_EQ(stats.iconMaterialImage2->SpritePath(), "Item/cookie_" + std::to_string(c.material2 - 4));
    }
  }
}

// Level 30 is the cap: there is no next level to price, so the tab swaps its next-level figures
// for "Max" and both buttons must stop before spending or opening anything.
TEST_F(HeroScreenTest, ALevelThirtyHeroShowsMaxHidesTheCostsAndRefusesBothLevelButtons) {
  PanelHero& panel = OpenHeroScreen([](HeroInfo_Save& roster) {
    roster.heroInfo[4].level = 30;
    // Hero 6 stays below the cap so that browsing to it shows whether the tab undoes what it hid
    // for hero 5.
    roster.heroInfo[5].level = 22;
  });
  PanelStats& stats = OpenStats(5);
  for (const auto& next : stats.statsLevelUpText) EXPECT_EQ(next->GetText(), "Max");
  // A bar is the current value over the level-30 value, which is exactly 1 at the cap.
  for (const auto& bar : stats.statsBarImage) EXPECT_FLOAT_EQ(bar->FillAmount(), 1.f);
  EXPECT_FALSE(stats.parentMaterial->ActiveSelf());
  stats.ButtonLevelUp();
  stats.ButtonMaxLevel();
  // One toast comes from each button. The jump is refused before its dialog opens, hence the
  // dialog check that follows.
  EXPECT_EQ(Toasts("Notification/notifi_max_level"), 2);
  EXPECT_FALSE(stats.panelDialogUpgrateMaxLevel->ActiveSelf());
  // Browsing to a level-22 hero shows the costs again.
  panel.lstAllHeroID = {5, 6};
  // Index 0 of the browse list is hero 5, so one step right lands on hero 6.
  panel.countIDHero = 0;
  panel.ButtonRight();
  EXPECT_TRUE(stats.parentMaterial->ActiveSelf());
  EXPECT_NE(stats.statsLevelUpText[0]->GetText(), "Max");
  // A locked hero reached by the arrows gets the unlock toast from both level buttons.
  panel.lstAllHeroID = {6, 21};
  panel.ButtonRight();
  // Stops the test if the arrow landed elsewhere, because the toasts below mean something only
  // while the locked hero is shown.
  ASSERT_EQ(panel.idHeroNow, 21);
  stats.ButtonLevelUp();
  stats.ButtonMaxLevel();
  EXPECT_EQ(Toasts("Notification/notifi_not_unlock_hero"), 2);
}

// Expected values come from the recipe itself, so this test checks that the tab asks for the right
// level and formats the result, not that the formula's numbers are right.
TEST_F(HeroScreenTest, StatsShowTheFormulaWithBarsAgainstLevelThirty) {
  OpenHeroScreen([](HeroInfo_Save& roster) { roster.heroInfo[4].level = 10; });
  PanelStats& stats = OpenStats(5);
  const HeroInfo& hero = Hero(5);
  const HeroRecipe& recipe = *HeroRecipe::Instance.Value();
  // Star and slot are the same in the three lookups, so the rows differ by level alone: 10 for the
  // current value, 11 for the preview and 30 for the bar's full length.
  const HeroRecipe::Stats now = recipe.GetHeroProperty(5, 10, hero.star, hero.slot);
  const HeroRecipe::Stats next = recipe.GetHeroProperty(5, 11, hero.star, hero.slot);
  const HeroRecipe::Stats top = recipe.GetHeroProperty(5, 30, hero.star, hero.slot);
  EXPECT_EQ(stats.statsText[0]->GetText(), std::to_string(now[0]));
  // Entries 2 and 4 go through the hundredths formatter, while entries 0 and 1 are printed as
  // plain whole numbers.
  EXPECT_EQ(stats.statsText[2]->GetText(), hero_values::Hundredths(now[2]));
  EXPECT_EQ(stats.statsLevelUpText[1]->GetText(), std::to_string(next[1]));
  EXPECT_EQ(stats.statsLevelUpText[4]->GetText(), hero_values::Hundredths(next[4]));
  EXPECT_EQ(stats.powerText->GetText(), std::to_string(recipe.ReturnPowerHero(5, 10, hero.star, hero.slot)));
  for (std::size_t i = 0; i < 5; ++i) {
    // A stat that is 0 even at level 30 expects an empty bar; dividing by it would give no usable
    // fill. The casts keep the fraction, which a whole-number division would drop.
    const float fill = top[i] == 0 ? 0.f : static_cast<float>(now[i]) / static_cast<float>(top[i]);
    EXPECT_FLOAT_EQ(stats.statsBarImage[i]->FillAmount(), fill) << i;
  }
}

// The level 20 price is 3131 gold, 20 first cookies and 1 second cookie. Each step below removes
// one obstacle, so the toast shows which check stopped the purchase.
TEST_F(HeroScreenTest, LevelUpRefusesInOrderThenPaysLevelsAndPlaysTheEffect) {
  PanelHero& panel = OpenHeroScreen([](HeroInfo_Save& roster) { roster.heroInfo[4].level = 20; });
  PanelStats& stats = OpenStats(5);
  // Too little gold and too few cookies: gold is named first.
  SetGold(3130);
  // One first cookie short of 20 and no second cookie, on top of gold that is one short of 3131.
  SetCookies(19, 0, 0);
  // The tab was drawn before the cookies were changed, so it is shown again to bring its counts
  // and colours up to date.
  stats.ShowUI(5);
  EXPECT_EQ(stats.numberMaterialText1->GetColor(), kRed);
  stats.ButtonLevelUp();
  EXPECT_EQ(Toasts("Notification/notifi_not_enough_gold"), 1);
  // Zero here proves that the checks stop at the first failure instead of toasting both shortages.
  EXPECT_EQ(Toasts("Notification/notifi_not_enough_material"), 0);
  // Exactly the price passes the gold check, so the refusal moves on to the cookies.
  SetGold(3131);
  stats.ButtonLevelUp();
  EXPECT_EQ(Toasts("Notification/notifi_not_enough_material"), 1) << "the second cookie is missing";
  EXPECT_EQ(SavedHero(5).level, 20);

  // Chosen to leave a remainder: 25 - 20 = 5 and 3 - 1 = 2, which tells a correct payment from a
  // pile that was simply emptied.
  SetCookies(25, 3, 0);
  stats.ShowUI(5);
  EXPECT_EQ(stats.numberMaterialText1->GetColor(), kGreen);
  // Mission and sound counts are taken just before the action and compared as differences, so
  // earlier activity does not matter.
  const int missions = Store().missionSave.mission[3];
  const std::size_t sounds = engine::AudioManager::CountSound("Button", "upgrade");
  stats.ButtonLevelUp();
  EXPECT_EQ(SavedHero(5).level, 21);
  EXPECT_EQ(Gold(), 0);
  // Read back from the saved record, so the payment must have been written and not just changed in
  // memory.
  const ItemCookies_Save cookies = SavedRecords::Read<ItemCookies_Save>(SaveKeys::kItemCookies).value();
  EXPECT_EQ(cookies.cookies, (std::vector<int>{5, 2, 0}));
  EXPECT_EQ(Store().missionSave.mission[3], missions + 1);
  EXPECT_EQ(engine::AudioManager::CountSound("Button", "upgrade"), sounds + 1);
  EXPECT_EQ(stats.LevelHero, 21);
  EXPECT_EQ(panel.levelText->GetText(), engine::Localization::Get("Main/hero_btn_level") + ": 21");
  ASSERT_TRUE(panel.animEffectLevelUp->GetGameObject()->ActiveSelf());
  EXPECT_EQ(panel.animEffectLevelUp->AnimationName(), "animation");
  // The two waits bracket the 0.6 s mark: still visible at 0.55 s, hidden by 0.65 s.
  RunSeconds(0.55f);
  EXPECT_TRUE(panel.animEffectLevelUp->GetGameObject()->ActiveSelf());
  RunSeconds(0.1f);
  EXPECT_FALSE(panel.animEffectLevelUp->GetGameObject()->ActiveSelf()) << "hidden again after 0.6 s";
}

// The jump has two steps: ButtonMaxLevel opens the dialog and ButtonUpgradeMaxLevel confirms it.
// The diamonds are checked at the second step, which closes the dialog whether or not it pays.
TEST_F(HeroScreenTest, TheDiamondJumpCostsItsPriceCountsTheMissionOnceAndAlwaysClosesItsDialog) {
  struct Case {
    int diamonds;
    bool jumps;
  };
  // The two cases lie on either side of the price of 500: 499 is refused, and 500 is just enough
  // and leaves 0.
  for (const Case& c : {Case{499, false}, Case{500, true}}) {
    SCOPED_TRACE(c.diamonds);
    OpenHeroScreen([](HeroInfo_Save& roster) { roster.heroInfo[4].level = 1; });
    PanelStats& stats = OpenStats(5);
    SetDiamond(c.diamonds);
    const int gold = Gold();
    const int missions = Store().missionSave.mission[3];
    stats.ButtonMaxLevel();
    // The dialog opens even with 499 diamonds, since affordability is not tested until the
    // confirmation.
    ASSERT_TRUE(stats.panelDialogUpgrateMaxLevel->ActiveSelf());
    EXPECT_EQ(stats.priceUpgradeMaxLevelText->GetText(), "500");
    stats.ButtonUpgradeMaxLevel();
    EXPECT_FALSE(stats.panelDialogUpgrateMaxLevel->ActiveSelf());
    // The second case expects no toast although the first one raised one, so this relies on toasts
    // not carrying over when the screen is opened anew.
    EXPECT_EQ(Toasts("Notification/notifi_not_enough_diamond"), c.jumps ? 0 : 1);
    EXPECT_EQ(SavedHero(5).level, c.jumps ? 30 : 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kDiamond), c.jumps ? 0 : 499);
    // From level 1 to 30 is 29 levels, yet the mission counter rises by one because it counts the
    // action.
    EXPECT_EQ(Store().missionSave.mission[3], missions + (c.jumps ? 1 : 0));
    EXPECT_EQ(Gold(), gold) << "the jump costs no gold";
    if (c.jumps) {
      // Confirmed again at level 30 (say a second dialog left open): nothing more is spent.
      SetDiamond(900);
      // Cleared first so that the line searched for below can only come from the repeated
      // confirmation. With 900 diamonds a second payment would be affordable, so an unchanged
      // balance shows that the level stopped it.
      engine::Log::Clear();
      stats.ButtonUpgradeMaxLevel();
      EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kDiamond), 900);
      EXPECT_TRUE(engine::Log::Contains("level-30 jump confirmed for hero 5"));
    }
  }
}

namespace {

// Position counts from 0 and must lie inside the current list, as neither the index nor the
// component is checked. Callers fetch the entry again after the tab is redrawn instead of keeping
// an old reference.
ButtonSpecialSkill& Entry(PanelSpecialSkill& tab, int position) {
  return *tab.lstSkill[static_cast<std::size_t>(position)]->GetComponent<ButtonSpecialSkill>();
}

}  // namespace

// The states are tested in a fixed order: a closed slot gives locked, then an unbought skill gives
// buy, then a skill not in use gives use, and what remains is in use.
TEST_F(HeroScreenTest, SpecialSkillEntriesShowTheFirstStateThatHolds) {
  struct Case {
    bool slotOpen;
    bool bought;
    bool inUse;
    int state;
    const char* price;
  };
  // Rows two and four hold contradictory flags on purpose: a closed slot wins over bought and in
  // use, and an unbought skill wins over in use.
  const Case cases[] = {
      {false, false, false, ButtonSpecialSkill::kLocked, "500"},
      {false, true, true, ButtonSpecialSkill::kLocked, "500"},
      {true, false, false, ButtonSpecialSkill::kBuy, "500"},
      {true, false, true, ButtonSpecialSkill::kBuy, "500"},
      {true, true, false, ButtonSpecialSkill::kUse, "0"},
      {true, true, true, ButtonSpecialSkill::kInUse, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slotOpen << c.bought << c.inUse);
    // Hero 4 is of group 1: special skills 1 to 5; position 2 holds skill 3.
    OpenHeroScreen([&c](HeroInfo_Save& roster) {
      HeroInfo& hero = roster.heroInfo[3];
      hero.isUnlockSkill = c.slotOpen;
      // Bought flags go by position within the hero's five skills, while the skill in use is
      // stored by its id: position 2 here, id 3 on the next line. Mixing the two up would mark the
      // wrong entry.
      hero.buySkill = {0, 0, c.bought ? 1 : 0, 0, 0};
      hero.idSkill_Lw = c.inUse ? 3 : -1;
    });
    PanelSpecialSkill& tab = OpenSpecialSkills(4);
    ASSERT_EQ(tab.lstSkill.size(), 5u);
    ButtonSpecialSkill& entry = Entry(tab, 2);
    EXPECT_EQ(entry.idSkill, 3);
    EXPECT_EQ(entry.ShownState(), c.state);
    EXPECT_EQ(entry.priceText->GetText(), c.price);
    // The state value doubles as the index of the object to show, so exactly one of the four may
    // be active. Reordering the state constants would need the same reordering of the objects.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(entry.buttonObject[static_cast<std::size_t>(s)]->ActiveSelf(), s == c.state);
    EXPECT_EQ(entry.nameSkilText->GetText(), engine::Localization::Get("SpecialSkill/special_skill_name_3"));
  }
}

// Gold is set one below the price and then exactly to it, on the same entry, which also shows that
// a refused purchase leaves the entry able to buy.
TEST_F(HeroScreenTest, BuyingNeedsFiveHundredGoldAndElseOpensTheGoldShop) {
  OpenHeroScreen([](HeroInfo_Save& roster) {
    roster.heroInfo[3].isUnlockSkill = true;
    roster.heroInfo[3].buySkill = {0, 0, 0, 0, 0};
  });
  PanelSpecialSkill& tab = OpenSpecialSkills(4);
  ButtonSpecialSkill& entry = Entry(tab, 0);
  ASSERT_EQ(entry.ShownState(), ButtonSpecialSkill::kBuy);
  SetGold(499);
  engine::Log::Clear();
  entry.ButtonBuy();
  EXPECT_EQ(entry.ShownState(), ButtonSpecialSkill::kBuy);
  engine::GameObject* shop = engine::Engine::Get().Find("PanelGoldShop");
  EXPECT_TRUE(shop && !shop->IsDestroyed()) << "the gold shop opens";
  EXPECT_EQ(Toasts("Notification/notifi_not_enough_gold"), 0) << "no toast";
  EXPECT_EQ(Gold(), 499);
  SetGold(500);
  entry.ButtonBuy();
  EXPECT_EQ(entry.ShownState(), ButtonSpecialSkill::kUse);
  EXPECT_EQ(Gold(), 0);
  // Position 0 turns to 1 and its neighbours stay 0. Buying does not put the skill to use, hence
  // the use state above.
  EXPECT_EQ(SavedHero(4).buySkill, (std::vector<int>{1, 0, 0, 0, 0}));
}

// A hero stores a single id for the skill in use, so choosing another replaces it and no separate
// release is needed. The entry that lost its place must be redrawn too.
TEST_F(HeroScreenTest, PuttingSkillSevenToUseOverNineTurnsNineBackToUse) {
  // Hero 5 is of group 2: special skills 6 to 10.
  OpenHeroScreen([](HeroInfo_Save& roster) {
    HeroInfo& hero = roster.heroInfo[4];
    hero.isUnlockSkill = true;
    // Group 2 starts at id 6, so positions 1 and 3 are skills 7 and 9. Both are bought, which lets
    // either of them be put to use.
    hero.buySkill = {0, 1, 0, 1, 0};
    hero.idSkill_Lw = 9;
  });
  PanelSpecialSkill& tab = OpenSpecialSkills(5);
  EXPECT_EQ(Entry(tab, 3).ShownState(), ButtonSpecialSkill::kInUse);
  Entry(tab, 1).ButtonUse();
  EXPECT_EQ(SavedHero(5).idSkill_Lw, 7);
  EXPECT_EQ(Entry(tab, 1).idSkill, 7);
  EXPECT_EQ(Entry(tab, 1).ShownState(), ButtonSpecialSkill::kInUse);
  EXPECT_EQ(Entry(tab, 3).ShownState(), ButtonSpecialSkill::kUse);
  // No skill in use shows no entry in use; a hero of no known group is offered none.
  for (int none : {-1, 0}) {
    // Both -1 and 0 stand for no skill. The value is changed in the store, so ShowUI is needed
    // before the entries reflect it.
    Hero(5).idSkill_Lw = none;
    tab.ShowUI(5);
    for (int p = 0; p < 5; ++p) EXPECT_NE(Entry(tab, p).ShownState(), ButtonSpecialSkill::kInUse);
  }
  // Group 4 maps to no range of skills, and the entries from the previous showing must go as well,
  // leaving the list empty.
  Store().heroDataGet.lstHeroGet[4].typeHero1 = 4;
  tab.ShowUI(5);
  EXPECT_TRUE(tab.lstSkill.empty());
}
