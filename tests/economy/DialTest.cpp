// The summon dial: its prices, the odds table and its spread, draws settled at the tap (also when
// the dial closes during the figure) and the stage-1 lesson's hero 1.
#include <cmath>
#include <map>

#include "EconomyFixture.h"
#include "battle/modes/TutManager.h"
#include "economy/FragmentInDial.h"
#include "economy/PanelRewardDial100.h"
#include "economy/PanelRewardDial900.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"

namespace {

// Checks the summon dial by comparing the saved heroes and currencies before and after a draw.
// Most tests write a save, load the hub, open the dial and draw, then run time forward to see when
// the popup shows; the odds tests use the rate table without a hub. This sum lets them check
// random draws without knowing the hero: an unlocked hero counts 5 and a fragment 1, so a draw
// adds 5 whether it unlocks a hero or gives five fragments, and ten draws add 50.
int UnlockedPlusFifthOfFragments(const std::vector<HeroInfo>& heroes) {
  int units = 0;
  for (const HeroInfo& hero : heroes) units += 5 * hero.isUnlock + hero.numberFragment;
  return units;  // in fifths of a hero
}

}  // namespace

class DialTest : public EconomyTest {
 protected:
  // The record takes flour before flower, the reverse of the parameters: Cookie(6) reads the flour
  // and Cookie(7) the flower.
  void WriteCookies(int flower, int flour) {
    SavedRecords::Write(SaveKeys::kItemCookies, ItemCookies_Save({30, flour, flower}));
  }
};

TEST_F(DialTest, EachDrawHasItsPriceAndRefusesOneShortOfIt) {
  using Operation = void (PanelDial::*)();
  struct Row {
    const char* name;
    Operation draw;
    int diamonds;
    int flower;  // item 7
    int flour;   // item 6
    bool paid;
    const char* toast;
    bool ten;
  };
  const char* noDiamond = "Notification/notifi_not_enough_diamond";
  const char* noCookies = "Notification/notifi_not_enough_material";
  // Each price is tried one unit short and then exactly met, so a paid row must end with every
  // balance at 0.
  const Row rows[] = {
      {"99 diamonds", &PanelDial::ButtonOpen100, 99, 0, 0, false, noDiamond, false},
      {"100 diamonds", &PanelDial::ButtonOpen100, 100, 0, 0, true, "", false},
      {"899 diamonds", &PanelDial::ButtonOpen900, 899, 0, 0, false, noDiamond, true},
      {"900 diamonds", &PanelDial::ButtonOpen900, 900, 0, 0, true, "", true},
      {"9 star cookies", &PanelDial::OpenWithFlower, 0, 9, 0, false, noCookies, false},
      {"10 star cookies", &PanelDial::OpenWithFlower, 0, 10, 0, true, "", false},
      {"99 milk cookies", &PanelDial::OpenWithFlour, 0, 0, 99, false, noCookies, true},
      {"100 milk cookies", &PanelDial::OpenWithFlour, 0, 0, 100, true, "", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row restarts the fixture by hand to get a fresh world. The save is written after SetUp
    // and before the hub loads, so the dial opens on the row's balances.
    TearDown();
    SetUp();
    full_save::Write({.diamond = row.diamonds});
    WriteCookies(row.flower, row.flour);
    LoadNow(hub_content::kMain);
    RunFrames(1);
    PanelDial& dial = OpenDial();
    EXPECT_EQ(dial._countFlower->GetText(), std::to_string(row.flower));
    EXPECT_EQ(dial._countFlour->GetText(), std::to_string(row.flour));
    const int heroes = UnlockedPlusFifthOfFragments(Heroes());
    // The sound count adds up over time, so the checks below compare it with this starting value.
    const std::size_t sounds = engine::AudioManager::CountSound("Button", "receive_reward");
    (dial.*row.draw)();
    // A refusal must leave everything as it was: both cookie counts, the diamonds, the heroes and
    // the idle effect.
    if (!row.paid) {
      EXPECT_EQ(ToastText(), engine::Localization::Get(row.toast));
      EXPECT_EQ(Diamonds(), row.diamonds);
      EXPECT_EQ(Cookie(7), row.flower);
      EXPECT_EQ(Cookie(6), row.flour);
      EXPECT_EQ(dial.animEffect->AnimationName(), "") << "no effect";
      EXPECT_EQ(UnlockedPlusFifthOfFragments(Heroes()), heroes);
      continue;
    }
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Cookie(7), 0);
    EXPECT_EQ(Cookie(6), 0);
    EXPECT_EQ(dial._countFlower->GetText(), "0");
    EXPECT_EQ(dial._countFlour->GetText(), "0");
    EXPECT_EQ(dial.animEffect->AnimationName(), PanelDial::kEffectAnimation);
    EXPECT_EQ(dial.animDream->AnimationName(), PanelDial::kFigureAnimation);
    const int draws = row.ten ? 10 : 1;
    EXPECT_EQ(UnlockedPlusFifthOfFragments(Heroes()), heroes + 5 * draws) << "granted at the tap";
    ASSERT_TRUE(dial.TempPanelReward);
    EXPECT_FALSE(dial.TempPanelReward->ActiveSelf()) << "hidden through the figure";
    // The two waits bracket the reveal: the popup is still hidden 2.7 seconds after the tap and is
    // shown by 2.85, with its sound played once.
    RunSeconds(2.7f);
    EXPECT_FALSE(dial.TempPanelReward->ActiveSelf());
    EXPECT_EQ(engine::AudioManager::CountSound("Button", "receive_reward"), sounds);
    RunSeconds(0.15f);
    EXPECT_TRUE(dial.TempPanelReward->ActiveSelf());
    EXPECT_EQ(engine::AudioManager::CountSound("Button", "receive_reward"), sounds + 1);
    // The popup hangs under the hub's main parent and not under the dial, so it does not go away
    // with the dial.
    EXPECT_EQ(dial.TempPanelReward->GetTransform()->Parent(), Main().mainParent.Get());
    // A draw of ten shows ten fragment entries and no single-draw popup; a single draw shows the
    // reverse.
    EXPECT_EQ(Live<FragmentInDial>().size(), row.ten ? 10u : 0u);
    EXPECT_EQ(Live<PanelRewardDial100>().size(), row.ten ? 0u : 1u);
  }
}

