// The hero screen: the grid and its filters, the arrows, the dialogs with their refusals and
// re-tests, the delayed stats opening and saved values outside their ranges.
#include <algorithm>
#include <vector>

#include "HeroScreenFixture.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "hub/ButtonHeroInHero.h"
#include "hub/HeroValues.h"

namespace {

// Drives the hero screen through the fixture and checks what the player would see and what reaches
// the saves. A test usually opens the screen with an edited roster, changes idHeroNow or presses a
// handler, then reads the panel's own widgets, the saved hero, gold, toasts and log lines. Setting
// idHeroNow by hand redraws nothing, so those tests call ShowInfoAll_2 or a tab's ShowUI before
// they look. Hero ids start at 1 while the roster vectors start at 0, hence the id - 1 indexes:
// heroInfo[4] is hero 5.
float ContentHeight(PanelHero& panel) { return panel.parentButtonHero->SizeDelta().y; }

// Takes the ids from the grid entries themselves, in display order, so a comparison with
// lstAllHeroID checks what was built and not just the list it was built from.
std::vector<int> GridIds(PanelHero& panel) {
  std::vector<int> ids;
  for (const auto& entry : panel.lstButtonHero) ids.push_back(entry->GetComponent<ButtonHeroInHero>()->idHero);
  return ids;
}

}  // namespace

TEST_F(HeroScreenTest, TheFiltersFillTheGridWithTheirHeightsAndChoices) {
  PanelHero& panel = OpenHeroScreen();
  const SortHero& sort = Store().sortHero;
  // The expected order comes from the two sorted lists, index 0 for unlocked heroes and index 1
  // for locked ones, joined the way the All filter should show them.
  std::vector<int> all = sort.lstIDHero[0].lstAllHero;
  all.insert(all.end(), sort.lstIDHero[1].lstAllHero.begin(), sort.lstIDHero[1].lstAllHero.end());
  EXPECT_EQ(panel.lstAllHeroID, all);
  EXPECT_EQ(GridIds(panel), all) << "All: unlocked heroes first, then locked ones";
  EXPECT_FLOAT_EQ(ContentHeight(panel), 1460.f) << "30 heroes";
  EXPECT_EQ(panel.idHeroNow, all.front()) << "hero 1 at creation counts as no choice";
  // Compares the two marker objects by identity: the panel must hold the marker of the first
  // entry, not merely one that is switched on.
  EXPECT_EQ(panel.chooseHeroObject.Get(),
            panel.lstButtonHero.front()->GetComponent<ButtonHeroInHero>()->chooseObject.Get());
  // Grey marks the filter button that is currently chosen; index 0 is All, and the loop below
  // expects the same for 1 to 3.
  EXPECT_EQ(panel.buttonImage1[0]->GetMaterial(), &engine::Material::Gray());

  struct Case {
    void (PanelHero::*filter)();
    int index;
  };
  // Member pointers let one body check the three filters. The index does double duty, as the
  // filter's button position and as the typeHero1 that the listed heroes must have.
  for (const Case& c : {Case{&PanelHero::ButtonGroupHero1, 1}, Case{&PanelHero::ButtonGroupHero2, 2},
                        Case{&PanelHero::ButtonGroupHero3, 3}}) {
    SCOPED_TRACE(c.index);
    (panel.*c.filter)();
    EXPECT_EQ(panel.lstButtonHero.size(), 10u);
    EXPECT_FLOAT_EQ(ContentHeight(panel), 596.f) << "a group of 10";
    EXPECT_EQ(panel.idHeroNow, GridIds(panel).front());
    // Checks all four buttons, so a filter that greys its own button without clearing the previous
    // one fails.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(panel.buttonImage1[static_cast<std::size_t>(i)]->GetMaterial() == &engine::Material::Gray(),
                i == c.index);
    }
    for (int id : GridIds(panel))
      EXPECT_EQ(Store().heroDataGet.lstHeroGet[static_cast<std::size_t>(id - 1)].typeHero1, c.index);
  }
  // All keeps a chosen hero other than 1 and leaves hero 1 for the first entry.
  panel.idHeroNow = 5;
  // Hero 5 was set without a redraw, so the id still being 5 afterwards shows that the filter
  // respected it instead of jumping to the first entry.
  panel.ButtonAllHero();
  EXPECT_EQ(panel.idHeroNow, 5);
  panel.idHeroNow = 1;
  panel.ButtonAllHero();
  EXPECT_EQ(panel.idHeroNow, all.front());
  // Guards the check before it: if the first entry were hero 1, keeping hero 1 and replacing it by
  // the first entry would look the same.
  EXPECT_NE(all.front(), 1);
}

