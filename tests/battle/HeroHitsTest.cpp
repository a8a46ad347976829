/*
 * Checks what a hit or a heal does to a hero: the dodge roll, the flinch, armour before health,
 * death or immortality, the floating number and the health bars. Each scene test opens the battle
 * scene, gets a hero with known health from the shared helper, calls the hit or heal directly and
 * reads the fields at once. Effects that take time, such as the flinch's step, bar tweens and
 * vanishing numbers, are read after running the engine for a set number of seconds. Floating
 * numbers are found by object name in the engine's object list.
 */
#include "battle/hud/FlyHealthEnemy.h"
#include "battle/hud/FlyHealthHero.h"
#include "battle/HeroFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

class HeroHitsTest : public HeroTest {
 protected:
  // The frame lets the hero's own set-up finish first; values written before it could be
  // overwritten. Pending invokes are then cancelled so that no scheduled call interferes with the
  // test. Tests that need a dodge, armour or immortality set them after this returns.
  HeroControl* Ready(bool opposing = false, engine::Vector3 at = {0.f, -1.f, 0.f}) {
    HeroControl* hero = Place(opposing ? 2 : 1, 0, opposing, at);
    RunFrames(1);
    hero->CancelInvoke();
    hero->maxHealthHero = 1000;
    hero->healthNow = 1000;
    hero->agile = -1;  // never dodges: the roll is 0 to 99
    return hero;
  }
  static int Count(const char* name) {
    int n = 0;
    for (const auto& object : engine::Engine::Get().Objects()) {
      // Destroyed objects can still be in the list, so they are left out by hand.
      if (!object->IsDestroyed() && object->Name() == name) ++n;
    }
    return n;
  }
  // Keeps the last match, which is the newest as long as the list is in creation order. Tests that
  // raise several numbers in a row depend on this, as older ones may still be showing.
  static engine::GameObject* Newest(const char* name) {
    engine::GameObject* found = nullptr;
    for (const auto& object : engine::Engine::Get().Objects()) {
      if (!object->IsDestroyed() && object->Name() == name) found = object.get();
    }
    return found;
  }
};

TEST_F(HeroHitsTest, DodgeAndFlinchDecideOnTheirRoll) {
  struct Roll {
    int roll;
    int agile;
    bool dodges;
  };
  // A hit is dodged when roll <= agile, so 25 against 25 dodges and 26 does not. Agile 0 still
  // dodges a roll of 0, which is why a hero that must never dodge needs -1.
  for (Roll r : {Roll{0, 0, true}, Roll{1, 0, false}, Roll{25, 25, true}, Roll{26, 25, false}, Roll{99, 99, true},
                 Roll{99, 150, true}, Roll{0, -1, false}}) {
    EXPECT_EQ(HeroControl::Dodges(r.roll, r.agile), r.dodges) << r.roll << " against agile " << r.agile;
  }
  // Rolls 0 to 29 flinch, 30 chances in 100.
  EXPECT_TRUE(HeroControl::Flinches(0));
  EXPECT_TRUE(HeroControl::Flinches(29));
  EXPECT_FALSE(HeroControl::Flinches(30));
  EXPECT_FALSE(HeroControl::Flinches(99));
}

TEST_F(HeroHitsTest, ADodgedHitTouchesNothingAndShowsMiss) {
  OpenScene();
  HeroControl* hero = Ready();
  // Covers the whole range of rolls, so all 50 hits are dodged whatever the random numbers are.
  hero->agile = 99;
  hero->armorHero = 10;
  for (int i = 0; i < 50; ++i) hero->GetHit(40, 0);
  EXPECT_EQ(hero->healthNow, 1000);
  EXPECT_EQ(hero->armorHero, 10);
  EXPECT_FALSE(hero->isHurt);
  EXPECT_EQ(Count("missPrefab"), 50);
  RunSeconds(1.05f);
  EXPECT_EQ(Count("missPrefab"), 0);
}

