/*
 * Drives the skill bar with heroes that stand still: cards dealt to a left and a right row,
 * neighbours that merge, taps that queue casts, and the rage gauge that earns a special card. A
 * tap hands the card's level to its hero's queue, and the last tests follow that queue into the
 * played animation. The side flag changes from deal to deal, so tests that need a certain row set
 * isLeft before dealing.
 */
#include <string>
#include <vector>

#include "battle/skills/ButtonSkillControl.h"
#include "battle/HeroFixture.h"
#include "battle/skills/SkillFrameManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

namespace {

class SkillBarTest : public HeroTest {
 protected:
  // The scene is opened first because the bar is reached through its HUD, and the frame object is
  // then switched on so that the cards run.
  void SetUp() override {
    HeroTest::SetUp();
    OpenScene();
    bar = Hud()->_SkillFrame.Get();
    ASSERT_NE(bar, nullptr);
    Hud()->skillFrameObject->SetActive(true);
  }
  // Kinds of the given ids on the player's side, standing still.
  std::vector<HeroControl*> Team(std::vector<int> ids) {
    // Heroes take slots in the order given and stand one unit apart from x = -6. They run one
    // frame before their timers are cancelled and their speed is cleared, so the stillness is
    // applied to heroes that have already started.
    std::vector<HeroControl*> heroes;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      heroes.push_back(
          Place(ids[i], static_cast<int>(i), false, {-6.f + static_cast<float>(i), -1.f, 0.f}, "HeroPrefabs/Cat_"));
    }
    RunFrames(1);
    for (HeroControl* hero : heroes) {
      hero->CancelInvoke();
      hero->speed = 0.f;
    }
    return heroes;
  }
  // Writes a row as short text for comparison: an ordinary card of skill 2 at level 2 is "A2:2", a
  // special card of skill 4 is "S4" without a level. A level not yet set reads as 1, and empty
  // entries are left out.
  static std::vector<std::string> Row(const std::vector<engine::Ref<engine::GameObject>>& row) {
    std::vector<std::string> out;
    for (const auto& entry : row) {
      auto* card = entry ? entry->GetComponent<ButtonSkillControl>() : nullptr;
      if (!card) continue;
      int level = card->levelSkill > 0 ? card->levelSkill : 1;
      out.push_back((card->Index == ButtonSkillControl::kSpecial ? "S" : "A") + std::to_string(card->idSkill) +
                    (card->Index == ButtonSkillControl::kSpecial ? "" : ":" + std::to_string(level)));
    }
    return out;
  }
  SkillFrameManager* bar = nullptr;
};

// The first eight cards alternate, four to each side, and the ninth fills the right row with its
// fifth. The remaining three of the twelve find no room and are lost.
TEST_F(SkillBarTest, CardsAlternateSidesUntilARowIsFullAndThenAreLost) {
  std::vector<HeroControl*> team = Team({1, 2, 3});
  std::vector<bool> sides;
  for (int i = 0; i < 12; ++i) {
    bool left = bar->isLeft;
    sides.push_back(left);
    // The right row receives heroes 1, 3, 2, 1, 3 and the left row 2, 1, 3, 2, so no two
    // neighbours match, nor do the first cards of the two rows.
    bar->SpawnBtn(1 + i % 3, team[static_cast<std::size_t>(i % 3)]->GetGameObject());
    // Same-hero neighbours would merge; keep them apart by hero.
  }
  RunSeconds(0.2f);
  EXPECT_EQ(bar->lstLeftFrame.size(), 4u) << "never a fifth on the left";
  EXPECT_EQ(bar->lstRightFrame.size(), 5u) << "never a sixth on the right";
  EXPECT_EQ((std::vector<bool>{sides.begin(), sides.begin() + 8}),
            (std::vector<bool>{false, true, false, true, false, true, false, true}));
  EXPECT_FALSE(sides[9]) << "with the left row full the cards go right";
}