// With the whole group locked there is no unlocked hero to land on, so the filter has to select a
// locked one and the panel has to switch to its locked look.
TEST_F(HeroScreenTest, AGroupOfLockedHeroesMarksAndShowsItsFirstLockedHero) {
  PanelHero& panel = OpenHeroScreen([](HeroInfo_Save& roster) {
    for (int id : {6, 9, 12, 15, 18, 24}) roster.heroInfo[static_cast<std::size_t>(id - 1)].isUnlock = false;
  });
  // Heroes 1 to 3 are unlocked at every load; hero 3 is locked again behind it.
  Hero(3).isUnlock = false;
  // The lock is set on the live record, so it is written to the save and the lists are sorted
  // again before the filter runs; the sorted lists would otherwise still place hero 3 among the
  // unlocked heroes.
  SavedRecords::Write(SaveKeys::kHeroInfo, Store().heroInfoSave);
  Store().SortHero();
  panel.ButtonGroupHero3();
  ASSERT_EQ(panel.lstButtonHero.size(), 10u);
  auto* first = panel.lstButtonHero.front()->GetComponent<ButtonHeroInHero>();
  EXPECT_EQ(panel.idHeroNow, first->idHero);
  EXPECT_TRUE(first->chooseObject->ActiveSelf());
  EXPECT_FALSE(panel.isUnlockHero);
  EXPECT_TRUE(first->fragmentObject->ActiveSelf());
  EXPECT_EQ(first->borderHeroImage->SpritePath(), panel.borderNotUnlock);
  EXPECT_EQ(first->headHeroImage->GetMaterial(), &engine::Material::Gray());
  // The text is fragments held over fragments needed, both read from the hero's record, so the
  // check holds whatever the saved counts are.
  EXPECT_EQ(first->numberFragmentText->GetText(),
            std::to_string(Hero(first->idHero).numberFragment) + "/" + std::to_string(Hero(first->idHero).maxFragment));
  EXPECT_FALSE(panel.btnStats->Interactable()) << "the stats button of a locked hero";
  EXPECT_EQ(panel.nameBtnStatsText->GetText(), engine::Localization::Get("Main/hero_ui_hero_locked"));
}

TEST_F(HeroScreenTest, TheArrowsWrapAtBothEndsAndGoOnFromAGridChoice) {
  PanelHero& panel = OpenHeroScreen();
  const std::vector<int> ids = panel.lstAllHeroID;
  panel.ButtonLeft();
  EXPECT_EQ(panel.idHeroNow, ids.back()) << "left at position 0";
  // The browse position is zero-based: with 30 heroes, a step left from 0 lands on 29, and the
  // next step right returns to 0.
  EXPECT_EQ(panel.countIDHero, 29);
  panel.ButtonRight();
  EXPECT_EQ(panel.idHeroNow, ids.front()) << "right at the last position";
  // A choice in the grid: the arrows step from that hero.
  panel.lstButtonHero[7]->GetComponent<ButtonHeroInHero>()->ButtonClick();
  EXPECT_EQ(panel.countIDHero, 0) << "a grid choice leaves the browse position";
  // The position is still 0 here, so stepping by it would give ids[1]. Getting ids[8] proves that
  // the arrow starts from the chosen hero, the one at index 7.
  panel.ButtonRight();
  EXPECT_EQ(panel.idHeroNow, ids[8]);
  // Two steps back from index 8 pass 7 and end at 6; name, skeleton path and loaded skeleton must
  // all have followed.
  panel.ButtonLeft();
  panel.ButtonLeft();
  EXPECT_EQ(panel.idHeroNow, ids[6]);
  EXPECT_EQ(panel.nameText->GetText(), engine::Localization::Get("Hero/hero_name_" + std::to_string(ids[6])));
  EXPECT_EQ(panel.strHeroUIAsset, hero_values::SkeletonPath(ids[6]));
  EXPECT_EQ(panel.animSpecialAndBag->DataName(), hero_values::SkeletonPath(ids[6]));
}

