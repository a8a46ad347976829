#pragma once
// The battle scene with its stage controller held, so a test places every unit itself: real dogs
// from their templates, and heroes as posts: objects tagged "Hero" with a body box and a hero unit
// that never runs, with plenty of health and no dodge, so a hit shows as exact lost health.
#include <string>

#include "battle/BattleFixture.h"
#include "battle/dogs/EnemyControl.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"

class DogTest : public BattleTest {
 protected:
  static constexpr int kPostHealth = 1000000;

  // "GamePlay" at `level` with the shipped tables; no frame has run.
  ObjectGameManager* LoadArena(int level = 1) {
    store = PrepareStore(level);
    ObjectGameManager* registry = LoadBattle(false);
    if (GameManager* game = Game()) game->SetEnabled(false);
    return registry;
  }

  // Unless `flinches`, the post counts as attacking, which keeps it from flinching.
  HeroControl* AddHero(engine::Vector3 at, bool flinches = false) {
    engine::GameObject* object = nullptr;
    HeroControl* hero = nullptr;
    {
      engine::CreationScope scope;
      object = engine::GameObject::Create("HeroPost");
      object->SetTag("Hero");
      object->GetTransform()->SetPosition(at);
      auto* body = object->AddComponent<engine::BoxCollider2D>();
      body->SetSize({0.8f, 1.6f});
      body->SetOffset({0.f, 0.8f});
      body->SetReportsContacts(false);
      hero = object->AddComponent<HeroControl>();
    }
    hero->SetEnabled(false);
    hero->_ObjectGame = Registry();
    hero->maxHealthHero = kPostHealth;
    hero->healthNow = kPostHealth;
    hero->agile = -1;
    hero->isAttack = !flinches;
    Registry()->lstHero.emplace_back(object);
    return hero;
  }

  // A dog of kind `id` from its template, handed its context as a spawner does.
  template <class Kind = EnemyControl>
  Kind* AddDog(int id, engine::Vector3 at, int presetHealth = 0) {
    engine::GameObject* object =
        engine::Instantiate(engine::Resources::Load("EnemyPrefabs/Dog_" + std::to_string(id)), at);
    auto* dog = object->GetComponent<Kind>();
    dog->GetObject(Registry(), Hud());
    if (presetHealth != 0) dog->healthNow = presetHealth;
    Registry()->lstEnemy.emplace_back(object);
    return dog;
  }

  static const std::string& AnimationOf(const EnemyControl* dog) {
    static const std::string kNone;
    const engine::TrackEntry* entry = dog->anim ? dog->anim->State().GetCurrent(0) : nullptr;
    return entry ? entry->AnimationName() : kNone;
  }

  // Stand-in boss bars on the HUD.
  void AddBossBars() {
    engine::CreationScope scope;
    Hud()->healthBarBossImage = engine::GameObject::Create("bossHealth")->AddComponent<engine::Image>();
    Hud()->rageBarBossImage = engine::GameObject::Create("bossRage")->AddComponent<engine::Image>();
  }

  // A seed whose first two percentage rolls are a hit (not a dodge of agile -1 can never dodge)
  // and a flinch: a hero hit with `hurt` 0 right after it flinches, one with `hurt` 1 does not.
  static std::uint64_t FlinchSeed() {
    for (std::uint64_t seed = 1;; ++seed) {
      engine::Random::InitState(seed);
      engine::Random::Percent();
      if (HeroControl::Flinches(engine::Random::Percent())) return seed;
    }
  }

  DataManager* store = nullptr;
};
