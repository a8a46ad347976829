// Whole battles through the real scene, templates and tables.
#include <algorithm>
#include <vector>

#include "battle/DogFixture.h"
#include "battle/hud/FlyDiamondDrop.h"

namespace {

class DogBattleTest : public DogTest {
 protected:
  // Each second, every hero strikes every dog through GetHit with `damage`, so a long level
  // reaches its last wave whatever the heroes do.
  void StrikeEverySecond(int damage) {
    double now = engine::Engine::Get().time;
    if (now < nextStrike) return;
    nextStrike = now + 1.0;
    auto* registry = Registry();
    std::vector<EnemyControl*> dogs;
    for (const auto& entry : registry->lstEnemy) {
      if (auto* object = entry.Get()) dogs.push_back(object->GetComponent<EnemyControl>());
    }
    for (const auto& entry : registry->lstHero) {
      auto* hero = entry ? entry->GetComponent<HeroControl>() : nullptr;
      if (!hero || hero->isDie) continue;
      for (EnemyControl* dog : dogs) dog->GetHit(damage, hero->crit, hero->typeAttack, false, hero->skillHurt);
    }
  }

  // Pickups seen so far, with the value each pays. Links, not addresses: a new pickup may be
  // made where a paid one was.
  void NotePickups() {
    for (FlyDiamondDrop* pickup : engine::Engine::Get().FindObjectsOfType<FlyDiamondDrop>()) {
      if (pickup->IsDestroyed()) continue;
      bool known = std::any_of(seen.begin(), seen.end(), [pickup](const auto& ref) { return ref.Get() == pickup; });
      if (known) continue;
      seen.emplace_back(pickup);
      if (pickup->typeElement == 0) {
        gold += pickup->valueElement;
      } else {
        diamonds += 1;
      }
    }
  }

  double nextStrike = 0.0;
  std::vector<engine::Ref<FlyDiamondDrop>> seen;
  int gold = 0;
  int diamonds = 0;
};

TEST_F(DogBattleTest, AgainstUnkillableDogsTheFirstLevelIsLostAndTheDogsRunInPlace) {
  store = PrepareStore(1);
  ObjectGameManager* registry = LoadBattle(false);
  // Each dog preset as the first battle presets its dogs, before its start hook.
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& entry : registry->lstEnemy) {
          auto* dog = entry ? entry->GetComponent<EnemyControl>() : nullptr;
          if (dog && dog->maxHealth == 0) dog->healthNow = EnemyControl::kUnkillableHealth;
        }
        return registry->isLose;
      },
      600.f));
  EXPECT_FALSE(registry->isWin);
  std::vector<EnemyControl*> dogs;
  for (const auto& entry : registry->lstEnemy) {
    if (auto* object = entry.Get()) dogs.push_back(object->GetComponent<EnemyControl>());
  }
  ASSERT_FALSE(dogs.empty());
  RunFrames(2);
  std::vector<engine::Vector3> at;
  for (EnemyControl* dog : dogs) at.push_back(dog->GetTransform()->Position());
  RunSeconds(3.f);
  for (std::size_t i = 0; i < dogs.size(); ++i) {
    EXPECT_EQ(AnimationOf(dogs[i]), dogs[i]->strMove);
    EXPECT_FALSE(dogs[i]->isAttack);
    EXPECT_EQ(dogs[i]->GetTransform()->Position(), at[i]);
  }
}

TEST_F(DogBattleTest, TheHeroesWinTheFirstLevelAndThePickupsPay) {
  store = PrepareStore(1);
  // Five dogs drop nothing in most battles: play seeded battles until one drops something.
  for (std::uint64_t seed = 1; seed <= 40 && gold + diamonds == 0; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    engine::Random::InitState(seed);
    ObjectGameManager* registry = LoadBattle(false);
    int goldBefore = store->GetGold();
    int diamondsBefore = store->GetDiamond();
    ASSERT_TRUE(RunUntil(
        [&] {
          NotePickups();
          return registry->isWin;
        },
        600.f));
    EXPECT_FALSE(registry->isLose);
    RunSeconds(2.f);  // the last pickups rise and pay
    EXPECT_EQ(store->GetGold() - goldBefore, gold);
    EXPECT_EQ(store->GetDiamond() - diamondsBefore, diamonds);
  }
  EXPECT_GT(gold + diamonds, 0);
}

TEST_F(DogBattleTest, TheTenthLevelBringsBossFifteenOntoTheHudsBossBars) {
  store = PrepareStore(10);
  ObjectGameManager* registry = LoadBattle(false);
  AddBossBars();
  EnemyControl* boss = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& entry : registry->lstEnemy) {
          auto* dog = entry ? entry->GetComponent<EnemyControl>() : nullptr;
          if (dog && dog->idDog == 15 && dog->maxHealth > 0) boss = dog;
        }
        if (boss) return true;
        StrikeEverySecond(1000000);
        return false;
      },
      600.f));
  EXPECT_EQ(Game()->curWave, Game()->maxWave);
  EXPECT_EQ(boss->healthBarImageUI.Get(), Hud()->healthBarBossImage.Get());
  EXPECT_EQ(boss->rageBarImageUI.Get(), Hud()->rageBarBossImage.Get());
  boss->GetHit(boss->maxHealth / 2, 0, 1, false, false);
  RunSeconds(0.5f);
  EXPECT_NEAR(Hud()->healthBarBossImage->FillAmount(), 0.5f, 0.01f);
  EXPECT_NEAR(Hud()->rageBarBossImage->FillAmount(), 0.1f, 1e-5f);
}

}  // namespace