TEST_F(HeroScreenTest, BrowsingWithATabOpenRefreshesThatTab) {
  PanelHero& panel = OpenHeroScreen();
  PanelStats& stats = OpenStats(panel.lstAllHeroID[0]);
  panel.ButtonRight();
  const int shown = panel.lstAllHeroID[1];
  ASSERT_EQ(panel.idHeroNow, shown);
  // The level is compared through HeldLevel, since the tab shows a level held to its range and not
  // the raw saved number.
  EXPECT_EQ(stats.LevelHero, hero_values::HeldLevel(Hero(shown), shown));
  EXPECT_EQ(stats.numberFragmentText->GetText(), std::to_string(Hero(shown).numberFragment));
  // Opening the skill tab changes which tab is open, so the next arrow has to refresh this one;
  // that step goes from the second hero to the third.
  PanelSpecialSkill& skills = OpenSpecialSkills(shown);
  panel.ButtonRight();
  EXPECT_EQ(skills.skillNameText->GetText(),
            engine::Localization::Get("Skill/skill_name_" + std::to_string(panel.lstAllHeroID[2])));
}

// The price is 2000 gold and star * 5 + 5 fragments: 5 at star 0, 10 at star 1, 15 at star 2. Each
// refusal misses by exactly one, 1999 gold or 9 of 10 fragments, with enough of the other, so the
// toast can only come from the intended check.
TEST_F(HeroScreenTest, StarUpRefusesTooLittleGoldOrTooFewFragmentsAndPaysByStar) {
  struct Case {
    int star;
    int gold;
    int fragments;
    const char* toast;  // nullptr: the star-up goes through
  };
  const Case cases[] = {
      {0, 1999, 50, "Notification/notifi_not_enough_gold"},
      {1, 2000, 9, "Notification/notifi_not_enough_fragment"},
      {0, 2000, 5, nullptr},
      {1, 2500, 12, nullptr},
      {2, 2000, 15, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "star " << c.star << ", gold " << c.gold << ", fragments " << c.fragments);
    PanelHero& panel = OpenHeroScreen([&c](HeroInfo_Save& roster) {
      roster.heroInfo[4].star = c.star;
      roster.heroInfo[4].numberFragment = c.fragments;
    });
    SetGold(c.gold);
    OpenStats(5);
    panel.ButtonOpenPanelStarUp();
    ASSERT_TRUE(panel.panelStarUp->ActiveSelf());
    EXPECT_EQ(panel.numberFragmentText->GetText(), std::to_string(c.star * 5 + 5));
    // The sound counter is compared with its value just before the press, because the count may
    // already hold earlier plays.
    const std::size_t sounds = engine::AudioManager::CountSound("Button", "upgrade");
    panel.ButtonUpgradeStar();
    EXPECT_FALSE(panel.panelStarUp->ActiveSelf()) << "the dialog closes either way";
    if (c.toast) {
      EXPECT_EQ(Toasts(c.toast), 1);
      EXPECT_EQ(Gold(), c.gold);
      EXPECT_EQ(SavedHero(5).star, c.star);
      EXPECT_EQ(SavedHero(5).numberFragment, c.fragments);
    } else {
      EXPECT_EQ(Gold(), c.gold - 2000);
      EXPECT_EQ(SavedHero(5).star, c.star + 1);
      EXPECT_EQ(SavedHero(5).numberFragment, c.fragments - (c.star * 5 + 5));
      EXPECT_EQ(engine::AudioManager::CountSound("Button", "upgrade"), sounds + 1);
      // The old star count is the zero-based index of the star just gained: going from 1 to 2
      // lights starImage2[1].
      EXPECT_EQ(panel.starImage2[static_cast<std::size_t>(c.star)]->SpritePath(), panel.starSprite[1]);
      // The stats tab was refreshed: its star-up button greys at 3 stars.
      auto* stats = panel.TempResourceObject->GetComponent<PanelStats>();
      EXPECT_EQ(stats->starUpButton->Interactable(), c.star + 1 < 3);
    }
  }
}

