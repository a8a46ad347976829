/*
 * Strikes and stuns single dogs through GetHit and SetStun and reads back what changes: health,
 * flinch, damage number, sound, effect, bars, pickups, rage and animation. StartedDog gives the
 * dog its first frame and then known health, so losses are exact. A hit takes its random draws in
 * a fixed order: the flinch roll if one is needed, the crit roll, then the drop draws of a killing
 * hit. Tests that depend on chance therefore seed engine::Random just before the hit and replay
 * the same draws themselves.
 */
#include <set>

#include "battle/DogFixture.h"
#include "battle/hud/FlyDiamondDrop.h"
#include "battle/hud/FlyHealthEnemy.h"
#include "engine/audio/AudioManager.h"

namespace {

class DogHitsTest : public DogTest {
 protected:
  // A started dog far from everything, with `health` left.
  EnemyControl* StartedDog(int id, int health = 1000) {
    EnemyControl* dog = AddDog(id, {0.f, -1.f, 0.f});
    RunFrames(1);
    // Set after the first frame, because the dog's start fills in its stats. Both values are set
    // so that the bar shows a plain fraction: 760 of 1000 is 0.76.
    dog->healthNow = health;
    dog->maxHealth = health;
    return dog;
  }

  static std::vector<FlyHealthEnemy*> Numbers() { return engine::Engine::Get().FindObjectsOfType<FlyHealthEnemy>(); }
  static int Pickups(int typeElement) {
    int found = 0;
    for (FlyDiamondDrop* pickup : engine::Engine::Get().FindObjectsOfType<FlyDiamondDrop>()) {
      // Only zero or non-zero matters: 0 counts the gold pickups, any other argument all the rest.
      if (!pickup->IsDestroyed() && (pickup->typeElement == 0) == (typeElement == 0)) ++found;
    }
    return found;
  }
};

// The two limits differ in kind: a flinch roll of 30 still counts, while a crit roll must be below
// the chance, so 49 crits at 50 and 50 does not.
TEST(DogHitDecisions, FlinchCritAndDropRollsOnTheirDraws) {
  EXPECT_TRUE(EnemyControl::Flinches(0));
  EXPECT_TRUE(EnemyControl::Flinches(30));
  EXPECT_FALSE(EnemyControl::Flinches(31));
  for (int roll = 0; roll < 100; ++roll) {
    EXPECT_FALSE(EnemyControl::IsCritical(roll, 0)) << roll;
    EXPECT_TRUE(EnemyControl::IsCritical(roll, 100)) << roll;
  }
  EXPECT_TRUE(EnemyControl::IsCritical(49, 50));
  EXPECT_FALSE(EnemyControl::IsCritical(50, 50));
  // The two drop rolls are separate draws.
  EXPECT_TRUE(EnemyControl::DropsDiamond(0.03f));
  EXPECT_FALSE(EnemyControl::DropsDiamond(0.05f));
  EXPECT_TRUE(EnemyControl::DropsGold(0.10f));
  EXPECT_FALSE(EnemyControl::DropsGold(0.15f));
}

TEST(DogHitDecisions, GoldValuesStayInsideTheirLevelsRange) {
  struct Case {
    int level, low, high;  // both inclusive
  };
  // The low end is level + 1 in each row. For levels 0 and -3 the range shrinks to that single
  // value.
  for (const Case& c : {Case{0, 1, 1}, Case{1, 2, 4}, Case{10, 11, 49}, Case{-3, -2, -2}}) {
    std::set<int> seen;
    // Level 10 has 39 possible values, so 400 even draws miss a given end only about 3 times in
    // 100,000.
    for (int i = 0; i < 400; ++i) {
      int value = EnemyControl::GoldValue(c.level);
      EXPECT_GE(value, c.low) << c.level;
      EXPECT_LE(value, c.high) << c.level;
      seen.insert(value);
    }
    EXPECT_TRUE(seen.contains(c.low)) << c.level;
    EXPECT_TRUE(seen.contains(c.high)) << c.level;
  }
}

// A flinch takes attack type 0, a dog that is not attacking, and either the flag or a lucky roll.
// The flag is looked at first and saves the roll, so the number of draws shows which path the hit
// took.
TEST_F(DogHitsTest, TheFlinchNeedsAnOpenHitAnIdleDogAndARollOrTheForcingFlag) {
  LoadArena();
  struct Case {
    const char* name;
    int typeAttack;
    bool attacking;
    bool isHurt;
    bool forcedRoll;  // the flinch roll, when drawn, is made to say yes
    bool flinches;
    int draws;  // percentage rolls taken by the hit: flinch (when drawn) and crit
  };
  const Case cases[] = {
      {"other type, forced", 1, false, true, true, false, 1},
      {"other type, roll yes", 2, false, false, true, false, 1},
      {"attacking, forced", 0, true, true, true, false, 1},
      {"attacking, roll yes", 0, true, false, true, false, 1},
      {"forced", 0, false, true, false, true, 1},
      {"roll yes", 0, false, false, true, true, 2},
      {"roll no", 0, false, false, false, false, 2},
  };
  // Seeds whose first roll says yes or no to a flinch.
  auto seedFor = [](bool yes) {
    // Has no upper bound; it ends because both answers turn up among the seeds.
    for (std::uint64_t seed = 1;; ++seed) {
      engine::Random::InitState(seed);
      if (EnemyControl::Flinches(engine::Random::Percent()) == yes) return seed;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyControl* dog = StartedDog(4);
    dog->isAttack = c.attacking;
    float x = dog->GetTransform()->Position().x;
    // In the row "forced" this seed's first roll would say no, so the flinch there can come only
    // from the flag.
    std::uint64_t seed = seedFor(c.forcedRoll);
    engine::Random::InitState(seed);
    // Skips as many rolls as the hit should take and notes the next raw value. If the real hit
    // takes one more or one fewer, the generator stands elsewhere and the comparison below fails.
    for (int i = 0; i < c.draws; ++i) engine::Random::Percent();
    std::uint32_t after = engine::Random::NextU32();
    engine::Random::InitState(seed);
    dog->GetHit(10, 0, c.typeAttack, false, c.isHurt);
    EXPECT_EQ(engine::Random::NextU32(), after) << "rolls taken differ";
    EXPECT_EQ(dog->isHurt, c.flinches);
    EXPECT_EQ(dog->healthNow, 990);
    dog->SetEnabled(false);  // keep it from walking while the flinch plays
    RunSeconds(0.25f);
    // A flinch knocks the dog 0.7 to the right, against its walk, and this is over within 0.25 s.
    // It happens although the component is disabled.
    EXPECT_NEAR(dog->GetTransform()->Position().x, x + (c.flinches ? 0.7f : 0.f), 1e-4f);
    if (c.flinches) {
      ASSERT_TRUE(RunUntil([&] { return !dog->isHurt; }, 1.f));  // the hurt animation's end
      EXPECT_EQ(AnimationOf(dog), dog->strStand);
    }
    engine::Destroy(dog->GetGameObject());
  }
}

TEST_F(DogHitsTest, ACriticalHitDoublesTheLossWhileTheNumberGetsTheUndoubledDamageAndTheFlag) {
  LoadArena();
  EnemyControl* dog = StartedDog(5);
  // Emptied so that the sound count below covers just these two hits.
  engine::AudioManager::ClearJournal();
  // A crit chance of 100 crits on any roll: 1000 - 2 * 100 = 800. The second hit, with chance 0,
  // takes a plain 40 and leaves 760. Attack type 1 keeps flinches out of both.
  dog->GetHit(100, 100, 1, false, false);
  EXPECT_EQ(dog->healthNow, 800);
  dog->GetHit(40, 0, 1, true, false);
  EXPECT_EQ(dog->healthNow, 760);
  std::vector<FlyHealthEnemy*> numbers = Numbers();
  ASSERT_EQ(numbers.size(), 2u);
  // Relies on the numbers being listed in the order they were made.
  EXPECT_EQ(numbers[0]->damage, 100);
  EXPECT_TRUE(numbers[0]->criticalObject->ActiveSelf());
  EXPECT_EQ(numbers[0]->GetGameObject()->Name(), "flyHealthEnemy");
  EXPECT_EQ(numbers[1]->damage, 40);
  EXPECT_FALSE(numbers[1]->criticalObject->ActiveSelf());
  EXPECT_EQ(numbers[1]->GetGameObject()->Name(), "flyHealthEnemySkill");
  EXPECT_FLOAT_EQ(numbers[0]->GetTransform()->Position().y, dog->GetTransform()->Position().y + 1.5f);
  EXPECT_EQ(engine::AudioManager::CountSound("Button", "hit"), 2u);

  // The hit effects go after 0.267 s; the bar follows the health in 0.3 s.
  engine::GameObject* effect = engine::Engine::Get().Find("effectHit");
  ASSERT_NE(effect, nullptr);
  EXPECT_NEAR(effect->GetTransform()->Position().y, dog->midPos->Position().y + 0.2f, 1e-5f);
  RunSeconds(0.25f);
  EXPECT_FALSE(effect->IsDestroyed());
  RunSeconds(0.1f);
  EXPECT_EQ(engine::Engine::Get().Find("effectHit"), nullptr);
  EXPECT_NEAR(dog->healthBarImage->FillAmount(), 0.76f, 1e-4f);
}

TEST_F(DogHitsTest, AKillingHitEndsTheDogItsDeathAnimationRemovesItAndLaterHitsAreIgnored) {
  LoadArena();
  EnemyControl* dog = StartedDog(6, 50);
  dog->isAttack = true;
  dog->GetHit(60, 0, 1, false, false);
  EXPECT_TRUE(dog->isDie);
  EXPECT_FALSE(dog->isAttack);
  EXPECT_EQ(AnimationOf(dog), dog->strDie);
  EXPECT_FLOAT_EQ(dog->healthBarImage->FillAmount(), 1.f);  // the tween runs from the next frame
  std::size_t numbers = Numbers().size();
  // Type 0 with the forcing flag would make a living, idle dog flinch, so this also shows that
  // death is checked before the flinch.
  dog->GetHit(60, 0, 0, false, true);
  dog->SetStun(1.f);
  // Health is not clamped at zero: 50 - 60 stays -10, and the ignored hit takes nothing more.
  EXPECT_EQ(dog->healthNow, -10);
  EXPECT_EQ(Numbers().size(), numbers);
  EXPECT_FALSE(dog->isHurt);
  EXPECT_EQ(AnimationOf(dog), dog->strDie);  // nothing replaces the death
  engine::Ref<engine::GameObject> object(dog->GetGameObject());
  RunSeconds(0.9f);
  EXPECT_TRUE(object);
  // A dying dog still counts as live in the registry until its death animation ends, between 0.9 s
  // and 1.1 s after the hit.
  EXPECT_EQ(ObjectGameManager::CountLive(Registry()->lstEnemy), 1);
  RunSeconds(0.2f);
  EXPECT_FALSE(object);
  EXPECT_TRUE(Registry()->lstEnemy.empty());
}

TEST_F(DogHitsTest, DropsFollowTheirTwoDrawsAndGoldPaysItsDrawnValue) {
  LoadArena(10);
  // Replays the draws of a killing hit: the crit roll, then the drop rolls and the gold value.
  struct Expect {
    int diamonds = 0;
    int gold = 0;
    int value = 0;
  };
  auto predict = [](std::uint64_t seed) {
    engine::Random::InitState(seed);
    // The crit roll. Attack type 1 draws no flinch roll, so this is the first draw of the hit.
    engine::Random::Percent();
    Expect e;
    if (EnemyControl::DropsDiamond(engine::Random::Value())) {
      // The gold draw is taken only when the diamond draw fails, so one dog never drops both, and
      // the gold value is the last draw.
      e.diamonds = 1;
    } else if (EnemyControl::DropsGold(engine::Random::Value())) {
      e.gold = 1;
      e.value = EnemyControl::GoldValue(10);
    }
    return e;
  };
  int diamonds = 0, golds = 0;
  for (std::uint64_t seed = 1; seed <= 200 && (diamonds < 2 || golds < 2); ++seed) {
    Expect e = predict(seed);
    // Made before the seeding, so that nothing drawn in its first frame can shift the replayed
    // sequence.
    EnemyControl* dog = StartedDog(7, 1);
    // Earlier pickups may still be about, so only the difference counts. No frame runs between the
    // two counts, so the difference belongs to this hit.
    int beforeDiamonds = Pickups(1), beforeGold = Pickups(0);
    engine::Random::InitState(seed);
    dog->GetHit(5, 0, 1, false, false);
    ASSERT_EQ(Pickups(1) - beforeDiamonds, e.diamonds) << seed;
    ASSERT_EQ(Pickups(0) - beforeGold, e.gold) << seed;
    if (e.gold) {
      FlyDiamondDrop* newest = nullptr;
      for (FlyDiamondDrop* pickup : engine::Engine::Get().FindObjectsOfType<FlyDiamondDrop>()) newest = pickup;
      EXPECT_EQ(newest->valueElement, e.value);
      EXPECT_EQ(newest->GetTransform()->Position().x, dog->GetTransform()->Position().x);
    }
    diamonds += e.diamonds;
    golds += e.gold;
  }
  EXPECT_GE(diamonds, 2);
  EXPECT_GE(golds, 2);
}

TEST_F(DogHitsTest, EveryTenthHitMovesABossToItsNextAttackTheKillingHitIncluded) {
  LoadArena();
  // The bars go onto the HUD before StartedDog hands that HUD to the boss.
  AddBossBars();
  EnemyControl* boss = StartedDog(17, 10);
  // Each hit adds 10 rage. The tenth would make 100, which returns rage to 0 and moves idAttack on
  // by one.
  for (int hit = 1; hit <= 9; ++hit) boss->GetHit(1, 0, 1, false, false);
  EXPECT_EQ(boss->rageNow, 90);
  EXPECT_NEAR(Hud()->rageBarBossImage->FillAmount(), 0.9f, 1e-5f);
  EXPECT_EQ(boss->idAttack, 0);
  boss->GetHit(1, 0, 1, false, false);  // kills it and still counts
  EXPECT_TRUE(boss->isDie);
  EXPECT_EQ(boss->rageNow, 0);
  EXPECT_EQ(boss->idAttack, 1);
  // The rage bar changes at once, with no frame run, while the health bar needs its 0.3 s tween,
  // hence the wait before the next check.
  EXPECT_FLOAT_EQ(Hud()->rageBarBossImage->FillAmount(), 0.f);
  RunSeconds(0.4f);
  EXPECT_FLOAT_EQ(Hud()->healthBarBossImage->FillAmount(), 0.f);

  // Round the three attacks; an ordinary dog gains no rage.
  EnemyControl* other = StartedDog(19);
  // Thirty hits make three steps, 0 to 1 to 2 and back to 0; the next twenty make two more and end
  // on 2. With 1000 health the dog outlives all fifty.
  for (int hit = 0; hit < 30; ++hit) other->GetHit(1, 0, 1, false, false);
  EXPECT_EQ(other->idAttack, 0);
  for (int hit = 0; hit < 20; ++hit) other->GetHit(1, 0, 1, false, false);
  EXPECT_EQ(other->idAttack, 2);
  EnemyControl* plain = StartedDog(14);
  for (int hit = 0; hit < 10; ++hit) plain->GetHit(1, 0, 1, false, false);
  EXPECT_EQ(plain->rageNow, 0);
  EXPECT_EQ(plain->idAttack, 0);
}

TEST_F(DogHitsTest, ARestartedStunEndsOnlyWithTheLastOneAndItsMark) {
  LoadArena();
  EnemyControl* dog = StartedDog(3);
  dog->isAttack = true;
  dog->SetStun(1.f);
  EXPECT_TRUE(dog->isStun);
  EXPECT_FALSE(dog->isAttack);
  EXPECT_EQ(AnimationOf(dog), dog->strMove);
  engine::Ref<engine::GameObject> first = dog->stunObject;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetTransform()->Parent(), dog->GetTransform());
  engine::Vector3 at = dog->GetTransform()->Position();
  EXPECT_FLOAT_EQ(first->GetTransform()->Position().y, dog->stunPos->Position().y);
  EXPECT_FLOAT_EQ(first->GetTransform()->Position().z, at.y - 0.1f);
  float x = at.x;
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(dog->GetTransform()->Position().x, x);  // still while stunned
  dog->SetStun(1.f);
  // Destroyed objects go at the end of a frame, so the first mark needs one to disappear.
  RunFrames(1);
  EXPECT_FALSE(first);
  engine::Ref<engine::GameObject> second = dog->stunObject;
  // The first stun would have ended at 1.0 s and the second ends at 1.5 s. The checks fall at
  // about 1.2 s and 1.6 s, one on each side of the second end.
  RunSeconds(0.7f);  // past the first stun's end
  EXPECT_TRUE(dog->isStun);
  EXPECT_TRUE(second);
  RunSeconds(0.4f);
  EXPECT_FALSE(dog->isStun);
  EXPECT_FALSE(second);
  EXPECT_LT(dog->GetTransform()->Position().x, x);  // walking again
}

TEST_F(DogHitsTest, AStunDuringAFlinchLeavesTheDogStillButKillable) {
  LoadArena();
  AddHero({-0.5f, -1.f, 0.f});
  EnemyControl* dog = StartedDog(1, 100);
  dog->GetHit(1, 0, 0, false, true);
  ASSERT_TRUE(dog->isHurt);
  // The stun replaces the hurt animation, and it is that animation's end which clears isHurt. The
  // flag therefore outlasts the stun and keeps the dog from walking or attacking, even with a hero
  // in reach.
  dog->SetStun(0.3f);
  RunSeconds(0.5f);
  EXPECT_FALSE(dog->isStun);
  EXPECT_TRUE(dog->isHurt);
  engine::Vector3 at = dog->GetTransform()->Position();
  RunSeconds(3.f);
  EXPECT_EQ(dog->GetTransform()->Position(), at);
  EXPECT_FALSE(dog->isAttack);
  // 99 health is left after the first hit, so 200 kills; isHurt does not shield the dog.
  dog->GetHit(200, 0, 0, false, false);
  EXPECT_TRUE(dog->isDie);
  ASSERT_TRUE(RunUntil([] { return Registry()->lstEnemy.empty(); }, 1.5f));
}

}  // namespace
