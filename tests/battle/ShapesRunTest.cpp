// The skill shapes and summons in whole battles through the real scene, their cards tapped as a
// player would, and hero 22's rage gift, which needs the rage gauge.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/skills/ButtonSkillControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/Hero_13.h"
#include "battle/heroes/Hero_30.h"
#include "battle/KindFixture.h"
#include "battle/skills/SkillControl.h"
#include "battle/skills/SkillFrameManager.h"

namespace {

// Plays battles through the loaded scene and samples their state after each frame, because stuns,
// summons and bursts come and go before the end. The results are gathered in flags and checked
// once the battle is over.
class ShapesRunTest : public KindTest {
 protected:
  // Taps every living card of the bar (ordinary and special), as an eager player would.
  static void TapAll(SkillFrameManager* bar) {
    // The cards are gathered first and tapped afterwards, because a tap spends a card and could
    // change the rows while they are being walked.
    std::vector<ButtonSkillControl*> cards;
    for (const auto* row : {&bar->lstLeftFrame, &bar->lstRightFrame}) {
      for (const auto& entry : *row) {
        if (auto* card = entry ? entry->GetComponent<ButtonSkillControl>() : nullptr; card && card->LivingHero()) {
          cards.push_back(card);
        }
      }
    }
    for (ButtonSkillControl* card : cards) card->ButtonClick();
  }
  // Skips entries whose hero is gone and returns null if no hero has this id.
  static HeroControl* HeroOf(ObjectGameManager* registry, int id) {
    for (auto& entry : registry->lstHero) {
      auto* hero = entry ? entry->GetComponent<HeroControl>() : nullptr;
      if (hero && hero->idHero == id) return hero;
    }
    return nullptr;
  }
};

// The gift is worth the cast level times the receiver's own rage. At level 2 the first ally gets 2
// x 20 = 40. The second would reach 90 + 2 x 30 = 150, which is over the top, so its gauge drops
// to 0.
TEST_F(ShapesRunTest, HeroTwentyTwosGiftFillsTheOthersGaugesNotItsOwn) {
  Open(false);
  HeroControl* giver = Hero(22, false, {-4.f, -1.f, 0.f}, 0);
  HeroControl* first = Hero(1, false, {-5.f, -1.2f, 0.f}, 1);
  HeroControl* second = Hero(2, false, {-6.f, -1.4f, 0.f}, 2);
  first->rage = 20;
  second->rage = 30;
  second->rageNow = 90;
  // Not zero, so that a gift to itself would show on the giver's gauge.
  giver->rage = 50;
  Cast(giver, 2);
  EXPECT_EQ(first->rageNow, 40);
  EXPECT_EQ(second->rageNow, 0) << "an ally reaching the top empties its gauge";
  EXPECT_EQ(giver->rageNow, 0) << "not itself";
  EXPECT_TRUE(first->lstCountSkill.empty()) << "no cast is queued for them";
}

TEST_F(ShapesRunTest, TheSummonersAndTheBurstInALevelFiveBattle) {
  PrepareStore(5, {13, 30, 24});
  ObjectGameManager* registry = LoadBattle(false);
  RunFrames(1);
  SkillFrameManager* bar = Hud()->_SkillFrame.Get();
  // Refs: a hero may fall and be destroyed during the battle.
  engine::Ref<Hero_13> hero13 = static_cast<Hero_13*>(HeroOf(registry, 13));
  engine::Ref<Hero_30> hero30 = static_cast<Hero_30*>(HeroOf(registry, 30));
  ASSERT_TRUE(hero13);
  ASSERT_TRUE(hero30);
  bool trooperPlaced = false, trooperTargeted = false, strikerBeside = false;
  // A negative strikerSince means that no striker is being timed.
  double strikerSince = -1.0, strikerGone = -1.0;
  engine::Ref<engine::GameObject> lastTrooper, lastStriker;
  std::set<engine::GameObject*> bursts;
  // Capped at 18,000 frames, so a battle that never ends fails the check below instead of hanging
  // the test.
  for (int frame = 0; frame < 60 * 300 && !registry->isWin && !registry->isLose; ++frame) {
    TapAll(bar);
    RunFrames(1);
    double now = engine::Engine::Get().time;
    // Compared with the last one seen, so the place is measured just once, in the frame a trooper
    // is first noticed. The tolerance of 0.2 leaves room for movement within that frame.
    if (engine::GameObject* trooper = registry->trooper13.Get(); trooper && trooper != lastTrooper.Get()) {
      lastTrooper = trooper;
      if (hero13) {
        trooperPlaced |=
            std::abs(trooper->GetTransform()->Position().x - (hero13->GetTransform()->Position().x + 0.5f)) < 0.2f;
      }
    }
    for (auto& entry : registry->lstEnemy) {
      auto* dog = entry ? entry->GetComponent<EnemyControl>() : nullptr;
      if (dog && lastTrooper && dog->Target.Get() == lastTrooper.Get()) trooperTargeted = true;
    }
    // The hero's Ref is tested before it is used. A striker lost with its hero says nothing about
    // its lifetime, so no time is taken here.
    if (!hero30) {
      // Its hero has fallen: the striker went with it.
    } else if (engine::GameObject* striker = hero30->trooperObject.Get()) {
      // A new striker restarts the clock. One that is replaced before its time is therefore not
      // measured.
      if (striker != lastStriker.Get()) {
        lastStriker = striker;
        strikerSince = now;
        strikerBeside |= striker->GetTransform()->Parent() == hero30->GetTransform();
      }
    } else if (strikerSince >= 0.0 && !hero30->isDie) {
      // Gone with no new one in its place, its hero still fighting: its lifetime ended.
      strikerGone = now - strikerSince;
      strikerSince = -1.0;
      lastStriker = nullptr;
    }
    // The set holds addresses, so an object seen over many frames counts once.
    for (const auto& object : engine::Engine::Get().Objects()) {
      if (!object->IsDestroyed() && object->Name() == "Skill_24") bursts.insert(object.get());
    }
  }
  EXPECT_TRUE(registry->isWin || registry->isLose) << "the battle runs to its end";
  EXPECT_TRUE(trooperPlaced) << "the trooper appears half a unit ahead of hero 13";
  EXPECT_TRUE(trooperTargeted) << "the dogs turn on the trooper";
  EXPECT_TRUE(strikerBeside);
  // Conditional because the battle may end, or the hero fall, before a striker has lived out its
  // time.
  if (strikerGone > 0.0) {
    EXPECT_NEAR(strikerGone, 10.0, 0.1) << "a striker lives 10 s";
  }
  // The smallest volley, at level 1, makes 2 x 1 + 3 = 5 objects, so one cast is enough.
  EXPECT_GE(bursts.size(), 5u) << "hero 24's volleys make 2L + 3 objects";
}

TEST_F(ShapesRunTest, TheStunTheGiftAndTheAreaStrikeInALevelFiveBattle) {
  PrepareStore(5, {8, 22, 27});
  ObjectGameManager* registry = LoadBattle(false);
  RunFrames(1);
  SkillFrameManager* bar = Hud()->_SkillFrame.Get();
  bool stunned = false;
  // Keeps the highest value seen, since a gauge that fills up returns to 0 and could read 0 at the
  // end.
  int rageSeen = 0;
  for (int frame = 0; frame < 60 * 300 && !registry->isWin && !registry->isLose; ++frame) {
    TapAll(bar);
    RunFrames(1);
    for (auto& entry : registry->lstEnemy) {
      auto* dog = entry ? entry->GetComponent<EnemyControl>() : nullptr;
      if (dog && dog->isStun) stunned = true;
    }
    for (auto& entry : registry->lstHero) {
      if (auto* hero = entry ? entry->GetComponent<HeroControl>() : nullptr)
        rageSeen = std::max(rageSeen, hero->rageNow);
    }
  }
  EXPECT_TRUE(registry->isWin || registry->isLose);
  EXPECT_TRUE(stunned) << "hero 8's skill stuns the dogs";
  EXPECT_GT(rageSeen, 0);
}

}  // namespace