TEST_F(HeroScreenTest, ConfirmsTestTheHeroAgainBeforeSpending) {
  // Hero 3 has 3 stars in the full save; hero 21 is locked; hero 6's slot is open.
  PanelHero& panel = OpenHeroScreen([](HeroInfo_Save& roster) { roster.heroInfo[2].numberFragment = 40; });
  // These two preconditions make the refusals meaningful. Hero 3 also holds 40 fragments, more
  // than the 20 that the price rule would give at 3 stars, so a shortage cannot be what stops it.
  ASSERT_EQ(Hero(3).star, 3);
  ASSERT_TRUE(Hero(6).isUnlockSkill);
  const int gold = Gold();
  // The two ids fail for different reasons: hero 3 has no star left to gain, hero 21 is locked.
  for (int id : {3, 21}) {
    SCOPED_TRACE(id);
    panel.idHeroNow = 4;  // opened for an unlocked hero below 3 stars ...
    panel.ShowInfoAll_2();
    panel.ButtonOpenPanelStarUp();
    ASSERT_TRUE(panel.panelStarUp->ActiveSelf());
    panel.idHeroNow = id;  // ... and confirmed for another
    // Cleared right before the confirm, so the single expected line belongs to this press.
    engine::Log::Clear();
    panel.ButtonUpgradeStar();
    EXPECT_FALSE(panel.panelStarUp->ActiveSelf());
    EXPECT_EQ(engine::Log::CountContaining("star-up confirmed for hero " + std::to_string(id)), 1u);
  }
  // Same pattern for the slot: hero 6 already has it open, hero 21 is locked.
  for (int id : {6, 21}) {
    SCOPED_TRACE(id);
    panel.idHeroNow = 4;
    panel.ShowInfoAll_2();
    panel.ButtonOpenPanelActiveSkill();
    ASSERT_TRUE(panel.panelActiveSkill->ActiveSelf());
    panel.idHeroNow = id;
    engine::Log::Clear();
    panel.ButtonActiveSkill();
    EXPECT_FALSE(panel.panelActiveSkill->ActiveSelf());
    EXPECT_EQ(engine::Log::CountContaining("slot unlock confirmed for hero " + std::to_string(id)), 1u);
  }
  // Checked once after all four confirms, so a payment in any of them would show.
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(SavedHero(3).numberFragment, 40);
  EXPECT_EQ(SavedHero(3).star, 3);
  EXPECT_FALSE(SavedHero(21).isUnlockSkill);
  // The dialogs are modal: they take every tap over the screen, arrows included.
  panel.idHeroNow = 4;
  panel.ShowInfoAll_2();
  panel.ButtonOpenStats();
  RunSeconds(0.5f);
  panel.ButtonOpenPanelStarUp();
  EXPECT_FALSE(Press("ButtonRight"));
  EXPECT_EQ(panel.idHeroNow, 4);
}

TEST_F(HeroScreenTest, SlotUnlockKeepsItsDialogOpenOnTooLittleGoldAndOpensTheSlot) {
  PanelHero& panel = OpenHeroScreen();
  ASSERT_FALSE(Hero(4).isUnlockSkill);
  PanelSpecialSkill& skills = OpenSpecialSkills(4);
  // The slot costs 5000, so this is one coin short.
  SetGold(4999);
  panel.ButtonOpenPanelActiveSkill();
  panel.ButtonActiveSkill();
  EXPECT_EQ(Toasts("Notification/notifi_not_enough_gold"), 1);
  EXPECT_TRUE(panel.panelActiveSkill->ActiveSelf()) << "unlike the star-up dialog";
  EXPECT_EQ(Gold(), 4999);
  SetGold(5000);
  // Confirms a second time without reopening, which works only because the refusal left the dialog
  // up.
  panel.ButtonActiveSkill();
  EXPECT_FALSE(panel.panelActiveSkill->ActiveSelf());
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(SavedHero(4).isUnlockSkill);
  EXPECT_FALSE(skills.activeSkillButton->Interactable()) << "the open tab was refreshed";
  // A locked hero gets the unlock toast from both openers.
  panel.idHeroNow = 21;
  panel.ShowInfoAll_2();
  panel.ButtonOpenPanelActiveSkill();
  panel.ButtonOpenPanelStarUp();
  EXPECT_EQ(Toasts("Notification/notifi_not_unlock_hero"), 2);
  EXPECT_FALSE(panel.panelActiveSkill->ActiveSelf());
  EXPECT_FALSE(panel.panelStarUp->ActiveSelf());
}