struct MergeCase {
  const char* name;
  std::vector<int> levels;  // cards of one hero dealt to the right row, in order
  std::vector<int> after;   // the right row's levels once the merges have settled
};

class MergeTest : public SkillBarTest, public ::testing::WithParamInterface<MergeCase> {};

// Two neighbours of one hero merge when their levels add up to at most 3. So 1 + 2 becomes 3,
// while 2 + 2 and 3 + 1 would make 4 and stay apart. Three ones merge twice, first to 2 and then
// to 3.
TEST_P(MergeTest, NeighboursOfOneHeroMergeUpToLevelThree) {
  const MergeCase& c = GetParam();
  std::vector<HeroControl*> team = Team({1, 2, 3});
  for (int level : c.levels) {
    // Set again for each card, since a deal would otherwise send the next one left.
    bar->isLeft = false;
    bar->SpawnBtn(1, team[0]->GetGameObject());
    RunFrames(1);
    auto* card = bar->lstRightFrame.back()->GetComponent<ButtonSkillControl>();
    // SetLevel adds to the level a card already has, so it is cleared first to end at exactly the
    // wanted one.
    card->levelSkill = 0;
    card->SetLevel(level);
  }
  RunSeconds(3.f);
  std::vector<int> levels;
  for (const auto& entry : bar->lstRightFrame) levels.push_back(entry->GetComponent<ButtonSkillControl>()->levelSkill);
  EXPECT_EQ(levels, c.after);
}

