// The reward popup's cells, the hero grant of the single-hero popup, the ten-result popup's
// unlock-then-fragments order, the OK at tutorial stage 1, and the popups' place between the top
// bar and the toasts.
#include "EconomyFixture.h"
#include "battle/modes/TutManager.h"
#include "economy/FragmentInDial.h"
#include "economy/HeroGrant.h"
#include "economy/PanelRewardDial100.h"
#include "economy/PanelRewardDial900.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInput.h"

namespace {

// Uses the order in effect on the nearest canvas, so an object without a canvas of its own gets
// that of its parent. -1 means no canvas was found, which sorts below the top bar's 30.
int SortingOf(engine::GameObject* object) {
  engine::Canvas* canvas = engine::Canvas::Nearest(object->GetTransform());
  return canvas ? canvas->SortingOrderInEffect() : -1;
}

}  // namespace

class PopupsTest : public EconomyTest {
 protected:
  // The two lists are read in parallel: entry i of `counts` belongs to entry i of `ids`.
  PanelDialogReward& Reward(std::vector<int> ids, std::vector<int> counts) {
    engine::GameObject* popup = Main().CreateDialogReward(ids, counts);
    EXPECT_NE(popup, nullptr);
    return *popup->GetComponent<PanelDialogReward>();
  }
  // GetObject does more than fill in the texts: it also grants the hero, so each call of this
  // helper changes the store.
  PanelRewardDial100& HeroPopup(int idHero) {
    engine::GameObject* popup = Main().SpawnByResource_3(PanelRewardDial100::kPath, Main().mainParent.Get());
    auto* result = popup->GetComponent<PanelRewardDial100>();
    result->GetObject(idHero);
    return *result;
  }
};