TEST_F(DialTest, TheOddsTableGivesEachHeroItsSliceAtTheExactFloats) {
  // Each rate is the inclusive upper end of a hero's slice: 0.54 still gives hero 18, and the next
  // float above it gives hero 19.
  const struct {
    float rd;
    int hero;
  } rows[] = {{0.f, 1},
              {0.016666668f, 1},
              {std::nextafter(0.016666668f, 1.f), 2},
              {0.54f, 18},
              {std::nextafter(0.54f, 1.f), 19},
              {0.9722222f, 29},
              {std::nextafter(0.9722222f, 1.f), 30},
              {1.f, 30}};
  // A dial without a game object or hub is enough here, as the lookup is given the drawn number
  // directly.
  PanelDial dial;
  for (const auto& row : rows) EXPECT_EQ(dial.ReturnIDHero(row.rd), row.hero) << row.rd;
  // The last entry is left out because no hero follows the one whose slice ends at 1.
  for (std::size_t k = 0; k + 1 < kDialRate.size(); ++k) {
    EXPECT_EQ(HeroForDraw(kDialRate, kDialRate[k]), static_cast<int>(k) + 1)
        << "the upper end belongs to hero " << k + 1;
    EXPECT_EQ(HeroForDraw(kDialRate, std::nextafter(kDialRate[k], 2.f)), static_cast<int>(k) + 2);
  }
  static_assert(kDialRate[0] == 0.016666668f && kDialRate[17] == 0.54f && kDialRate[29] == 1.f);
}

TEST_F(DialTest, DrawsComeInProportionToTheSlices) {
  // The fixed seed makes the counts the same on each run, so the tolerance below cannot fail by
  // chance.
  engine::Random::InitState(2024);
  constexpr int kDraws = 180000;
  std::map<int, int> count;
  for (int n = 0; n < kDraws; ++n) ++count[HeroForDraw(kDialRate, engine::Random::RangeFloat(0.f, 1.f))];
  float previous = 0.f;
  for (int hero = 1; hero <= 30; ++hero) {
    // The table holds running totals, so a hero's share is its entry minus the one before, scaled
    // to 180ths. Hero 1 has about 3 of 180, which is 3000 of the 180000 draws, and may be off by
    // 300.
    const double slice = (kDialRate[static_cast<std::size_t>(hero - 1)] - previous) * 180.0;
    previous = kDialRate[static_cast<std::size_t>(hero - 1)];
    const double expected = slice / 180.0 * kDraws;
    EXPECT_NEAR(count[hero], expected, expected * 0.1) << "hero " << hero;
  }
  int most = 1, least = 1;
  // The loop above has looked up each hero from 1 to 30, which adds a zero entry for one never
  // drawn, so such a hero could still come out as the least.
  for (const auto& [hero, n] : count) {
    if (n > count[most]) most = hero;
    if (n < count[least]) least = hero;
  }
  EXPECT_EQ(most, 19);
  EXPECT_EQ(least, 18);
}