TEST_F(HeroScreenTest, OpenStats2ShowsTeamSlotOnesHeroAfterATenthOfASecond) {
  struct Case {
    int slot1;
    bool firstOfAll;  // else the slot's hero
  };
  // 0 is an empty slot, 1 counts as no choice, and 31 lies past the 30 heroes; these fall back to
  // the first entry. Only 5 names a hero that is shown as is.
  for (const Case& c : {Case{0, true}, Case{1, true}, Case{5, false}, Case{31, true}}) {
    SCOPED_TRACE(c.slot1);
    LoadEditedHub();
    // The team is replaced after the hub loads and before the screen opens, so the delayed opening
    // works from these slots.
    Store().selectedHero.selected = {c.slot1, 7, 12};
    Main().ButtonOpenPanelHero();
    PanelHero& panel = Panel();
    panel.ButtonOpenStats_2();
    RunFrames(1);
    EXPECT_FALSE(panel.TempResourceObject) << "not before 0.1 s";
    RunSeconds(0.12f);
    ASSERT_TRUE(panel.TempResourceObject);
    EXPECT_EQ(panel.TempResourceObject->Tag(), PanelHero::kStatsTag);
    EXPECT_EQ(panel.idHeroNow, c.firstOfAll ? panel.lstAllHeroID.front() : c.slot1);
    EXPECT_TRUE(panel.frameSpecialSkillAndBag->ActiveSelf());
    EXPECT_FALSE(panel.frameHero->ActiveSelf());
  }
}

TEST_F(HeroScreenTest, SavedValuesOutsideTheirRangesAreHeldForShowingAndNotWrittenBack) {
  PanelHero& panel = OpenHeroScreen([](HeroInfo_Save& roster) {
    roster.heroInfo[4].level = 45;
    roster.heroInfo[4].star = 7;
    roster.heroInfo[5].level = -3;
    roster.heroInfo[5].star = -2;
  });
  // Index 6 is hero 7, given a class outside 1 to 3 for the badge check at the end.
  Store().heroDataGet.lstHeroGet[6].typeHero2 = 9;
  PanelStats& stats = OpenStats(5);
  // Level 45 is shown as 30 and 7 stars light every star image, while hero 6's level -3 is shown
  // as 1 and its -2 stars light none.
  EXPECT_EQ(panel.levelText->GetText(), engine::Localization::Get("Main/hero_btn_level") + ": 30");
  EXPECT_EQ(stats.statsLevelUpText[0]->GetText(), "Max");
  EXPECT_FALSE(stats.parentMaterial->ActiveSelf());
  for (const auto& star : panel.starImage2) EXPECT_EQ(star->SpritePath(), panel.starSprite[1]);
  panel.idHeroNow = 6;
  stats.ShowUI(6);
  EXPECT_EQ(panel.levelText->GetText(), engine::Localization::Get("Main/hero_btn_level") + ": 1");
  // 220 is the price at level 1, so the cost is worked out from the held level and not from -3.
  EXPECT_EQ(stats.priceUpgradeText->GetText(), "220");
  for (const auto& star : panel.starImage2) EXPECT_EQ(star->SpritePath(), panel.starSprite[0]);
  panel.idHeroNow = 7;
  engine::Log::Clear();
  panel.ShowInfoAll_2();
  EXPECT_FALSE(panel.typeHeroImage2->GetGameObject()->ActiveSelf()) << "a class outside 1..3 hides the badge";
  EXPECT_FALSE(panel.effectTypeHero[1]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(engine::Log::CountContaining("hero 7 has the class (typeHero2) 9"), 1u);
  // The saved record still has the raw 45 and -2: holding applies to what is shown and must not
  // alter the player's data.
  EXPECT_EQ(SavedHero(5).level, 45);
  EXPECT_EQ(SavedHero(6).star, -2);
}

TEST(HeroValuesTest, HundredthsShowAtMostTwoDecimalsWithoutTrailingZeros) {
  // The values are whole hundredths. 1010 is 10.10 and loses its last zero, 5 needs a zero after
  // the point, and -75 must keep its sign although its whole part is 0.
  const std::pair<int, const char*> cases[] = {{250, "2.5"}, {300, "3"},     {125, "1.25"}, {0, "0"},
                                               {5, "0.05"},  {1010, "10.1"}, {-75, "-0.75"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(hero_values::Hundredths(value), text) << value;
}