TEST_F(HeroHitsTest, OnlyAnIdleHeroHitWithHurtZeroFlinches) {
  OpenScene();
  struct FlinchCase {
    const char* name;
    int hurt;
    bool attacking;
    bool casting;
    bool everFlinches;
  };
  for (FlinchCase c : {FlinchCase{"idle", 0, false, false, true}, FlinchCase{"hurt 1", 1, false, false, false},
                       FlinchCase{"attacking", 0, true, false, false}, FlinchCase{"casting", 0, false, true, false}}) {
    HeroControl* hero = Ready();
    int flinches = 0;
    for (int i = 0; i < 300; ++i) {
      // All state is put back before each hit: a flinch left standing would be counted again, and
      // health would run down over 300 hits.
      hero->isHurt = false;
      hero->isAttack = c.attacking;
      hero->isSkill = c.casting;
      hero->healthNow = 1000;
      hero->GetHit(1, c.hurt);
      if (hero->isHurt) ++flinches;
    }
    if (c.everFlinches) {
      // 300 hits at 30 in 100 give about 90 flinches with a deviation near 8, so limits of 60 and
      // 120 leave almost four deviations on either side.
      EXPECT_GT(flinches, 60) << c.name;  // about 30 in 100
      EXPECT_LT(flinches, 120) << c.name;
    } else {
      EXPECT_EQ(flinches, 0) << c.name;
    }
    engine::Destroy(hero->GetGameObject());
    RunFrames(1);
  }
}

TEST_F(HeroHitsTest, FlinchStepsAwayAndEndsAfterASecond) {
  OpenScene(4, 1);
  HeroControl* own = Ready(false, {0.f, -1.f, 0.f});
  HeroControl* foe = Ready(true, {5.f, -1.f, 0.f});
  // Placed again because the frame run during preparation may have moved them; the distances below
  // are measured from these points.
  own->GetTransform()->SetPosition({0.f, -1.f, -1.f});
  foe->GetTransform()->SetPosition({5.f, -1.f, -1.f});
  own->Hurt();
  foe->Hurt();
  // A second flinch that counted would carry the hero to -1.4 instead of -0.7.
  own->Hurt();  // not flinched again
  RunSeconds(0.3f);
  EXPECT_NEAR(own->GetTransform()->Position().x, -0.7f, 1e-3f);
  EXPECT_NEAR(foe->GetTransform()->Position().x, 5.7f, 1e-3f);
  EXPECT_EQ(Playing(own), "hero_shouji");
  // 0.95 seconds in all, just short of the flinch's end; the 0.1 below takes it to 1.05.
  RunSeconds(0.65f);
  EXPECT_TRUE(own->isHurt) << "no walking while flinching";
  EXPECT_NEAR(own->GetTransform()->Position().x, -0.7f, 1e-3f);
  RunSeconds(0.1f);
  EXPECT_FALSE(own->isHurt);
  EXPECT_NE(Playing(own), "hero_shouji");
}

struct ArmourCase {
  const char* name;
  int armour;
  int hit;
  int health;  // before
  bool immortal;
  int armourAfter;
  int healthAfter;
  bool dies;
};

class ArmourTest : public HeroHitsTest, public ::testing::WithParamInterface<ArmourCase> {};

// Armour absorbs what it can and the rest goes to health: armour 30 against a hit of 50 leaves 0
// armour and takes 20, so 1000 becomes 980. The floating number still reads 50. Hits use hurt 1,
// which keeps the flinch out of these cases.
TEST_P(ArmourTest, ArmourTakesTheHitFirstAndTheNumberShowsTheWholeHit) {
  const ArmourCase& c = GetParam();
  OpenScene();
  HeroControl* hero = Ready();
  hero->armorHero = c.armour;
  hero->healthNow = c.health;
  hero->immortal = c.immortal;
  hero->GetHit(c.hit, 1);
  EXPECT_EQ(hero->armorHero, c.armourAfter);
  EXPECT_EQ(hero->healthNow, c.healthAfter);
  EXPECT_EQ(hero->isDie, c.dies);
  engine::GameObject* number = Newest("flyHealthHero");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->GetComponent<FlyHealthHero>()->damage, c.hit);
  EXPECT_NEAR(number->GetTransform()->Position().y, hero->GetTransform()->Position().y + 1.5f, 1e-4f);
}

// Death comes at exactly zero health, not only below it. An immortal hero isn't held at zero: 50
// health less 80 is stored as -30.
INSTANTIATE_TEST_SUITE_P(Hits, ArmourTest,
                         ::testing::Values(ArmourCase{"EqualArmour", 50, 50, 1000, false, 0, 1000, false},
                                           ArmourCase{"ArmourShort", 30, 50, 1000, false, 0, 980, false},
                                           ArmourCase{"ArmourLeft", 80, 50, 1000, false, 30, 1000, false},
                                           ArmourCase{"OverflowKills", 30, 50, 20, false, 0, 0, true},
                                           ArmourCase{"OverflowSparesTheImmortal", 30, 50, 20, true, 0, 0, false},
                                           ArmourCase{"NoArmour", 0, 50, 1000, false, 0, 950, false},
                                           ArmourCase{"HealthToZeroKills", 0, 50, 50, false, 0, 0, true},
                                           ArmourCase{"ImmortalFightsOnBelowZero", 0, 80, 50, true, 0, -30, false}),
                         [](const ::testing::TestParamInfo<ArmourCase>& info) { return std::string(info.param.name); });