TEST_F(DialTest, ADialClosedDuringTheFigureStillGrantsAndShowsItsDraws) {
  StartHub({.diamond = 2000});
  PanelDial& dial = OpenDial();
  const int heroes = UnlockedPlusFifthOfFragments(Heroes());
  ASSERT_TRUE(Press("ButtonOpen100"));
  ASSERT_TRUE(Press("ButtonOpen900"));
  // The single draw's popup is found by its component, because after the second tap
  // TempPanelReward refers to the popup of the ten. Both are kept as Ref, which turns false once
  // the object is destroyed.
  engine::Ref<engine::GameObject> one = Live<PanelRewardDial100>()[0]->GetGameObject();
  engine::Ref<engine::GameObject> ten = dial.TempPanelReward;
  // One draw and ten draws make 11, so the sum rises by 55; they cost 100 and 900 of the 2000
  // diamonds.
  EXPECT_EQ(UnlockedPlusFifthOfFragments(Heroes()), heroes + 5 * 11);
  EXPECT_EQ(Diamonds(), 1000);
  // One second is well before the reveal at about 2.8 seconds, so both popups are still hidden
  // when the dial is replaced.
  RunSeconds(1.f);
  ASSERT_TRUE(Press("ButtonOpenPanelKitchen"));  // the kitchen replaces the dial
  RunFrames(1);
  ASSERT_TRUE(one && ten);
  // Closing the dial early shows the waiting popups at once instead of dropping them.
  EXPECT_TRUE(one->ActiveSelf());
  EXPECT_TRUE(ten->ActiveSelf());
  EXPECT_EQ(UnlockedPlusFifthOfFragments(Heroes()), heroes + 5 * 11) << "nothing granted twice";
  // This runs past the moment at which the normal reveal would have come, to show that it neither
  // hides nor removes the popups.
  RunSeconds(3.f);
  EXPECT_TRUE(one->ActiveSelf() && ten->ActiveSelf()) << "the popups outlive the dial";
  // Each press closes one popup, so two are needed, with a frame after each for the removal to
  // take effect.
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_FALSE(one);
  EXPECT_FALSE(ten);
}

TEST_F(DialTest, TheStageOneLessonGivesHeroOneAndClosesTheDial) {
  // Several seeds and both ways of paying show that hero 1 comes from the lesson and not from a
  // lucky draw.
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    for (bool cookies : {false, true}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << (cookies ? ", cookies" : ", diamonds"));
      TearDown();
      SetUp();
      full_save::Write({.tut = 1});
      WriteCookies(10, 0);
      LoadNow(hub_content::kMain);
      RunFrames(1);
      // Seeded after the hub has loaded, so random numbers used during loading cannot shift the
      // draw.
      engine::Random::InitState(seed);
      TutManager& tut = *TutManager::Instance.Value();
      ASSERT_EQ(tut.TutIndex, 1);
      const int fragments = Heroes()[0].numberFragment;
      const std::vector<HeroInfo> before = Heroes();
      Main().ButtonOpenPanelDial();
      PanelDial* dial = Main().TempPanelBot->GetComponent<PanelDial>();
      RunFrames(1);
      EXPECT_EQ(tut.tempAddOjectCanvas.Get(), dial->buttonOpenTut.Get()) << "raised when the dial starts";
      if (cookies) {
        dial->OpenWithFlower();  // under the dimming layer: only the raised draw takes a tap
        EXPECT_EQ(Cookie(7), 0);
      } else {
        ASSERT_TRUE(Press("ButtonOpen100"));
      }
      EXPECT_TRUE(Live<PanelRewardDial100>().empty()) << "the lesson's popup comes after the figure";
      // The dial closes itself during this wait, so `dial` must not be used from here on.
      RunSeconds(2.85f);
      ASSERT_EQ(Live<PanelRewardDial100>().size(), 1u);
      PanelRewardDial100& popup = *Live<PanelRewardDial100>()[0];
      EXPECT_EQ(popup.idHero, 1);
      EXPECT_EQ(Heroes()[0].numberFragment, fragments + 5);
      // Starts at index 1 to leave out hero 1, the one hero that the lesson may change.
      for (std::size_t i = 1; i < before.size(); ++i) EXPECT_EQ(Heroes()[i].isUnlock, before[i].isUnlock);
      EXPECT_TRUE(Live<PanelDial>().empty()) << "the dial closed itself";
      EXPECT_FALSE(Shown(Main().panelTopMap));
      // The lesson's highlight has moved from the draw button to the popup's OK button, so the
      // player is led to close it.
      EXPECT_EQ(tut.tempAddOjectCanvas.Get(), popup.buttonOkTut.Get());
      ASSERT_TRUE(Press("ButtonClose"));
      EXPECT_EQ(tut.countTut, 1);
      ASSERT_FALSE(tut.playTutObject1.empty());
      ASSERT_TRUE(tut.tempArrowTut);
      // Closing the popup moves the lesson on a step, and its arrow now hangs on the first play
      // object.
      EXPECT_EQ(tut.tempArrowTut->GetTransform()->Parent()->GetGameObject(), tut.playTutObject1[0].Get());
    }
  }
}