TEST_F(PopupsTest, TheRewardPopupShowsOneCellPerEntryAsItIsGiven) {
  StartHub();
  struct Row {
    const char* name;
    std::vector<int> ids;
    std::vector<int> counts;
    std::vector<std::string> cells;
  };
  // The popup neither merges nor filters by count: equal ids get a cell each, and 0 or -5 is shown
  // as given. An id outside the table is dropped together with its count, so {99, 5, 0} with {1,
  // 2, 3} leaves "x 2".
  const Row rows[] = {
      {"a kitchen collect", {6}, {7}, {"x 7"}},
      {"equal ids kept apart", {3, 3}, {10, 20}, {"x 10", "x 20"}},
      {"a count of 0", {2}, {0}, {"x 0"}},
      {"a negative count", {2}, {-5}, {"x -5"}},
      {"empty", {}, {}, {}},
      {"an id outside the table skipped", {99, 5, 0}, {1, 2, 3}, {"x 2"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::Log::Clear();
    PanelDialogReward& popup = Reward(row.ids, row.counts);
    EXPECT_EQ(CellTexts(popup), row.cells);
    // The popup keeps the counts as passed in, including those of skipped entries, so this list
    // can be longer than the row of cells.
    EXPECT_EQ(popup.numberItem, row.counts);
    // The row with three ids is the one holding an unknown id. The log is cleared on each pass, so
    // the message must come from this popup.
    if (row.ids.size() == 3) {
      EXPECT_TRUE(engine::Log::Contains("reward item 99 is not in the items table"));
    }
    popup.ButtonClose();
    RunFrames(1);
  }
  PanelDialogReward& cookie = Reward({6}, {7});
  auto* cell = cookie.parent->GetChild(0)->GetGameObject()->GetComponent<ItemReward>();
  EXPECT_EQ(cell->itemImage->SpritePath(), Store().produceDataGet.lstProduce[5].pathAsset);
  EXPECT_EQ(cell->idItem, 6);
  EXPECT_EQ(cell->numberItem, 7);
  // Called directly with lists of two lengths, the popup shows the shorter.
  cookie.GetObject({5, 6, 7}, {1, 2});
  // A second GetObject adds to the cells already there: "x 7" stays, two pairs follow, and id 7 is
  // dropped for want of a count.
  EXPECT_EQ(CellTexts(cookie), (std::vector<std::string>{"x 7", "x 1", "x 2"}));
}

TEST_F(PopupsTest, TwoRewardsStackTwoPopupsThatCloseOneByOne) {
  StartHub();
  PanelDialogReward& first = Reward({2}, {100});
  PanelDialogReward& second = Reward({3}, {5});
  engine::Transform* parent = Main().mainParent.Get();
  // Siblings are drawn in order, so the higher index lies on top.
  EXPECT_LT(first.GetTransform()->GetSiblingIndex(), second.GetTransform()->GetSiblingIndex()) << "the later on top";
  // Both popups have a button of this name; the search must return the one of the upper popup, or
  // the presses below would close them in the wrong order.
  EXPECT_EQ(engine::UiInput::FindButton("ButtonClose")->GetTransform()->Parent()->Parent(), second.GetTransform());
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_EQ(Live<PanelDialogReward>().size(), 1u);
  EXPECT_EQ(Live<PanelDialogReward>()[0], &first);
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_TRUE(Live<PanelDialogReward>().empty());
  EXPECT_NE(parent, nullptr);
}

TEST_F(PopupsTest, TheHeroPopupUnlocksALockedHeroAndGivesFiveFragmentsOfAnUnlockedOne) {
  StartHub();
  // A copy taken before any grant, for comparison. Heroes are stored by id minus one, so hero 25
  // is entry 24.
  const std::vector<HeroInfo> before = Heroes();
  ASSERT_FALSE(before[24].isUnlock);  // hero 25
  ASSERT_TRUE(before[0].isUnlock);
  const std::size_t sounds = engine::AudioManager::CountSound("Button", "receive_reward");
  PanelRewardDial100& locked = HeroPopup(25);
  EXPECT_TRUE(Heroes()[24].isUnlock);
  // Unlocking is the whole grant for a locked hero; the fragments go to heroes that are already
  // unlocked.
  EXPECT_EQ(Heroes()[24].numberFragment, before[24].numberFragment);
  EXPECT_EQ(locked.nameHeroText->GetText(), engine::Localization::Get("Hero/hero_name_25"));
  EXPECT_EQ(locked.nameSkillText->GetText(), engine::Localization::Get("Skill/skill_name_25"));
  EXPECT_EQ(locked.desSkillText->GetText(), engine::Localization::Get("Skill/skill_des_25"));
  EXPECT_EQ(locked.animHero->DataName(), "HeroUI/hero_25_lh/hero_25_lh_SkeletonData");
  EXPECT_EQ(locked.skillImage->SpritePath(), Store().skillHeroDataGet.lstSkillGet[24].strSkillImage);
  // One type number selects all three pictures: the type icon, the background and the effect.
  const int kind = Store().heroDataGet.lstHeroGet[24].typeHero2;
  EXPECT_EQ(locked.typeImage->SpritePath(), "Dial/type_hero_" + std::to_string(kind));
  EXPECT_EQ(locked.bgImage->SpritePath(), "Dial/type_bg_" + std::to_string(kind));
  EXPECT_EQ(locked.effectGiftImage->SpritePath(), "Dial/type_effect_" + std::to_string(kind));
  EXPECT_EQ(engine::AudioManager::CountSound("Button", "receive_reward"), sounds + 1);

  // An unlocked hero with 18 fragments keeps them all and gets 5 more.
  Store().SubFragment(2, Heroes()[1].numberFragment);
  // The line above empties the hero's fragments first, so the start is exactly 18 and the result
  // 18 + 5 = 23.
  Store().AddFragment(2, 18);
  HeroPopup(2);
  EXPECT_EQ(Heroes()[1].numberFragment, 23);
  // A package that unlocks its hero itself before the popup gives the hero and 5 fragments.
  const int fragments = Heroes()[25].numberFragment;
  // Unlocked before the popup opens, so the popup finds an unlocked hero and adds 5 fragments.
  Store().UnlockHero(26);
  HeroPopup(26);
  EXPECT_EQ(Heroes()[25].numberFragment, fragments + 5);

  engine::Log::Clear();
  const std::vector<HeroInfo> now = Heroes();
  // Both edges of the valid range 1 to 30 and a negative id: the popup still opens and can be
  // closed, but nothing is granted.
  for (int bad : {0, 31, -4}) {
    PanelRewardDial100& popup = HeroPopup(bad);
    EXPECT_EQ(GrantHero(bad), HeroGrant::None);
    popup.ButtonClose();
  }
  EXPECT_TRUE(engine::Log::Contains("none of 1 to 30"));
  EXPECT_EQ(Heroes().size(), now.size());
  for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(Heroes()[i].numberFragment, now[i].numberFragment);
}

TEST_F(PopupsTest, TenDrawsOfOneLockedHeroThriceShowTheFrameOnceAndFragmentsTwice) {
  StartHub();
  PanelDial& dial = OpenDial();
  // Hero 1 (unlocked) up to 0.7, hero 25 (locked) above it.
  dial.rate.fill(0.7f);
  // The rates act as rising limits: a draw up to 0.7 stops at entry 0, hero 1, and a higher one
  // passes entries 1 to 23, also at 0.7, and stops at entry 24, hero 25.
  for (std::size_t k = 24; k < dial.rate.size(); ++k) dial.rate[k] = 1.f;
  std::uint64_t seed = 0;
  // Looks for a seed whose ten draws include exactly three above 0.7. This relies on the popup
  // making its draws with the same call and range, with no other random call before them.
  for (;; ++seed) {
    engine::Random::InitState(seed);
    int high = 0;
    for (int n = 0; n < 10; ++n) high += engine::Random::RangeFloat(0.f, 1.f) > 0.7f;
    if (high == 3) break;
  }
  // The search used up the sequence, so the generator is set back to the seed for the popup to
  // meet the same ten numbers.
  engine::Random::InitState(seed);
  const std::vector<HeroInfo> before = Heroes();
  engine::GameObject* object = dial.SpawnByResource(PanelRewardDial900::kPath, Main().mainParent.Get());
  object->GetComponent<PanelRewardDial900>()->GetObject(&dial);
  std::vector<FragmentInDial*> cells = Live<FragmentInDial>();
  ASSERT_EQ(cells.size(), 10u);
  int frames = 0, fives = 0, heroOne = 0;
  const std::string name = engine::Localization::Get("Hero/hero_name_25");
  for (FragmentInDial* cell : cells) {
    if (cell->idHero == 1) {
      ++heroOne;
      EXPECT_EQ(cell->nameFragmentText->GetText(), engine::Localization::Get("Hero/hero_name_1") + " (x5)");
      continue;
    }
    ASSERT_EQ(cell->idHero, 25);
    // An active border marks the cell that unlocked the hero; the other cells of hero 25 show the
    // fragment picture and "(x5)".
    if (cell->borderObject->ActiveSelf()) {
      ++frames;
      // Holds as long as the cells are listed in the order they were drawn: no fragment cell may
      // come before the unlock.
      EXPECT_EQ(fives, 0) << "the unlock comes first";
      EXPECT_TRUE(cell->nameHeroText->GetGameObject()->ActiveSelf());
      EXPECT_FALSE(cell->nameFragmentText->GetGameObject()->ActiveSelf());
      EXPECT_EQ(cell->nameHeroText->GetText(), name);
      EXPECT_EQ(cell->heroImage->SpritePath(), Store().heroDataGet.lstHeroGet[24].avatar);
    } else {
      ++fives;
      EXPECT_EQ(cell->nameFragmentText->GetText(), name + " (x5)");
      EXPECT_EQ(cell->heroImage->SpritePath(), Store().heroDataGet.lstHeroGet[24].fragment);
      EXPECT_FLOAT_EQ(cell->heroImage->GetTransform()->LocalScale().x, FragmentInDial::kFragmentScale);
    }
  }
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(fives, 2);
  // The ten cells are 1 + 2 + 7.
  EXPECT_EQ(heroOne, 7);
  EXPECT_TRUE(Heroes()[24].isUnlock);
  // Two repeats at 5 fragments make 10, and the seven draws of hero 1 below make 35; the unlocking
  // draw adds none.
  EXPECT_EQ(Heroes()[24].numberFragment, before[24].numberFragment + 10);
  EXPECT_EQ(Heroes()[0].numberFragment, before[0].numberFragment + 35);
}

TEST_F(PopupsTest, TheHeroPopupsOkCarriesStageOneOnAndOtherwiseJustCloses) {
  for (int stage : {1, 4}) {
    SCOPED_TRACE(stage);
    // The framework sets the fixture up once per test, so it is torn down and rebuilt by hand to
    // give each stage a fresh hub and tutorial.
    TearDown();
    SetUp();
    StartHub({.tut = stage});
    PanelRewardDial100& popup = HeroPopup(3);
    TutManager& tut = *TutManager::Instance.Value();
    EXPECT_EQ(tut.tempAddOjectCanvas.Get(), popup.buttonOkTut.Get()) << "raised at every stage";
    EXPECT_EQ(popup.buttonOkTut->Name(), "ButtonClose");
    // Taken before the press, because at stage 4 the close must leave the tutorial's step as it
    // was.
    const int count = tut.countTut;
    ASSERT_TRUE(Press("ButtonClose"));
    RunFrames(1);
    EXPECT_TRUE(Live<PanelRewardDial100>().empty());
    // At stage 1 the same press also moves the tutorial to step 1 and hangs its arrow on the first
    // play object.
    if (stage == 1) {
      EXPECT_EQ(tut.countTut, 1);
      EXPECT_EQ(tut.tempArrowTut->GetTransform()->Parent()->GetGameObject(), tut.playTutObject1[0].Get());
    } else {
      EXPECT_EQ(tut.countTut, count);
    }
  }
}

TEST_F(PopupsTest, PopupsDrawAboveTheTopBarAndBelowTheToasts) {
  StartHub();
  Main().ShowPanelTop();
  RunSeconds(0.5f);
  PanelDialogReward& reward = Reward({2}, {10});
  const int top = SortingOf(Main().panelTopMap.Get());
  EXPECT_EQ(top, 30);
  EXPECT_GT(SortingOf(reward.GetGameObject()), top);
  // Drawing above is not enough: the press has to fail, which shows that the popup also blocks
  // input to the bar beneath.
  EXPECT_FALSE(Press("ButtonBack")) << "the popup takes the top bar's taps";
  Main().CreateDialogNotification("Notification/notifi_cooking");
  EXPECT_GT(SortingOf(Find("DialogNotification")), SortingOf(reward.GetGameObject()));
  // These popups are spawned without GetObject, so no hero is granted; their canvas order is all
  // that is read.
  for (const char* path : {PanelRewardDial100::kPath, PanelRewardDial900::kPath}) {
    engine::GameObject* popup = Main().SpawnByResource_3(path, Main().mainParent.Get());
    // An order equal to the reward popup's places them in the same band, above the bar's 30 and
    // below the notification.
    EXPECT_EQ(SortingOf(popup), SortingOf(reward.GetGameObject())) << path;
  }
}