TEST_F(HeroHitsTest, AnImmortalHeroAtZeroShowsAnEmptyBarAndKeepsFighting) {
  OpenScene();
  HeroControl* hero = Ready();
  hero->immortal = true;
  // Leaves health at -500, so the bar's fill has to stop at 0 and not go negative.
  hero->GetHit(1500, 1);
  RunSeconds(0.4f);
  EXPECT_FLOAT_EQ(hero->healthBarImage->FillAmount(), 0.f);
  EXPECT_FALSE(hero->isDie);
  hero->Target = Foe({1.f, -1.f, 0.f});
  // The foe stands 1 unit away, inside this reach, so the hero can attack without walking.
  hero->minDistanceAttackX = 2.f;
  hero->minDistanceAttackY = 1.f;
  RunFrames(2);
  EXPECT_TRUE(hero->isAttack);
}

TEST_F(HeroHitsTest, InPvPTheOpposingSideShowsTheDogsNumberForHealthAndTheHeroesForArmour) {
  OpenScene(4, 1);
  HeroControl* foe = Ready(true, {5.f, -1.f, 0.f});
  foe->GetHit(70, 1);
  engine::GameObject* health = Newest("flyHealthEnemy");
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(health->GetComponent<FlyHealthEnemy>()->damage, 70);
  RunFrames(1);
  EXPECT_EQ(health->GetComponent<engine::Text>()->GetText(), "70") << "not a critical hit";
  // 100 armour takes all of the 40, so no health is lost and the number is of the armour kind,
  // even on the opposing side.
  foe->armorHero = 100;
  foe->GetHit(40, 1);
  ASSERT_NE(Newest("flyHealthHero"), nullptr);
  EXPECT_EQ(Newest("flyHealthHero")->GetComponent<FlyHealthHero>()->damage, 40);
  HeroControl* own = Ready(false, {0.f, -1.f, 0.f});
  own->GetHit(30, 1);
  EXPECT_EQ(Newest("flyHealthHero")->GetComponent<FlyHealthHero>()->damage, 30);
}

TEST_F(HeroHitsTest, HealingCapsAtTheMaximumAndShowsTheAmountAsked) {
  OpenScene();
  HeroControl* hero = Ready();
  hero->healthNow = 960;
  // 960 + 100 would be 1060; health stops at 1000 while the text shows the full 100.
  hero->Healing(100);
  EXPECT_EQ(hero->healthNow, 1000);
  engine::GameObject* number = Newest("flyHealing");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->GetComponent<engine::Text>()->GetText(), "100");
  EXPECT_EQ(number->GetTransform()->Parent(), hero->GetTransform());
  float start = number->GetTransform()->Position().y;
  EXPECT_NEAR(start, hero->midPos->Position().y + 1.f, 1e-4f);
  RunSeconds(0.9f);
  EXPECT_GT(number->GetTransform()->Position().y, start + 1.f);
  RunSeconds(0.2f);
  // 1.1 seconds after the heal the number has removed itself.
  EXPECT_EQ(Newest("flyHealing"), nullptr);
  // A dying hero is healed too, and still dies.
  hero->HeroDie();
  hero->healthNow = 0;
  hero->Healing(50);
  EXPECT_EQ(hero->healthNow, 50);
  EXPECT_TRUE(hero->isDie);
}

TEST_F(HeroHitsTest, HealthBarsFollowHitsAndAZeroMaximumShowsEmpty) {
  OpenScene();
  auto* ui = engine::GameObject::Create("portrait")->AddComponent<engine::Image>();
  HeroControl* hero = Ready();
  hero->healthBarImageUI = ui;
  hero->GetHit(250, 1);
  RunSeconds(0.35f);
  EXPECT_NEAR(hero->healthBarImage->FillAmount(), 0.75f, 1e-4f);
  EXPECT_NEAR(ui->FillAmount(), 0.75f, 1e-4f);
  // Two hits with no frame between them: 750 goes to 250, and the bar must end at 0.25, not at the
  // first hit's 0.5.
  hero->GetHit(250, 1);
  hero->GetHit(250, 1);  // the running bar tween jumps to its end first
  RunSeconds(0.35f);
  EXPECT_NEAR(hero->healthBarImage->FillAmount(), 0.25f, 1e-4f);
  // Health is still 249 here, so a plain division by this maximum would give infinity.
  hero->maxHealthHero = 0;
  hero->GetHit(1, 1);
  RunSeconds(0.35f);
  EXPECT_FLOAT_EQ(hero->healthBarImage->FillAmount(), 0.f);
}

}  // namespace