INSTANTIATE_TEST_SUITE_P(Merges, MergeTest,
                         ::testing::Values(MergeCase{"OnePlusTwo", {1, 2}, {3}},
                                           MergeCase{"TwoPlusTwo", {2, 2}, {2, 2}},
                                           MergeCase{"ThreeNeverMerges", {3, 1}, {3, 1}},
                                           MergeCase{"ChainOfOnes", {1, 1, 1}, {3}}),
                         [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

// The first cards of the two rows are neighbours across the middle and merge like two cards of one
// row, here 1 + 1 = 2. The two special cards share hero and skill and still stay separate.
TEST_F(SkillBarTest, TheMiddlePairKeepsTheRightCardAndSpecialCardsNeverMerge) {
  std::vector<HeroControl*> team = Team({1, 2, 3});
  bar->isLeft = false;
  bar->SpawnBtn(2, team[1]->GetGameObject());
  bar->isLeft = true;
  bar->SpawnBtn(2, team[1]->GetGameObject());
  engine::Ref<engine::GameObject> right = bar->lstRightFrame[0];
  bar->isLeft = false;
  bar->SpawnButtonSkill_Lw(4, team[0]->GetGameObject());
  bar->isLeft = false;
  bar->SpawnButtonSkill_Lw(4, team[0]->GetGameObject());
  // Time for the merge to finish and for the cards behind it to slide up.
  RunSeconds(2.f);
  EXPECT_TRUE(bar->lstLeftFrame.empty());
  ASSERT_EQ(Row(bar->lstRightFrame), (std::vector<std::string>{"A2:2", "S4", "S4"}));
  EXPECT_EQ(bar->lstRightFrame[0], right) << "the right one of the middle pair is kept";
  // The specials slid into slots 1 and 2.
  EXPECT_NEAR(bar->lstRightFrame[2]->GetTransform()->Position().x, bar->posRightFrame[2]->Position().x, 0.5f);
}

// The hero's lstSkill tracks its cards in the bar and lstCountSkill its queued casts; the tap
// moves the card from the first to the second at once. The row itself is read a frame later.
TEST_F(SkillBarTest, ATapSpendsTheCardOnceAndQueuesTheCastWithItsLevel) {
  std::vector<HeroControl*> team = Team({1, 2, 3});
  bar->isLeft = false;
  bar->SpawnBtn(1, team[0]->GetGameObject());
  RunSeconds(0.6f);
  auto* card = bar->lstRightFrame[0]->GetComponent<ButtonSkillControl>();
  // Adds 2 to the level of 1 that the card was dealt with.
  card->SetLevel(2);  // level 3
  EXPECT_EQ(team[0]->lstSkill.size(), 1u);
  card->ButtonClick();
  card->ButtonClick();  // a double tap spends once
  EXPECT_EQ(team[0]->lstCountSkill, (std::vector<int>{3}));
  EXPECT_TRUE(team[0]->isSkill);
  EXPECT_TRUE(team[0]->lstSkill.empty());
  EXPECT_EQ(engine::AudioManager::CountSound("Button", "skill_3"), 1u);
  RunFrames(1);
  EXPECT_TRUE(bar->lstRightFrame.empty());
}

// Covers a card dealt without a hero, one dealt for a hero already dying, and one whose hero dies
// while the card is in the bar.
TEST_F(SkillBarTest, ACardOfAnAbsentOrDyingHeroIsGreyAndOnlyRemoved) {
  std::vector<HeroControl*> team = Team({1, 2, 3});
  bar->isLeft = false;
  bar->SpawnBtn(1, nullptr);
  team[1]->isDie = true;
  bar->SpawnBtn(2, team[1]->GetGameObject());
  RunFrames(1);
  for (const auto& entry : bar->lstRightFrame) {
    auto* card = entry->GetComponent<ButtonSkillControl>();
    EXPECT_EQ(card->skillImage->GetMaterial(), &engine::Material::Gray());
  }
  bar->lstRightFrame[0]->GetComponent<ButtonSkillControl>()->ButtonClick();
  // Hero 1 is alive in the team, yet the card dealt with no hero must not fall back on it by id.
  EXPECT_TRUE(team[0]->lstCountSkill.empty());
  // A hero that dies later greys its cards.
  bar->isLeft = false;
  bar->SpawnBtn(3, team[2]->GetGameObject());
  RunFrames(1);
  team[2]->HeroDie();
  auto* card = bar->lstRightFrame.back()->GetComponent<ButtonSkillControl>();
  EXPECT_EQ(card->borderSkill->GetMaterial(), &engine::Material::Gray());
}

// One cast and its outcome. The gauge is full at 100, and card tells whether filling it also dealt
// a special card.
struct RageCase {
  const char* name;
  int rage;
  int before;
  int level;
  bool boost;
  int special;  // the hero's equipped special skill
  bool opposing;
  int after;
  bool card;
};

class RageTest : public SkillBarTest, public ::testing::WithParamInterface<RageCase> {};

TEST_P(RageTest, CastsFillTheGaugeAndAFullOneGivesASpecialCard) {
  const RageCase& c = GetParam();
  // Entry 0 belongs to hero 1. It is set before the hero is placed, so the hero starts with this
  // skill.
  DataManager::Instance->heroInfoSave.heroInfo[0].idSkill_Lw = c.special;
  HeroControl* hero = Team({1})[0];
  hero->isBoss = c.opposing;
  hero->rage = c.rage;
  hero->rageNow = c.before;
  hero->isRage = c.boost;
  // The gain is rage times level, half as much again with the boost: 20 x 3 = 60, and 20 x 1 x 1.5
  // = 30.
  hero->SetRage(c.level);
  EXPECT_EQ(hero->rageNow, c.after);
  std::size_t specials = 0;
  // Both rows are counted, so the result does not depend on which side the card went to.
  for (const auto& row : {bar->lstLeftFrame, bar->lstRightFrame}) specials += row.size();
  EXPECT_EQ(specials, c.card ? 1u : 0u);
}

// A full gauge drops to 0 and loses any excess: 90 + 30 = 120 leaves nothing over. It empties in
// the same way when no card is given, be it for a missing or unknown skill or for the opposing
// side.
INSTANTIATE_TEST_SUITE_P(Gauge, RageTest,
                         ::testing::Values(RageCase{"LevelThree", 20, 0, 3, false, 4, false, 60, false},
                                           RageCase{"Boosted", 20, 0, 1, true, 4, false, 30, false},
                                           RageCase{"OverTheTopIsLost", 30, 90, 1, false, 4, false, 0, true},
                                           RageCase{"ExactlyFull", 50, 50, 1, false, 4, false, 0, true},
                                           RageCase{"NoSpecialSkill", 50, 50, 1, false, -1, false, 0, false},
                                           RageCase{"NoneEquipped", 50, 50, 1, false, 0, false, 0, false},
                                           RageCase{"OpposingSide", 50, 50, 1, false, 4, true, 0, false},
                                           RageCase{"UnknownSkill", 50, 50, 1, false, 22, false, 0, false}),
                         [](const ::testing::TestParamInfo<RageCase>& info) { return std::string(info.param.name); });

TEST_F(SkillBarTest, AFullGaugeMidTweenLeavesTheBarEmpty) {
  HeroControl* hero = Team({1})[0];
  // This is the hero's gauge image; inside this test the name hides the fixture's card bar.
  auto* bar = engine::GameObject::Create("rage")->AddComponent<engine::Image>();
  hero->rageBarImageUI = bar;
  hero->rage = 40;
  hero->SetRage(1);
  // Three frames leave the first fill still moving when the second cast tops the gauge. If that
  // older tween kept running, it would leave the image partly filled.
  RunFrames(3);
  hero->SetRage(2);  // 40 + 80: full mid-tween
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.f);
}

// Without a card behind them, three casts are queued at once and must play as 2, 1, 3, neither
// sorted by level nor merged.
TEST_F(SkillBarTest, QueuedCastsPlayInTapOrderWithTheCooldownBetween) {
  HeroControl* hero = Team({1})[0];
  hero->timeBetweenAttack = 0.5f;
  std::vector<int> played;
  std::vector<double> at;
  hero->levelSkillHero = 1;
  for (int level : {2, 1, 3}) hero->AddSkill(level, nullptr);
  std::string last;
  for (int frame = 0; frame < 60 * 8 && played.size() < 3; ++frame) {
    RunFrames(1);
    const std::string& now = Playing(hero);
    // Counts a cast at the change into the skill animation, so its many frames count once. This
    // relies on the hero standing between casts, which the cooldown provides.
    if (now == hero->strSkill && last != hero->strSkill) {
      played.push_back(hero->levelSkillHero);
      at.push_back(engine::Engine::Get().time);
    }
    last = now;
  }
  ASSERT_EQ(played, (std::vector<int>{2, 1, 3}));
  // Each cast lasts 1.2 s, then 0.5 s of standing.
  EXPECT_NEAR(at[1] - at[0], 1.7, 2 * kFrame);
  EXPECT_NEAR(at[2] - at[1], 1.7, 2 * kFrame);
  // Longer than the 1.2 s of the last cast, so the queue has run empty and isSkill must be
  // cleared.
  RunSeconds(1.3f);
  EXPECT_FALSE(hero->isSkill);
  // A cast queued in the frame right after the last one ended still starts.
  hero->AddSkill(1, nullptr);
  RunFrames(2);
  EXPECT_EQ(Playing(hero), hero->strSkill);
}

// Queuing a cast stops the hero at once, but the cast itself waits for the cooldown. With 0.3 s
// left, nothing plays after 0.25 s and the skill is playing by 0.35 s.
TEST_F(SkillBarTest, ACastQueuedWhileWalkingStopsTheWalk) {
  HeroControl* hero = Team({1})[0];
  hero->speed = 1.f;
  RunSeconds(0.5f);
  float x = hero->GetTransform()->Position().x;
  hero->coolDownTimeBetweenAttack = 0.3f;
  hero->AddSkill(1, nullptr);
  RunSeconds(0.25f);
  EXPECT_FLOAT_EQ(hero->GetTransform()->Position().x, x);
  EXPECT_NE(Playing(hero), hero->strSkill) << "not before the cooldown has run out";
  RunSeconds(0.1f);
  EXPECT_EQ(Playing(hero), hero->strSkill);
}

}  // namespace
